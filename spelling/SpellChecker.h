// SpellChecker: Hunspell's word checking for the lyric panes. Finds the
// installed dictionaries (.aff and .dic pairs) in the usual folders, loads
// one, and tells which words of a line are misspelt, by their byte spans.
// A word is a run of letters of any script with apostrophes (straight or
// curly) inside it; one apostrophe before or after it belongs to it when
// the known forms hold it so ("goin'", "'tis"). Words with digits are left
// alone. Besides the dictionary a word is right when:
//   - the known forms hold it: the program's word lists, which know lyric
//     forms such as "o'er", "y'all" and "gonna", and the user's own words;
//   - it is in the personal word list (added by the user, kept in a file);
//   - it was ignored in this session;
//   - it is an accented form of a dictionary word ("café" for "cafe").
// Answers are remembered per word, so checking a song costs one lookup per
// distinct word.
#ifndef QUORVA_SPELLCHECKER_H
#define QUORVA_SPELLCHECKER_H

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class Hunspell;

class SpellChecker {
public:
    struct Dictionary {
        std::string language;  // "en_US", the files' name
        std::string aff, dic;  // paths
    };
    using Span = std::pair<int, int>;  // byte start and length in the line
    static constexpr size_t kMaxSuggestions = 8;
    // The Debian package that gives a dictionary, for the user who has none.
    static constexpr const char* kDictionaryPackage = "hunspell-en-us";

    SpellChecker();
    ~SpellChecker();

    // $DICPATH's folders, then the user's and the system's dictionary folders.
    static std::vector<std::string> DefaultFolders();
    // Every language with both files in one of the folders; the first
    // folder holding a language wins. Sorted by language.
    static std::vector<Dictionary> FindDictionaries(const std::vector<std::string>& folders);
    // `wanted` if installed, else the locale's language ("en_GB.UTF-8" gives
    // en_GB), else en_US, else the first; "" when there is none.
    static std::string ChooseLanguage(const std::vector<Dictionary>& installed, const std::string& wanted,
                                      const std::string& locale);

    bool Load(const Dictionary& dictionary);
    // Load in two steps, for reading the files on another thread: Open
    // reads them (nullptr when they are missing) and touches nothing else;
    // Use makes the checker check with what Open gave.
    static std::unique_ptr<Hunspell> Open(const Dictionary& dictionary);
    bool Use(std::unique_ptr<Hunspell> hunspell, const std::string& language);
    bool Loaded() const { return mpHunspell != nullptr; }
    const std::string& Language() const { return mLanguage; }

    // Words that are right whatever the dictionary says; given the word
    // with straight apostrophes, as written otherwise.
    void SetKnownForms(std::function<bool(const std::string&)> known);

    // The personal word list: one word a line. A missing file is an empty
    // list; an unreadable one gives false with the reason in `error`.
    bool LoadPersonal(const std::string& path, std::string& error);
    // Adds the word to the list and its file; false with the reason when
    // the file cannot be written (the word is then still right for now).
    bool AddToPersonal(const std::string& word, std::string& error);
    void Ignore(const std::string& word);
    // The known forms changed (the user's word list grew): ask them again.
    void ForgetAnswers() { mMisspelt.clear(); }

    bool IsMisspelt(const std::string& word);
    // The misspelt words of one line (no newline), in order.
    std::vector<Span> Check(const std::string& line);
    // Up to kMaxSuggestions replacements, the dictionary's best first.
    std::vector<std::string> Suggest(const std::string& word);

private:
    bool IsKnownForm(const std::string& word) const;
    bool IsAccentedFormOfAWord(const std::string& word) const;
    void Accept(const std::string& word);

    std::unique_ptr<Hunspell> mpHunspell;
    std::string mLanguage;
    std::string mPersonalPath;
    std::function<bool(const std::string&)> mKnownForms;
    std::unordered_set<std::string> mAccepted;        // personal and ignored words
    std::unordered_map<std::string, bool> mMisspelt;  // answers so far
};

#endif
