#include "RhymeDictionary.h"

#include "AsciiLetters.h"
#include "DataFolder.h"
#include "ListDamage.h"
#include "RhymeListing.h"
#include "WordFolding.h"
#include "WordListFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#include <utility>

namespace {

bool StartsWithLetter(const char* line) { return AsciiLetters::IsLetter(line[0]); }

// Both entries' phones from the primary stress to the end, compared by id.
bool SameTail(const Word* a, const Word* b) {
    int length = a->mNumSymbols - a->mAccentInd;
    if (b->mNumSymbols - b->mAccentInd != length) return false;
    const Symbol* x = a->mpSymbols + a->mAccentInd;
    const Symbol* y = b->mpSymbols + b->mAccentInd;
    for (int i = 0; i < length; i++)
        if (x[i].mPhoneId != y[i].mPhoneId) return false;
    return true;
}

// Tail length and the ids of up to four of its phones, six bits each; equal
// tails give equal keys. Only equal tails are looked for here; RhymeFinder
// keeps the tails' phones themselves, as its near rhymes compare them.
unsigned TailKey(const Word* w) {
    int length = w->mNumSymbols - w->mAccentInd;
    unsigned key = static_cast<unsigned>(length) & 63u;
    for (int i = 0; i < 4 && i < length; i++)
        key = key << 6 | (static_cast<unsigned>(w->mpSymbols[w->mAccentInd + i].mPhoneId) & 63u);
    return key;
}

}  // namespace

RhymeDictionary::RhymeDictionary() : mpTailKeys(nullptr) {
    Load((DataFolder::ForThisProgram() + "/data/cmudict.0.7a").c_str());
}

RhymeDictionary::RhymeDictionary(const char* path) : mpTailKeys(nullptr) { Load(path); }

void RhymeDictionary::TakeListFrom(RhymeDictionary& other) {
    mWords.Swap(other.mWords);
    mBlocks.Swap(other.mBlocks);
    std::swap(mpTailKeys, other.mpTailKeys);
    mDamage.swap(other.mDamage);
    EntriesChanged();  // the memo may remember the empty list's "not listed"
    other.EntriesChanged();
}

void RhymeDictionary::EntriesChanged() {
    mFound.Forget();
    mVersion.Changed();
}

RhymeDictionary::~RhymeDictionary() {
    // The entries and their phones live in mBlocks, which releases them.
    for (int i = 0; i < mWords.mCount; i++) mWords.mpItems[i]->~Word();
}

void RhymeDictionary::Load(const char* path) {
    WordListFile file;
    if (file.Read(path) && file.LineCount() > 0) mWords.SetSize(file.LineCount());
    EntriesChanged();
    // A damaged line is left out and told once; the rest of the list serves.
    ListDamage damage(path);
    int number = 0;
    while (char* line = file.NextLine()) {
        number++;
        if (!StartsWithLetter(line) || Word::IsOversized(line)) continue;
        if (const char* why = Word::Problem(line)) {
            damage.Add(number, line, why);
            continue;
        }
        mWords.Add(new (mBlocks.AllocateArray<Word>(1)) Word(line, &mBlocks));
    }
    mDamage = damage.Message();
    BuildTailKeys();
}

void RhymeDictionary::BuildTailKeys() {
    mpTailKeys = mBlocks.AllocateArray<unsigned>(static_cast<size_t>(mWords.mCount));
    for (int i = 0; i < mWords.mCount; i++) mpTailKeys[i] = TailKey(mWords.mpItems[i]);
}

Word* RhymeDictionary::GetWord(const char* word) {
    const WordFolding folded(word);  // "café" is listed as CAFE, "don’t" as DON'T
    word = folded.Text();
    return mFound.Lookup(word, [this](const char* w) {
        const int found = BinarySearch(w, 0, mWords.mCount - 1);
        return found < 0 ? nullptr : mWords.mpItems[found];
    });
}

std::vector<const Word*> RhymeDictionary::Pronunciations(const char* word) {
    std::vector<const Word*> found;
    Word* first = GetWord(word);
    if (!first) return found;
    found.push_back(first);
    // Alternates are entries of their own: NAME(1), NAME(2) ...
    char name[Word::MAX_NAME + 8];
    for (int n = 1; n < 10; n++) {
        snprintf(name, sizeof name, "%s(%d)", first->mName, n);
        Word* alternate = GetWord(name);
        if (!alternate) break;
        found.push_back(alternate);
    }
    return found;
}

int RhymeDictionary::BinarySearch(const char* word, int lo, int hi) {
    if (hi < lo) return -1;
    Word** first = mWords.mpItems + lo;
    Word** last = mWords.mpItems + hi + 1;
    Word** found = std::lower_bound(first, last, word,
                                    [](const Word* entry, const char* w) { return strcasecmp(entry->mName, w) < 0; });
    return found != last && strcasecmp(word, (*found)->mName) == 0 ? static_cast<int>(found - mWords.mpItems) : -1;
}

void RhymeDictionary::GetRhymes(Word* word, List<Word*>& rhymes) {
    // The scan of every key is the whole cost of a lookup. std::find walks
    // four keys a step: a loop of one compare ran at half its speed whenever
    // its code happened to straddle a 64-byte line.
    const unsigned key = TailKey(word);
    const unsigned* keys = mpTailKeys;
    const unsigned* end = keys + mWords.mCount;
    for (const unsigned* k = std::find(keys, end, key); k != end; k = std::find(k + 1, end, key)) {
        Word* entry = mWords.mpItems[k - keys];
        if (SameTail(word, entry)) rhymes.Add(entry);
    }
}

bool RhymeDictionary::DoesRhyme(Word* a, Word* b) { return SameTail(a, b); }

char* RhymeDictionary::GetFormattedRhymesListing(List<Word*>& rhymes, const char* header) {
    std::string text;
    if (header) text += std::string(header) + "\n\n";
    std::vector<RhymeListing::Listed> words;
    words.reserve(static_cast<size_t>(rhymes.mCount));
    size_t length = text.size();
    for (int i = 0; i < rhymes.mCount; i++) {
        const Word* w = rhymes.mpItems[i];
        words.push_back({w->mName, w->mNumSyllables, ""});
        length += words.back().name.size() + 2;
    }
    text.reserve(length + 16 * 16);  // the groups' titles
    RhymeListing::AppendGroups(text, words, "", nullptr);
    AsciiLetters::LowerInPlace(&text[0], text.size());
    char* copy = static_cast<char*>(malloc(text.size() + 1));
    if (!copy) {
        fprintf(stderr, "ERROR -- could not allocate formatted rhymes list\n");
        exit(-1);
    }
    memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
