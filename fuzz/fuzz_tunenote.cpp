// The tune named in the notes of a lyrics file: whatever the notes hold, the
// path read is one line; writing a path back and reading it again gives it
// unchanged, removing it leaves none, and making it relative to the lyrics
// file and resolving it again names the same file.
#include "FuzzCheck.h"
#include "TuneFileNote.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string notes(reinterpret_cast<const char*>(data), size);
    const std::string path = TuneFileNote::Read(notes);
    FUZZ_CHECK(path.find('\n') == std::string::npos && path.find('\r') == std::string::npos);
    const std::string written = TuneFileNote::Write(notes, path);
    FUZZ_CHECK(TuneFileNote::Read(written) == path);
    FUZZ_CHECK(TuneFileNote::Read(TuneFileNote::Write(notes, "")).empty());
    // The first line of the input as a tune's path, the rest as the lyrics file's.
    const size_t cut = notes.find('\n');
    if (cut == std::string::npos) return 0;
    const std::string tune = notes.substr(0, cut), lyrics = notes.substr(cut + 1);
    if (tune.empty() || tune[0] != '/' || lyrics.empty() || lyrics[0] != '/') return 0;
    if (lyrics.find('\n') != std::string::npos || tune.find('\r') != std::string::npos) return 0;
    // (A tune that is the lyrics file's folder itself has no name of its own to keep.)
    const std::string relative = TuneFileNote::Relative(lyrics, tune);
    if (!relative.empty()) FUZZ_CHECK(TuneFileNote::Resolve(lyrics, relative) == tune);
    return 0;
}
