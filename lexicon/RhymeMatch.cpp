#include "RhymeMatch.h"

#include "PhoneLookup.h"
#include "RhymeDictionary.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

int Id(const char* phone) {
    for (int i = 0; i < PhoneLookup::NUM_PHONES; i++)
        if (strcmp(PhoneList[i].mName, phone) == 0) return i;
    return -1;
}

struct Ids {
    int ah = Id("AH"), ih = Id("IH"), iy = Id("IY"), uh = Id("UH"), uw = Id("UW"), r = Id("R");
};
const Ids& Phones() {
    static const Ids ids;
    return ids;
}

bool IsVowel(const Symbol& s) { return PhoneList[s.mPhoneId].mClass == 0; }

// A phone of a tail as the rhyme hears it: the dictionary writes the vowel
// before R two ways (hear HH IY R, fear F IH R; tour T UH R, poor P UW R),
// and an unstressed AH or IH is the same weak vowel (faces, graces).
char Heard(const Word& w, int i, bool beat = false) {
    const Ids& p = Phones();
    int id = w.mpSymbols[i].mPhoneId;
    const bool beforeR = i + 1 < w.mNumSymbols && w.mpSymbols[i + 1].mPhoneId == p.r;
    if (beforeR && id == p.iy) id = p.ih;
    if (beforeR && id == p.uw) id = p.uh;
    if (!beat && w.mpSymbols[i].mAccent == 0 && id == p.ih) id = p.ah;
    return static_cast<char>('0' + id);
}

std::string KeyFrom(const Word& w, int from) {
    std::string key;
    if (from < 0) return key;
    for (int i = from; i < w.mNumSymbols; i++) key += Heard(w, i, i == from);
    return key;
}

// Index of the last vowel with any stress, or -1.
int LastStressed(const Word& w) {
    for (int i = w.mNumSymbols - 1; i >= 0; i--)
        if (IsVowel(w.mpSymbols[i]) && w.mpSymbols[i].mAccent != 0) return i;
    return -1;
}

// Index of the k-th vowel from the end (1 = last), or -1.
int VowelFromEnd(const Word& w, int k) {
    for (int i = w.mNumSymbols - 1; i >= 0; i--)
        if (IsVowel(w.mpSymbols[i]) && --k == 0) return i;
    return -1;
}

bool SameOrKindred(const Symbol& x, const Symbol& y) {
    return x.mPhoneId == y.mPhoneId || RhymeFinder::Kindred(x.mPhoneId, y.mPhoneId);
}

// The tails from the k-th vowel from the end: vowel for vowel and stress for
// stress, consonants in the same places the same or kindred.
bool SameFromVowel(const Word& a, const Word& b, int k) {
    const int i = VowelFromEnd(a, k), j = VowelFromEnd(b, k);
    if (i < 0 || j < 0 || a.mNumSymbols - i != b.mNumSymbols - j) return false;
    bool stressed = false;  // family, homily: the weak endings alone make no rhyme
    for (int n = 0; n < a.mNumSymbols - i; n++) {
        const Symbol& x = a.mpSymbols[i + n];
        const Symbol& y = b.mpSymbols[j + n];
        if (IsVowel(x) != IsVowel(y)) return false;
        if (IsVowel(x) ? x.mPhoneId != y.mPhoneId || (x.mAccent != 0) != (y.mAccent != 0) : !SameOrKindred(x, y))
            return false;
        stressed = stressed || (IsVowel(x) && x.mAccent != 0);
    }
    return stressed;
}

// A beat on a weak AH or IH is sung as the spelling's short vowel: the
// keys with EH, IH and AH there (innocent, spent; difference, hence).
void AddBeatVariants(const Word& w, std::vector<std::string>& keys) {
    const int last = LastStressed(w), lastVowel = VowelFromEnd(w, 1), before = VowelFromEnd(w, 2);
    if (last < 0 || before <= last) return;
    const int id = w.mpSymbols[lastVowel].mPhoneId;
    if (id != Phones().ah && id != Phones().ih) return;
    std::string key = KeyFrom(w, lastVowel);
    for (int vowel : {Id("EH"), Phones().ih, Phones().ah}) {
        key[0] = static_cast<char>('0' + vowel);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
}

// Front vowels (and glides ending at the front) against the others.
bool IsFront(int id) {
    static const int front[] = {Id("IY"), Id("IH"), Id("EY"), Id("EH"), Id("AE"), Id("AY"), Id("OY")};
    return std::find(std::begin(front), std::end(front), id) != std::end(front);
}

int Strength(RhymeKind kind) { return static_cast<int>(RhymeKind::None) - static_cast<int>(kind); }

}  // namespace

std::string RhymeMatch::PerfectKey(const Word& word) { return KeyFrom(word, word.mAccentInd); }

