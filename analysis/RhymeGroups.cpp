#include "RhymeGroups.h"

#include "AsciiLetters.h"
#include "PhoneLookup.h"
#include "RhymeDictionary.h"
#include "RhymeSpelling.h"
#include "SyllableDictionary.h"
#include "TextLines.h"
#include "WordFolding.h"
#include "WordTokens.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Words that carry the grammar of a line; rhymed on, they still rhyme
// (me / free), but only perfectly, and never only with each other inside lines.
const std::set<std::string> kFunctionWords = {
    "a",     "am",    "an",   "and",  "are",  "as",   "at",    "be",   "been", "but",   "by",   "can",    "could",
    "did",   "do",    "does", "for",  "from", "had",  "has",   "have", "he",   "her",   "him",  "his",    "i",
    "i'm",   "if",    "in",   "into", "is",   "it",   "it's",  "its",  "me",   "my",    "no",   "nor",    "not",
    "of",    "on",    "or",   "our",  "she",  "so",   "than",  "that", "the",  "their", "them", "then",   "they",
    "this",  "those", "thy",  "to",   "too",  "up",   "us",    "was",  "we",   "were",  "what", "when",   "where",
    "which", "who",   "whom", "why",  "will", "with", "would", "ye",   "yet",  "you",   "your", "you're",
};

// Pronunciations a word may have in the dictionary: WORD, WORD(1), ...
constexpr int kMaxPronunciations = 4;
// Readings kept before the memory is cleared (a long session of new words).
constexpr size_t kMaxReadings = 100000;

// Phones from the last primary stress on, consonants without digits ("P AY T"),
// and the vowels alone with their stress ("M AY1"); the count of vowels.
// Stricter than RhymeMatch, which the scheme of the line ends uses: the
// colours join words whose tails the dictionary writes alike, without its
// evening out (hear, fear), secondary stresses or consonant families. Its
// keys here would colour more words of a stanza alike: a change of the
// colours, not the same rule written twice.
void TailKeys(const Word& word, std::string& perfect, std::string& vowels, int& count) {
    perfect = "P";
    vowels = "M";
    count = 0;
    for (int i = word.mAccentInd; i >= 0 && i < word.mNumSymbols; i++) {
        const Symbol& s = word.mpSymbols[i];
        const char* name = PhoneList[s.mPhoneId].mName;
        perfect += ' ';
        perfect += name;
        if (!PhoneLookup::IsVowel(s.mPhoneId)) continue;
        vowels += ' ';
        vowels += name;
        vowels += static_cast<char>('0' + s.mAccent);
        count++;
    }
}

// Union-find over the words of a stanza.
int Root(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) {
        parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        i = parent[static_cast<size_t>(i)];
    }
    return i;
}

}  // namespace

RhymeGroups::RhymeGroups(RhymeDictionary* rhymes, SyllableDictionary* syllables)
    : mpRhymes(rhymes), mpSyllables(syllables) {}

bool RhymeGroups::IsFunctionWord(const std::string& word) { return kFunctionWords.count(word) > 0; }

const std::vector<RhymeGroups::Member>& RhymeGroups::Members(int line) const {
    static const std::vector<Member> none;
    return line < 0 || line >= LineCount() ? none : mLines[static_cast<size_t>(line)].members;
}

void RhymeGroups::Forget() {
    mLines.clear();
    mReadings.clear();
}

std::vector<int> RhymeGroups::SetText(const std::string& text) { return SetLines(TextLines::Of(text)); }

