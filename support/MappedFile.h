// MappedFile: a large list's bytes mapped into memory read-only, for the
// word lists read once and whole: no buffer to fill and no copy, the pages
// come straight from the file cache. As WholeFile, only a regular file of
// at most the caller's limit is taken.
#ifndef QUORVA_MAPPEDFILE_H
#define QUORVA_MAPPEDFILE_H

#include <cstddef>
#include <string>
#include <string_view>

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the file; false with the reason in `error` (WholeFile's wording).
    bool Open(const std::string& path, std::string& error, size_t limit);
    // The file's bytes while the object lives; empty before Open and for an empty file.
    std::string_view Bytes() const { return std::string_view(static_cast<const char*>(mData), mSize); }

private:
    void* mData = nullptr;
    size_t mSize = 0;
};

#endif
