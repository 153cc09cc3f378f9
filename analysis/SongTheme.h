// SongTheme: the theme of a song, a few words the writer types (coffee,
// mornings), by which related words and rhymes are ranked. It is kept in
// the lyrics file as a note line before the first section,
//     Theme: coffee, mornings
// which readers that know nothing of themes keep as a note, so files stay
// readable both ways. Left empty, the parody's own content words serve.
#ifndef QUORVA_SONGTHEME_H
#define QUORVA_SONGTHEME_H

#include <string>
#include <vector>

class SongTheme {
public:
    static constexpr size_t kMaxBytes = 200;  // of a theme, cut at a character boundary
    static constexpr const char* kPrefix = "Theme: ";

    // The theme held by the notes before the first section: the text after
    // kPrefix on the last line that starts with it, cleaned; "" when none.
    static std::string Read(const std::string& notesBefore);
    // The notes with their theme line set to `theme` (cleaned): replaced
    // where it stands, else added as the first line; removed when the
    // cleaned theme is empty. Every other note stays as it was.
    static std::string Write(const std::string& notesBefore, const std::string& theme);
    // One line of at most kMaxBytes: control characters and line ends
    // become blanks, runs of blanks one, no blank at either end.
    static std::string Clean(const std::string& theme);

    // The words to rank by: those of `theme` when it has any, else the
    // content words of `parody`, the most used first; at most `limit`.
    static std::vector<std::string> Words(const std::string& theme, const std::string& parody, size_t limit);
};

#endif