std::string RhymeMatch::SecondaryKey(const Word& word) {
    const int last = LastStressed(word);
    const int lastVowel = VowelFromEnd(word, 1), before = VowelFromEnd(word, 2);
    // Two weak syllables after the last stress: verse puts a beat on the
    // last one (immortality, me; innocent, eloquent).
    if (last >= 0 && before > last) return KeyFrom(word, lastVowel);
    return last > word.mAccentInd ? KeyFrom(word, last) : std::string();
}

std::vector<std::string> RhymeMatch::Keys(const std::vector<const Word*>& pronunciations) {
    std::vector<std::string> keys;
    for (const Word* w : pronunciations)
        for (std::string key : {PerfectKey(*w), SecondaryKey(*w)})
            if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    for (const Word* w : pronunciations) AddBeatVariants(*w, keys);
    return keys;
}

std::vector<std::string> RhymeMatch::NearKeys(const Word& word) {
    std::string vowels = "V", consonants = "C";
    for (int i = std::max(word.mAccentInd, 0); i < word.mNumSymbols; i++) {
        const char phone = static_cast<char>('0' + word.mpSymbols[i].mPhoneId);
        if (IsVowel(word.mpSymbols[i])) vowels += phone;
        if (i > word.mAccentInd) consonants += IsVowel(word.mpSymbols[i]) ? '*' : phone;
    }
    std::vector<std::string> keys{vowels};
    if (consonants.find_first_not_of("C*") != std::string::npos) keys.push_back(consonants);
    return keys;
}

int RhymeMatch::MultisyllabicMatch(const Word& a, const Word& b) {
    if (SameFromVowel(a, b, 3)) return 3;
    return SameFromVowel(a, b, 2) ? 2 : 0;
}

RhymeMatch::Result RhymeMatch::Between(const Word& a, const Word& b) {
    Result result;
    const std::string perfectA = PerfectKey(a), perfectB = PerfectKey(b);
    if (!perfectA.empty() && perfectA == perfectB) {
        result.kind = RhymeKind::Perfect;
        return result;
    }
    const std::string secondaryA = SecondaryKey(a), secondaryB = SecondaryKey(b);
    if ((!secondaryA.empty() && (secondaryA == perfectB || secondaryA == secondaryB)) ||
        (!secondaryB.empty() && secondaryB == perfectA)) {
        result.kind = RhymeKind::Secondary;
        return result;
    }
    if ((result.syllables = MultisyllabicMatch(a, b)) > 0) {
        result.kind = RhymeKind::Multisyllabic;
        return result;
    }
    result.near = RhymeFinder::Relation(a, b);
    if (result.near != RhymeType::None) result.kind = RhymeKind::Near;
    result.samePlace = a.mAccentInd >= 0 && b.mAccentInd >= 0 &&
                       IsFront(a.mpSymbols[a.mAccentInd].mPhoneId) == IsFront(b.mpSymbols[b.mAccentInd].mPhoneId);
    return result;
}

RhymeMatch::Result RhymeMatch::Best(const std::vector<const Word*>& a, const std::vector<const Word*>& b) {
    Result best;
    for (const Word* x : a)
        for (const Word* y : b) {
            const Result r = Between(*x, *y);
            const bool stronger = Strength(r.kind) > Strength(best.kind) ||
                                  (r.kind == best.kind && r.kind == RhymeKind::Near &&
                                   (r.near < best.near || (r.near == best.near && r.samePlace && !best.samePlace)));
            if (stronger) best = r;
        }
    return best;
}

RhymeMatch::Result RhymeMatch::OfWords(RhymeDictionary& dictionary, const char* a, const char* b) {
    return Best(dictionary.Pronunciations(a), dictionary.Pronunciations(b));
}

bool RhymeMatch::IsFunctionWord(const std::string& word) {
    // string_view: a compare looks at the lengths first, and most differ.
    static const std::string_view kWords[] = {
        "a",  "an",   "and",  "as",  "at",    "but",  "by",   "for", "from", "he", "her",  "him", "his",
        "i",  "in",   "is",   "it",  "its",   "me",   "my",   "nor", "of",   "on", "or",   "our", "she",
        "so", "than", "that", "the", "their", "them", "they", "to",  "us",   "we", "with", "you", "your",
    };
    const std::string_view given(word);
    return std::find(std::begin(kWords), std::end(kWords), given) != std::end(kWords);
}

std::string RhymeMatch::Describe(const Result& result) {
    switch (result.kind) {
        case RhymeKind::Perfect:
            return "perfect";
        case RhymeKind::Secondary:
            return "secondary stress";
        case RhymeKind::Multisyllabic:
            return "multisyllabic";
        case RhymeKind::Near:
            return RhymeFinder::TypeName(result.near);
        case RhymeKind::None:
            break;
    }
    return "none";
}