const std::vector<RhymeGroups::Key>& RhymeGroups::KeysOf(const std::string& word) {
    auto found = mReadings.find(word);
    if (found != mReadings.end()) return found->second;
    std::vector<Key>& keys = mReadings[word];
    if (!mpRhymes) return keys;
    // Where each syllable of the written word starts, to colour the rhyming ones.
    int starts[SyllableDictionary::MAX_WORD_SYLLABLES];
    int divided = 0, accent = 0;
    if (mpSyllables && word.size() <= SyllableDictionary::MAX_WORD_LETTERS)
        mpSyllables->GetSyllableDivisions(word.c_str(), starts, divided, accent);
    auto offsetOf = [&](int syllables) {
        return divided >= syllables && syllables > 0 ? std::max(0, starts[divided - syllables]) : 0;
    };
    // An elided form the dictionary lacks (hurl'd, o'er) rhymes as the word it stands for.
    std::string spelling = word;
    if (!mpRhymes->GetWord(word.c_str()))
        for (const std::string& respelled : RhymeSpelling::Respellings(word))
            if (mpRhymes->GetWord(respelled.c_str())) {
                spelling = respelled;
                break;
            }
    for (int p = 0; p < kMaxPronunciations; p++) {
        const std::string name = p == 0 ? spelling : spelling + "(" + std::to_string(p) + ")";
        const Word* entry = mpRhymes->GetWord(name.c_str());
        if (!entry) break;
        if (entry->mAccentInd < 0) continue;
        std::string perfect, vowels;
        int count = 0;
        TailKeys(*entry, perfect, vowels, count);
        keys.push_back({perfect, count, offsetOf(count), p});
        if (count >= 2 && count <= 3 && !IsFunctionWord(word)) keys.push_back({vowels, count, offsetOf(count), p});
    }
    return keys;
}

void RhymeGroups::Read(Line& line, const std::string& text) {
    mRead++;
    line.text = text;
    line.blank = !WordTokens::HoldsWord(text.c_str(), 0, text.size());
    line.tokens.clear();
    // Looked up as the word lists spell it; places stay the line's own.
    const WordFolding folded(text.c_str());
    const std::string f = folded.Text();
    size_t i = 0;
    while (i < f.size()) {
        if (!AsciiLetters::IsLetter(f[i])) {
            i++;
            continue;
        }
        const size_t end = WordTokens::LetterWordEnd(f, i);
        const std::string name = AsciiLetters::Lower(std::string_view(f).substr(i, end - i));
        const int start = folded.OriginalOffset(static_cast<int>(i));
        const int length = folded.OriginalOffset(static_cast<int>(end)) - start;
        line.tokens.push_back({name, start, length, IsFunctionWord(name), &KeysOf(name)});
        i = end;
    }
}

int RhymeGroups::IdOf(const std::string& sound, std::vector<bool>& usedSlots) {
    auto found = mIds.find(sound);
    int id;
    if (found != mIds.end()) {
        id = found->second;
    } else {
        id = static_cast<int>(mSounds.size());
        int slot = id % kSlots;
        for (int s = 0; s < kSlots; s++)
            if (!usedSlots[static_cast<size_t>(s)]) {
                slot = s;
                break;
            }
        mIds.emplace(sound, id);
        mSounds.push_back(sound);
        mSlots.push_back(slot);
    }
    usedSlots[static_cast<size_t>(mSlots[static_cast<size_t>(id)])] = true;
    return id;
}

