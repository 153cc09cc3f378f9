#include "RhymeDictionary.h"

#include "DataFolder.h"
#include "WordFolding.h"
#include "WordListFile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#include <utility>

namespace {

bool StartsWithLetter(const char* line) {
    unsigned char c = static_cast<unsigned char>(line[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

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
// tails give equal keys.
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
}

RhymeDictionary::~RhymeDictionary() {
    // The entries and their phones live in mBlocks, which releases them.
    for (int i = 0; i < mWords.mCount; i++) mWords.mpItems[i]->~Word();
}

void RhymeDictionary::Load(const char* path) {
    WordListFile file;
    if (file.Read(path) && file.LineCount() > 0) mWords.SetSize(file.LineCount());
    while (char* line = file.NextLine())
        if (StartsWithLetter(line) && !Word::IsOversized(line))
            mWords.Add(new (mBlocks.AllocateArray<Word>(1)) Word(line, &mBlocks));
    BuildTailKeys();
}

void RhymeDictionary::BuildTailKeys() {
    mpTailKeys = mBlocks.AllocateArray<unsigned>(static_cast<size_t>(mWords.mCount));
    for (int i = 0; i < mWords.mCount; i++) mpTailKeys[i] = TailKey(mWords.mpItems[i]);
}

Word* RhymeDictionary::GetWord(const char* word) {
    const WordFolding folded(word);  // "café" is listed as CAFE, "don’t" as DON'T
    word = folded.Text();
    int n = mWords.mCount;
    if (n == 0) return nullptr;
    int mid = (n - 1) / 2;
    int cmp = strcasecmp(word, mWords.mpItems[mid]->mName);
    int found = mid;
    if (cmp < 0) found = BinarySearch(word, 0, mid - 1);
    else if (cmp > 0) found = BinarySearch(word, mid + 1, n - 1);
    return found < 0 ? nullptr : mWords.mpItems[found];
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
    int mid = (lo + hi) / 2;
    int cmp = strcasecmp(word, mWords.mpItems[mid]->mName);
    if (cmp == 0) return mid;
    if (cmp < 0) return BinarySearch(word, lo, mid - 1);
    return BinarySearch(word, mid + 1, hi);
}

void RhymeDictionary::GetRhymes(Word* word, List<Word*>& rhymes) {
    Word** entries = mWords.mpItems;
    unsigned key = TailKey(word);
    for (int i = 0, n = mWords.mCount; i < n; i++)
        if (mpTailKeys[i] == key && SameTail(word, entries[i])) rhymes.Add(entries[i]);
}

bool RhymeDictionary::DoesRhyme(Word* a, Word* b) { return SameTail(a, b); }

char* RhymeDictionary::GetFormattedRhymesListing(List<Word*>& rhymes, const char* header) {
    // Group the entries by syllable count, keeping their order within a group.
    const int groups = Word::MAX_SYMBOLS + 1;  // no entry has more syllables than phones
    int groupSize[groups] = {};
    for (int i = 0; i < rhymes.mCount; i++) groupSize[rhymes.mpItems[i]->mNumSyllables]++;
    int groupStart[groups + 1] = {};
    for (int s = 0; s < groups; s++) groupStart[s + 1] = groupStart[s] + groupSize[s];
    Word** grouped = static_cast<Word**>(malloc(sizeof(Word*) * static_cast<size_t>(rhymes.mCount + 1)));
    int filled[groups];
    memcpy(filled, groupStart, sizeof filled);
    for (int i = 0; i < rhymes.mCount; i++) grouped[filled[rhymes.mpItems[i]->mNumSyllables]++] = rhymes.mpItems[i];

    // Measure, then write.
    size_t length = header ? strlen(header) + 2 : 0;
    for (int s = 1; s < groups; s++) {
        if (!groupSize[s]) continue;
        length += s == 1 ? strlen("1 syllable:\n") : static_cast<size_t>(snprintf(nullptr, 0, "%d syllables:\n", s));
        for (int k = groupStart[s]; k < groupStart[s + 1]; k++) length += strlen(grouped[k]->mName) + 2;
    }
    char* text = static_cast<char*>(malloc(length + 1));
    if (!text || !grouped) {
        fprintf(stderr, "ERROR -- could not allocate formatted rhymes list\n");
        exit(-1);
    }
    char* put = text;
    if (header) put += sprintf(put, "%s\n\n", header);
    for (int s = 1; s < groups; s++) {
        if (!groupSize[s]) continue;
        put += s == 1 ? sprintf(put, "1 syllable:\n") : sprintf(put, "%d syllables:\n", s);
        for (int k = groupStart[s]; k < groupStart[s + 1]; k++) {
            if (k > groupStart[s]) put += sprintf(put, ", ");
            size_t n = strlen(grouped[k]->mName);
            memcpy(put, grouped[k]->mName, n);
            put += n;
        }
        put += sprintf(put, "\n\n");
    }
    *put = '\0';
    free(grouped);
    // ASCII letters only: in a single-byte locale tolower would change the
    // bytes of a UTF-8 word in the header ("Rhymes for café").
    for (char* p = text; *p; p++)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return text;
}
