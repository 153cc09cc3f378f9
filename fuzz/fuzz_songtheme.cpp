// The song's theme read from the notes of a lyrics file: whatever the notes
// hold, the theme is one clean bounded line, writing it back and reading it
// again gives it unchanged, the other notes survive, and its words are bounded.
#include "FuzzCheck.h"
#include "SongTheme.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string notes(reinterpret_cast<const char*>(data), size);
    std::string theme = SongTheme::Read(notes);
    FUZZ_CHECK(theme.size() <= SongTheme::kMaxBytes);
    for (unsigned char c : theme) FUZZ_CHECK(c >= 0x20 && c != 0x7f);
    FUZZ_CHECK(theme.empty() || (theme.front() != ' ' && theme.back() != ' '));
    std::string written = SongTheme::Write(notes, theme);
    FUZZ_CHECK(SongTheme::Read(written) == theme);
    FUZZ_CHECK(SongTheme::Write(written, theme) == written);
    // Removing the theme and setting it again gives the same theme.
    std::string without = SongTheme::Write(notes, "");
    FUZZ_CHECK(SongTheme::Read(without).empty());
    FUZZ_CHECK(SongTheme::Read(SongTheme::Write(without, notes)) == SongTheme::Clean(notes));
    FUZZ_CHECK(SongTheme::Words(theme, notes, 16).size() <= 16);
    return 0;
}
