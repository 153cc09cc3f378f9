/*
 * Checks lyric text against a Hunspell dictionary, widened by accepted words, a callback for known
 * forms and accent folding. FindDictionaries and ChooseLanguage pick a dictionary, and Load, or
 * Open followed by Use, installs it; until then no word counts as misspelt. Check cuts a line into
 * words and asks IsMisspelt about each, which keeps its answers in mMisspelt. Words are compared
 * and remembered with straight apostrophes, while spans count bytes of the line as written.
 * Whatever changes what is right must also drop the answers it affects.
 */
#include "SpellChecker.h"

#include "Utf8.h"
#include "WholeFile.h"
#include "WordFolding.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kApostrophe = '\'';

bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Curly apostrophes as the straight one, which dictionaries and word lists spell.
std::string Straight(const std::string& word) {
    // The result can be shorter than the input, as a curly apostrophe of three bytes becomes one,
    // so its offsets do not fit the original text.
    std::string out;
    for (size_t i = 0; i < word.size();) {
        int length = Utf8::CharacterLength(word.data() + i, word.size() - i);
        int32_t code = Utf8::Decode(word.data() + i, word.size() - i);
        if (code != '\'' && Utf8::IsApostrophe(code)) out += kApostrophe;
        else out.append(word, i, static_cast<size_t>(length));
        i += static_cast<size_t>(length);
    }
    return out;
}

struct Char {
    int32_t code;  // -1 for a byte that is not UTF-8
    int length;
};

Char At(const std::string& text, size_t i) {
    return {Utf8::Decode(text.data() + i, text.size() - i), Utf8::CharacterLength(text.data() + i, text.size() - i)};
}

bool IsDigit(int32_t code) { return code >= '0' && code <= '9'; }

}  // namespace

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

std::vector<std::string> SpellChecker::DefaultFolders() {
    std::vector<std::string> folders;
    if (const char* dicpath = getenv("DICPATH")) {
        std::string paths = dicpath;
        for (size_t start = 0; start <= paths.size();) {
            size_t end = paths.find(':', start);
            if (end == std::string::npos) end = paths.size();
            // Empty parts are skipped: "/a::/b" gives "/a" and "/b".
            if (end > start) folders.push_back(paths.substr(start, end - start));
            start = end + 1;
        }
    }
    const char* home = getenv("HOME");
    if (home && *home) folders.push_back(std::string(home) + "/.local/share/hunspell");
    for (const char* folder : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
        folders.push_back(folder);
    return folders;
}

std::vector<SpellChecker::Dictionary> SpellChecker::FindDictionaries(const std::vector<std::string>& folders) {
    // The map sorts by language, and an entry once found is not replaced, so earlier folders win.
    std::map<std::string, Dictionary> found;
    for (const std::string& folder : folders) {
        if (DIR* dir = opendir(folder.c_str())) {
            while (dirent* entry = readdir(dir)) {
                std::string name = entry->d_name;
                // A file named just ".dic" is passed over, so no language is empty.
                if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".dic") != 0) continue;
                std::string language = name.substr(0, name.size() - 4);
                Dictionary d{language, folder + "/" + language + ".aff", folder + "/" + name};
                // A language missing its .aff here is not recorded, so a later folder can still
                // supply the pair.
                if (!found.count(language) && IsFile(d.aff) && IsFile(d.dic)) found[language] = d;
            }
            closedir(dir);
        }
    }
    std::vector<Dictionary> list;
    for (auto& entry : found) list.push_back(entry.second);
    return list;
}

std::string SpellChecker::ChooseLanguage(const std::vector<Dictionary>& installed, const std::string& wanted,
                                         const std::string& locale) {
    auto has = [&installed](const std::string& language) {
        return std::any_of(installed.begin(), installed.end(),
                           [&language](const Dictionary& d) { return d.language == language; });
    };
    // Cuts the encoding or variant: "de_DE@euro" gives "de_DE". With neither mark, find_first_of
    // gives npos and the whole locale stays.
    const std::string ofLocale = locale.substr(0, locale.find_first_of(".@"));
    for (const std::string& language : {wanted, ofLocale, std::string("en_US")})
        if (!language.empty() && has(language)) return language;
    return installed.empty() ? "" : installed.front().language;
}

