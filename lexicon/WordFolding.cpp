#include "WordFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <cstring>

#include "Utf8.h"

namespace {

// Letters that Unicode does not decompose into a base letter and a mark.
struct Spelling {
    int32_t codePoint;
    const char* ascii;
};
const Spelling kSpellings[] = {
    {0xC6, "AE"}, {0xE6, "ae"}, {0x152, "OE"}, {0x153, "oe"}, {0xDF, "ss"},  {0xD8, "O"},   {0xF8, "o"},
    {0xD0, "D"},  {0xF0, "d"},  {0x110, "D"},  {0x111, "d"},  {0x141, "L"},  {0x142, "l"},  {0x13F, "L"},
    {0x140, "l"}, {0x126, "H"}, {0x127, "h"},  {0x131, "i"},  {0x166, "T"},  {0x167, "t"},  {0xDE, "TH"},
    {0xFE, "th"}, {0x138, "k"}, {0x149, "'n"}, {0x17F, "s"},  {0x132, "IJ"}, {0x133, "ij"},
};

// The ASCII spelling of a letter with marks: the base letter of its
// canonical decomposition when all the rest are marks.
bool BaseLetter(int32_t codePoint, std::string& out) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (!nfd || U_FAILURE(status)) return false;
    icu::UnicodeString parts;
    if (!nfd->getDecomposition(codePoint, parts) || parts.length() < 2) return false;
    const UChar32 base = parts.char32At(0);
    if (base >= 0x80 || !u_isalpha(base)) return false;
    for (int32_t i = parts.moveIndex32(0, 1); i < parts.length(); i = parts.moveIndex32(i, 1))
        if (!(U_GET_GC_MASK(parts.char32At(i)) & U_GC_M_MASK)) return false;
    out += static_cast<char>(base);
    return true;
}

// Typeset spaces, dashes and double quotes stand for the ASCII ones that
// part words: "all you" with a no-break space or "love—you" with an em
// dash are two words, as with a blank or a hyphen. 0 for anything else.
char SeparatorFor(int32_t codePoint) {
    if (codePoint == 0xA0 || codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
        codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000)
        return ' ';
    if ((codePoint >= 0x2010 && codePoint <= 0x2015) || codePoint == 0x2212) return '-';
    if ((codePoint >= 0x201C && codePoint <= 0x201F) || codePoint == 0xAB || codePoint == 0xBB) return '"';
    if (codePoint == 0x2026) return '.';  // the ellipsis
    return 0;
}

bool Spell(int32_t codePoint, std::string& out) {
    if (Utf8::IsApostrophe(codePoint)) {
        out += '\'';
        return true;
    }
    if (const char separator = SeparatorFor(codePoint)) {
        out += separator;
        return true;
    }
    if (!Utf8::IsLetter(codePoint)) return false;
    for (const Spelling& s : kSpellings) {
        if (s.codePoint == codePoint) {
            out += s.ascii;
            return true;
        }
    }
    return BaseLetter(codePoint, out);
}

}  // namespace

WordFolding::WordFolding(const char* text) : mpOriginal(text ? text : ""), mFolded(false) {
    for (const char* p = mpOriginal; *p; p++) {
        if (static_cast<unsigned char>(*p) >= 0x80) {
            Fold();
            return;
        }
    }
}

void WordFolding::Fold() {
    mFolded = true;
    const size_t length = strlen(mpOriginal);
    mText.reserve(length);
    mOrigin.reserve(length + 1);
    for (size_t i = 0; i < length;) {
        const int n = Utf8::CharacterLength(mpOriginal + i, length - i);
        const int32_t codePoint = Utf8::Decode(mpOriginal + i, length - i);
        if (codePoint < 0x80 || !Spell(codePoint, mText)) {
            mText.append(mpOriginal + i, static_cast<size_t>(n));  // kept: byte for byte
            for (int k = 0; k < n; k++) mOrigin.push_back(static_cast<int>(i) + k);
        }
        mOrigin.resize(mText.size(), static_cast<int>(i));  // a spelling: every byte from the letter
        i += static_cast<size_t>(n);
    }
    mOrigin.push_back(static_cast<int>(length));
}

int WordFolding::OriginalOffset(int offset) const {
    if (!mFolded || offset < 0) return offset;
    const int last = static_cast<int>(mOrigin.size()) - 1;
    return offset > last ? mOrigin[static_cast<size_t>(last)] + (offset - last) : mOrigin[static_cast<size_t>(offset)];
}