void RhymeGroups::Regroup(int first, int end) {
    struct Place {
        int line, token;
        bool lineEnd;
    };
    std::vector<Place> places;
    for (int l = first; l < end; l++) {
        const int count = static_cast<int>(mLines[static_cast<size_t>(l)].tokens.size());
        for (int t = 0; t < count; t++) places.push_back({l, t, t == count - 1});
    }
    auto tokenOf = [&](size_t p) -> const Token& {
        return mLines[static_cast<size_t>(places[p].line)].tokens[static_cast<size_t>(places[p].token)];
    };
    // Words sharing a sound join; sounds in order of first appearance.
    std::vector<int> parent(places.size());
    for (size_t p = 0; p < places.size(); p++) parent[p] = static_cast<int>(p);
    std::map<std::string, int> firstWith;
    std::vector<std::string> soundOrder;
    // Inside a line a function word is said in its ordinary, weak form: the
    // other forms of "the" (DH IY) and "a" (EY) joined every rhyme of "me"
    // and "day". At a line's end it is sung out and rhymes by any (gone / on).
    auto heard = [&](size_t p, const Key& key) {
        return key.pronunciation == 0 || !tokenOf(p).function || places[p].lineEnd;
    };
    for (size_t p = 0; p < places.size(); p++)
        for (const Key& key : *tokenOf(p).keys) {
            if (!heard(p, key)) continue;
            auto inserted = firstWith.emplace(key.sound, static_cast<int>(p));
            if (inserted.second) soundOrder.push_back(key.sound);
            else parent[static_cast<size_t>(Root(parent, static_cast<int>(p)))] = Root(parent, inserted.first->second);
        }
    // Each group's sound: the one the most different words share.
    std::map<int, std::map<std::string, std::set<std::string>>> wordsBySound;  // root -> sound -> words
    std::map<int, std::set<std::string>> words;
    std::map<int, bool> anchored;  // a content word or a line's last word
    for (size_t p = 0; p < places.size(); p++) {
        const int root = Root(parent, static_cast<int>(p));
        const Token& token = tokenOf(p);
        words[root].insert(token.name);
        if (!token.function || places[p].lineEnd) anchored[root] = true;
        for (const Key& key : *token.keys)
            if (heard(p, key)) wordsBySound[root][key.sound].insert(token.name);
    }
    std::map<std::string, size_t> heardAt;
    for (size_t i = 0; i < soundOrder.size(); i++) heardAt[soundOrder[i]] = i;
    std::map<int, std::string> soundOf;
    for (const auto& group : wordsBySound) {
        const std::string* chosen = nullptr;
        size_t most = 0, at = 0;
        for (const auto& sound : group.second) {  // ties go to the sound heard first
            const size_t n = sound.second.size(), when = heardAt[sound.first];
            if (!chosen || n > most || (n == most && when < at)) chosen = &sound.first, most = n, at = when;
        }
        if (chosen) soundOf[group.first] = *chosen;
    }
    for (int l = first; l < end; l++) mLines[static_cast<size_t>(l)].members.clear();
    std::vector<bool> usedSlots(kSlots, false);
    // Sounds heard before keep their colours; a new one takes a colour
    // none of them has.
    for (const auto& group : soundOf) {
        auto known = mIds.find(group.second);
        if (known != mIds.end() && words[group.first].size() >= 2 && anchored[group.first])
            usedSlots[static_cast<size_t>(mSlots[static_cast<size_t>(known->second)])] = true;
    }
    std::map<int, int> idOf;  // root -> group id, in order of first appearance
    for (size_t p = 0; p < places.size(); p++) {
        const int root = Root(parent, static_cast<int>(p));
        if (words[root].size() < 2 || !anchored[root]) continue;
        auto id = idOf.find(root);
        if (id == idOf.end()) id = idOf.emplace(root, IdOf(soundOf[root], usedSlots)).first;
        // The word's own sound in the group that the most words share.
        const Token& token = tokenOf(p);
        const Key* best = nullptr;
        size_t shared = 0;
        for (const Key& key : *token.keys) {
            if (!heard(p, key)) continue;
            const size_t n = wordsBySound[root][key.sound].size();
            if (n > shared || (n == shared && best && key.syllables > best->syllables)) best = &key, shared = n;
        }
        if (!best) continue;
        Member m;
        m.start = token.start;
        m.length = token.length;
        m.rhymeStart = token.start + std::min(best->offset, std::max(0, token.length - 1));
        m.syllables = best->syllables;
        m.group = id->second;
        mLines[static_cast<size_t>(places[p].line)].members.push_back(m);
    }
}

std::vector<int> RhymeGroups::SetLines(const std::vector<std::string>& lines) {
    return SetLines(lines, 0, static_cast<int>(lines.size()) - 1);
}

