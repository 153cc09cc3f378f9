/*
 * Trims a chosen text to its word by one pass over its UTF-8 characters, noting where the first
 * word character starts and the last one ends.
 */
#include "ListingWord.h"

#include "Utf8.h"

namespace {

bool IsWordCharacter(int32_t point) { return Utf8::IsLetter(point) || Utf8::IsApostrophe(point); }

}  // namespace

std::string ListingWord::Of(const std::string& chosen) {
    size_t first = std::string::npos, end = 0;
    bool letter = false;
    for (size_t i = 0; i < chosen.size();) {
        const int length = Utf8::CharacterLength(chosen.data() + i, chosen.size() - i);
        const int32_t point = Utf8::Decode(chosen.data() + i, chosen.size() - i);
        if (IsWordCharacter(point)) {
            if (first == std::string::npos) first = i;
            // Moves on with each word character, so blanks or hyphens inside a phrase stay and a
            // trailing comma is cut.
            end = i + static_cast<size_t>(length);
            letter = letter || Utf8::IsLetter(point);
        }
        i += static_cast<size_t>(length);
    }
    return letter ? chosen.substr(first, end - first) : std::string();
}
