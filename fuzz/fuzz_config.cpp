// The config.dat reader on any bytes: reading a file gives what parsing its
// bytes gives, and what was read is written and read back unchanged.
#include "ConfigFile.h"
#include "FuzzCheck.h"
#include "FuzzFile.h"

#include <string>
#include <vector>

namespace {

bool SameGeometry(const ConfigFile::Geometry& a, const ConfigFile::Geometry& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFile file(data, size);
    if (!file.ok()) return 0;
    ConfigFile::Geometry geometry;
    bool hasGeometry = false;
    std::vector<std::string> recent;
    FUZZ_CHECK(ConfigFile::Read(file.path(), geometry, hasGeometry, recent));

    ConfigFile::Geometry parsed;
    bool parsedHasGeometry = false;
    std::vector<std::string> parsedRecent;
    ConfigFile::Parse(std::string(reinterpret_cast<const char*>(data), size), parsed, parsedHasGeometry, parsedRecent);
    FUZZ_CHECK(hasGeometry == parsedHasGeometry && recent == parsedRecent);
    if (hasGeometry) FUZZ_CHECK(SameGeometry(geometry, parsed));
    for (const std::string& path : recent) FUZZ_CHECK(!path.empty() && path.find('\n') == std::string::npos);

    // Paths hold no NUL byte; the writer stores them as C strings.
    std::vector<std::string> paths;
    for (const std::string& path : recent)
        if (path.find('\0') == std::string::npos) paths.push_back(path);
    std::string pattern = FuzzScratchFile("config");
    if (pattern.empty()) return 0;
    std::string error;
    FUZZ_CHECK(ConfigFile::Write(pattern, geometry, paths, error));
    ConfigFile::Geometry back;
    bool backHasGeometry = false;
    std::vector<std::string> backRecent;
    FUZZ_CHECK(ConfigFile::Read(pattern, back, backHasGeometry, backRecent));
    unlink(pattern.c_str());
    FUZZ_CHECK(backHasGeometry && SameGeometry(back, geometry));
    FUZZ_CHECK(backRecent == paths);
    return 0;
}
