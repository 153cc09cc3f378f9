/*
 * Pulls one XML text out of a zip held in memory, in two steps: META-INF/container.xml is read
 * first, and the entry it names is then handed back. The number of entries and each entry's name
 * are checked before either is opened, so one odd name refuses the whole archive. ReadEntry does
 * both reads. The unique_ptr types release the libzip handles on early returns too.
 */
#include "MxlArchive.h"

#include "WholeFile.h"
#include "XmlText.h"

#include <zip.h>

#include <memory>

namespace {

// The archive is only read, so it is discarded: zip_close is the call that writes changes back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The bytes of one entry, at most `limit` of them, counted as they expand.
bool ReadEntry(zip_t* archive, const std::string& name, size_t limit, std::string& bytes, std::string& error) {
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen(archive, name.c_str(), 0));
    if (!file) {
        error = "its archive lacks " + name + " (" + zip_strerror(archive) + ")";
        return false;
    }
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            error = "its archive is damaged at " + name + " (" + zip_file_strerror(file.get()) + ")";
            return false;
        }
        if (got == 0) return true;
        // Tested before the append, so bytes never grows past the limit; exactly `limit` bytes
        // pass. What bytes held on entry counts too, so it should come in empty.
        if (bytes.size() + static_cast<size_t>(got) > limit) {
            error = name + " in its archive expands past " + WholeFile::SizeText(limit);
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

bool MxlArchive::Looks(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

bool MxlArchive::SafePath(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    size_t start = 0;
    // One segment between slashes a pass: "a/../b" is refused, "a..b/c" passes. A folder's
    // trailing slash leaves an empty last segment, which is accepted.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool MxlArchive::RootFile(const std::string& bytes, std::string& xml, std::string& error, size_t limit) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 keeps libzip from freeing the buffer: it stays the caller's and must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr);
    if (!archive) {
        error = std::string("it is not a readable zip archive (") + zip_error_strerror(&zipError) + ")";
        // A failed open leaves the source with us; a successful one hands it to the archive.
        if (source) zip_source_free(source);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries < 0 || static_cast<size_t>(entries) > kMaxEntries) {
        error = "its archive holds too many files";
        return false;
    }
    for (zip_int64_t i = 0; i < entries; i++) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !SafePath(name)) {
            error = "its archive holds a file with an odd path";
            return false;
        }
    }
    std::string container;
    // The container is held to 1 MiB; the caller's limit is for the root file alone.
    if (!ReadEntry(archive.get(), "META-INF/container.xml", size_t(1) << 20, container, error)) return false;
    pugi::xml_document document;
    if (!XmlText::Parse(container, document, error)) {
        error = "its META-INF/container.xml: " + error;
        return false;
    }
    // pugixml answers a missing child or attribute with an empty one, so a gap anywhere in this
    // chain ends as "" and is refused below.
    const std::string root =
        document.child("container").child("rootfiles").child("rootfile").attribute("full-path").as_string();
    if (root.empty() || !SafePath(root)) {
        error = "its META-INF/container.xml names no root file";
        return false;
    }
    return ReadEntry(archive.get(), root, limit, xml, error);
}