std::vector<int> RhymeGroups::SetLines(const std::vector<std::string>& lines, int firstEdited, int lastEdited) {
    if (mReadings.size() > kMaxReadings) Forget();
    const bool sameCount = lines.size() == mLines.size();
    if (!sameCount) {
        firstEdited = 0;
        lastEdited = static_cast<int>(lines.size()) - 1;
    }
    const size_t from = static_cast<size_t>(std::max(0, firstEdited));
    const size_t to = std::min(lines.size(), static_cast<size_t>(std::max(0, lastEdited + 1)));
    std::vector<bool> dirty(lines.size(), !sameCount);
    for (size_t i = from; i < to; i++)
        if (i >= mLines.size() || mLines[i].text != lines[i]) dirty[i] = true;
    // Words are looked up once each (mReadings): a line read again after
    // an inserted line moved it costs its tokens only.
    mLines.resize(lines.size());
    for (size_t i = from; i < to; i++)
        if (mLines[i].text != lines[i]) Read(mLines[i], lines[i]);
    // Regroup the stanzas that hold a changed line, and those beside it
    // (a line that became blank or not parts or joins them). Only the
    // window of stanzas around the compared lines is looked at, so a
    // keystroke costs its stanza, not the song; inside it, linear however
    // long a stanza: bounds are found once, and the ranges to regroup are
    // summed up from their ends.
    const int n = static_cast<int>(mLines.size());
    if (to <= from) return {};
    const int lo = StanzaFirst(std::max(0, static_cast<int>(from) - 1));
    const int hi = StanzaEnd(std::min(n - 1, static_cast<int>(to)));
    const size_t size = static_cast<size_t>(hi - lo);
    auto at = [lo](int i) { return static_cast<size_t>(i - lo); };  // into the window's vectors
    std::vector<int> first(size), end(size);
    for (int i = lo; i < hi; i++) first[at(i)] = i > lo && !Blank(i) && !Blank(i - 1) ? first[at(i - 1)] : i;
    for (int i = hi - 1; i >= lo; i--) end[at(i)] = i + 1 < hi && !Blank(i) && !Blank(i + 1) ? end[at(i + 1)] : i + 1;
    std::vector<int> starts(size + 1, 0);
    for (int i = lo; i < hi; i++) {
        if (!dirty[static_cast<size_t>(i)]) continue;
        starts[at(first[at(std::max(lo, i - 1))])]++;
        starts[at(end[at(std::min(hi - 1, i + 1))])]--;
    }
    std::vector<bool> regroup(size, false);
    std::vector<std::vector<Member>> before(size);  // of the lines regrouped
    for (int i = lo, open = 0; i < hi; i++) {
        open += starts[at(i)];
        regroup[at(i)] = open > 0;
    }
    for (int i = lo; i < hi;) {
        if (!regroup[at(i)] || Blank(i)) {
            if (regroup[at(i)]) mLines[static_cast<size_t>(i)].members.clear();
            i++;
            continue;
        }
        int stop = i;
        while (stop < hi && !Blank(stop)) stop++;
        // A line read again is repainted anyway; the others only if their members change.
        for (int l = i; l < stop; l++)
            if (!dirty[static_cast<size_t>(l)]) before[at(l)] = mLines[static_cast<size_t>(l)].members;
        Regroup(i, stop);
        i = stop;
    }
    // A changed text is repainted whatever its members: pasted letters may
    // bring another line's colours.
    std::vector<int> changed;
    for (int i = lo; i < hi; i++)
        if (dirty[static_cast<size_t>(i)] ||
            (regroup[at(i)] && mLines[static_cast<size_t>(i)].members != before[at(i)]))
            changed.push_back(i);
    return changed;
}

int RhymeGroups::StanzaFirst(int line) const {
    if (Blank(line)) return line;
    while (line > 0 && !Blank(line - 1)) line--;
    return line;
}

int RhymeGroups::StanzaEnd(int line) const {
    if (Blank(line)) return line + 1;
    while (line + 1 < LineCount() && !Blank(line + 1)) line++;
    return line + 1;
}