bool SpellChecker::Load(const Dictionary& dictionary) { return Use(Open(dictionary), dictionary.language); }

std::unique_ptr<Hunspell> SpellChecker::Open(const Dictionary& dictionary) {
    if (!IsFile(dictionary.aff) || !IsFile(dictionary.dic)) return nullptr;
    return std::make_unique<Hunspell>(dictionary.aff.c_str(), dictionary.dic.c_str());
}

// Replaces the dictionary even when given null, which leaves the checker unloaded with no
// language. Old answers came from the old dictionary, so they go first; accepted words outlive the
// change and are added to the new instance.
bool SpellChecker::Use(std::unique_ptr<Hunspell> hunspell, const std::string& language) {
    mMisspelt.clear();
    mpHunspell = std::move(hunspell);
    mLanguage.clear();
    if (!mpHunspell) return false;
    mLanguage = language;
    for (const std::string& word : mAccepted) mpHunspell->add(word);
    return true;
}

void SpellChecker::SetKnownForms(std::function<bool(const std::string&)> known) {
    mKnownForms = std::move(known);
    mMisspelt.clear();
}

bool SpellChecker::IsKnownForm(const std::string& word) const { return mKnownForms && mKnownForms(word); }

// Stores the straight form because IsMisspelt looks words up that way, and drops the word's
// remembered answer, which could still say misspelt.
void SpellChecker::Accept(const std::string& word) {
    const std::string straight = Straight(word);
    mAccepted.insert(straight);
    if (mpHunspell) mpHunspell->add(straight);
    mMisspelt.erase(straight);
}

bool SpellChecker::LoadPersonal(const std::string& path, std::string& error) {
    // Kept even when the file is missing or unreadable, so that AddToPersonal knows where to
    // write.
    mPersonalPath = path;
    if (!IsFile(path) && access(path.c_str(), F_OK) != 0) return true;  // none yet
    std::string text;
    if (!WholeFile::Read(path, text, error)) {  // bounded: a pipe or a device is refused
        error = "cannot read " + path + ": " + error;
        return false;
    }
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Empty lines, lines over 200 bytes and lines that are not UTF-8 are skipped without an
        // error.
        if (!line.empty() && line.size() <= 200 && Utf8::IsValid(line)) Accept(line);
    }
    return true;
}

bool SpellChecker::AddToPersonal(const std::string& word, std::string& error) {
    // Accepted before any writing, so the word is right even if the file fails. With no personal
    // path it simply lasts as long as this checker.
    Accept(word);
    if (mPersonalPath.empty()) return true;
    struct stat st;
    // A missing file passes this test, and opening for append then creates it.
    if (stat(mPersonalPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {  // a pipe would wait for a reader
        error = "cannot write " + mPersonalPath + ": " + WholeFile::WhyNotRegular(st.st_mode);
        return false;
    }
    std::ofstream out(mPersonalPath, std::ios::app);
    out << Straight(word) << "\n";
    // Pushes the buffered text out now, so that a failed write shows in the stream's state below.
    out.flush();
    if (!out) {
        error = "cannot write " + mPersonalPath + ": " + strerror(errno);
        return false;
    }
    return true;
}

// Unlike Accept, this leaves the current Hunspell instance alone; membership in mAccepted is
// enough for IsMisspelt.
void SpellChecker::Ignore(const std::string& word) {
    const std::string straight = Straight(word);
    mAccepted.insert(straight);
    mMisspelt.erase(straight);
}

// "café" where the dictionary holds "cafe": lyrics keep the accents a
// dictionary without them leaves out (naïve, rôle), and the word lists fold
// them the same way.
bool SpellChecker::IsAccentedFormOfAWord(const std::string& word) const {
    const WordFolding folded(word.c_str());
    const std::string plain = folded.Text();
    // A word that folding leaves unchanged has already been refused by spell, so it is not asked
    // again.
    return plain != word && mpHunspell->spell(plain);
}

bool SpellChecker::IsMisspelt(const std::string& word) {
    if (!mpHunspell || word.empty()) return false;
    const std::string straight = Straight(word);
    auto known = mMisspelt.find(straight);
    if (known != mMisspelt.end()) return known->second;
    // The set lookup comes first and the Hunspell calls last, so accepted and known words never
    // reach the dictionary. The answer is stored under the straight form, which curly and straight
    // spellings share.
    bool misspelt = !mAccepted.count(straight) && !IsKnownForm(straight) && !mpHunspell->spell(straight) &&
                    !IsAccentedFormOfAWord(straight);
    mMisspelt.emplace(straight, misspelt);
    return misspelt;
}

std::vector<SpellChecker::Span> SpellChecker::Check(const std::string& line) {
    std::vector<Span> spans;
    if (!mpHunspell) return spans;
    size_t i = 0;
    while (i < line.size()) {
        Char c = At(line, i);
        if (!Utf8::IsLetter(c.code) && !(c.code < 128 && isalpha(c.code))) {
            // At least one byte is passed, so a length of zero cannot stall the scan.
            i += static_cast<size_t>(std::max(1, c.length));
            continue;
        }
        // The run of letters and inside apostrophes.
        size_t start = i, end = i;
        bool digits = false;
        while (end < line.size()) {
            Char k = At(line, end);
            bool letter = Utf8::IsLetter(k.code) || (k.code < 128 && k.code >= 0 && isalpha(k.code));
            // Digits stay in the run, so "mp3s" is skipped as one token rather than checked as
            // "mp" and "s".
            if (IsDigit(k.code)) digits = true;
            else if (!letter) {
                if (!Utf8::IsApostrophe(k.code)) break;
                // An apostrophe stays inside only when a letter follows: "don't" is one run, while
                // "dogs' " ends after the s.
                size_t next = end + static_cast<size_t>(k.length);
                Char after = next < line.size() ? At(line, next) : Char{-1, 0};
                if (!(Utf8::IsLetter(after.code) || (after.code < 128 && after.code >= 0 && isalpha(after.code))))
                    break;
            }
            end += static_cast<size_t>(std::max(1, k.length));
        }
        // Digits before or after: a token like "2nd" or "mp3" is no word.
        if (start > 0 && IsDigit(line[start - 1])) digits = true;
        if (!digits) {
            std::string word = line.substr(start, end - start);
            size_t from = start, to = end;
            // An apostrophe just after ("goin'") or before ("'tis") belongs when the form is known.
            Char after = end < line.size() ? At(line, end) : Char{-1, 0};
            // For "goin'" at the start of a line, end is 4; if the form is known, to becomes 5 and
            // the apostrophe joins the word.
            if (Utf8::IsApostrophe(after.code) && IsKnownForm(Straight(word) + "'")) to = end + after.length;
            if (start > 0) {
                size_t back = start - 1;
                while (back > 0 && (static_cast<unsigned char>(line[back]) & 0xC0) == 0x80) --back;
                // The loop above stepped back over UTF-8 continuation bytes, so back is at the
                // first byte of the character before, even for a three-byte curly apostrophe.
                if (Utf8::IsApostrophe(At(line, back).code) && IsKnownForm("'" + Straight(word))) from = back;
            }
            if (IsMisspelt(line.substr(from, to - from)))
                spans.emplace_back(static_cast<int>(from), static_cast<int>(to - from));
            // Resumes after an apostrophe taken into the word.
            end = to;
        }
        i = end;
    }
    return spans;
}

// Asks Hunspell afresh at each call; the known forms take no part and nothing is remembered.
std::vector<std::string> SpellChecker::Suggest(const std::string& word) {
    if (!mpHunspell) return {};
    std::vector<std::string> suggestions = mpHunspell->suggest(Straight(word));
    if (suggestions.size() > kMaxSuggestions) suggestions.resize(kMaxSuggestions);
    return suggestions;
}
