#include "RelatedCommand.h"

#include "CommandWordLists.h"
#include "RelatedFacts.h"
#include "RhymeDictionary.h"
#include "RhymeService.h"
#include "RhymesCommand.h"
#include "TerminalText.h"
#include "Thesaurus.h"
#include "MappedFile.h"
#include "WordFrequencies.h"

#include <algorithm>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// The most a theme adds to a related word's score (RelatedWords bands scores by quarters).
const float kMaxThemeLift = 0.5f;

// Of a word list read whole: far beyond the lists shipped (a few MB).
const size_t kMaxListBytes = size_t(64) << 20;

// The word lists every mode here needs, found where --rhymes finds them
// (CommandWordLists); the thesaurus beside the pronouncing dictionary. It
// is read on a second thread while the dictionary loads: the two take
// about the same time, and the process's time is what a script waits for.
class Lists {
public:
    Lists() {
        mFound = CommandWordLists::Find("", mPaths, mError);
        if (!mFound) return;
        std::string folder = mPaths.rhymes.substr(0, mPaths.rhymes.rfind('/') + 1);
        mThesaurusRead = std::async(
            std::launch::async, [this, folder] { return thesaurus.Load(folder + "thesaurus.txt", mThesaurusError); });
        dictionary = std::make_unique<RhymeDictionary>(mPaths.rhymes.c_str());
    }
    ~Lists() {
        if (mThesaurusRead.valid()) mThesaurusRead.wait();
    }
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;

    // The pronouncing dictionary is loaded; false after one line on `err`.
    bool HasDictionary(std::ostream& err) const {
        if (!mFound) err << "quorva: " << TerminalText::Escape(mError) << "\n";
        else if (dictionary->mWords.mCount == 0)
            err << "quorva: " << TerminalText::Escape(CommandWordLists::Unloadable(mPaths)) << "\n";
        else if (!CommandWordLists::TellDamage(err, {dictionary->Damage()})) return true;
        return false;
    }

    // Waits for the thesaurus; false after one line on `err`. `withFrequencies`
    // false: the caller has them elsewhere (RhymeService).
    bool Load(std::ostream& err, bool withFrequencies = true) {
        if (!mThesaurusRead.get()) {
            err << "quorva: the thesaurus cannot be used: " << TerminalText::Escape(mThesaurusError) << "\n";
            return false;
        }
        // Without frequencies the lists keep their other order; not worth failing for.
        std::string error;
        if (withFrequencies) frequencies.Load(WordFrequencies::DefaultPath(), *dictionary, error);
        return true;
    }

    std::unique_ptr<RhymeDictionary> dictionary;
    Thesaurus thesaurus;
    WordFrequencies frequencies;

private:
    CommandWordLists mPaths;
    bool mFound = false;
    std::string mError;
    std::future<bool> mThesaurusRead;
    std::string mThesaurusError;
};

// JSON text; a word given on the command line may hold bytes that are not UTF-8.
std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

bool AnyKnown(const RelatedWords& related, const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return related.Resolve(w) >= 0; });
}

}  // namespace

std::vector<RelatedWords::Entry> RelatedCommand::Related(const RelatedWords& related, const std::string& word,
                                                         const std::vector<std::string>& theme, size_t limit) {
    if (theme.empty()) return related.Find({word}, limit);
    std::vector<float> scores = related.Scores({word});
    std::vector<float> themeScores = related.Scores(theme);
    std::vector<int> found;
    for (size_t i = 0; i < scores.size(); ++i) {
        if (scores[i] <= 0.0f) continue;
        found.push_back(static_cast<int>(i));
        // The theme reorders the word's own related words; it lifts one by
        // two bands at most, so that a word linked to cup only faintly (be,
        // have) does not pass glass and bowl for being linked to a theme of
        // a whole parody's words.
        scores[i] += std::min(themeScores[i], kMaxThemeLift);
    }
    auto before = [&](int a, int b) {
        return related.Before(a, scores[static_cast<size_t>(a)], b, scores[static_cast<size_t>(b)]);
    };
    size_t kept = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<long>(kept), found.end(), before);
    std::vector<RelatedWords::Entry> entries;
    for (size_t i = 0; i < kept; ++i)
        entries.push_back(related.MakeEntry(found[i], scores[static_cast<size_t>(found[i])]));
    return entries;
}

std::string RelatedCommand::RelatedText(const std::string& word, const std::vector<RelatedWords::Entry>& entries) {
    std::ostringstream text;
    text << "Words related to " << word << ":\n";
    for (const RelatedWords::Entry& e : entries) text << e.word << " " << e.syllables << " " << e.stress << "\n";
    return text.str();
}

std::string RelatedCommand::RelatedJson(const std::string& word, const std::vector<std::string>& theme,
                                        const std::vector<RelatedWords::Entry>& entries) {
    nlohmann::ordered_json result;
    result["word"] = word;
    result["theme"] = theme;
    result["entries"] = nlohmann::ordered_json::array();
    for (const RelatedWords::Entry& e : entries) {
        nlohmann::ordered_json entry;
        entry["word"] = e.word;
        entry["score"] = static_cast<double>(static_cast<int>(e.score * 100.0 + 0.5)) / 100.0;
        entry["syllables"] = e.syllables;
        entry["stress"] = e.stress;
        entry["rank"] = e.rank > 0 ? nlohmann::ordered_json(e.rank) : nlohmann::ordered_json(nullptr);
        entry["ordinary"] = e.ordinary;
        result["entries"].push_back(std::move(entry));
    }
    return Dump(result);
}

std::string RelatedCommand::ThemedText(const std::vector<ThemedRhymes::Entry>& themed) {
    std::ostringstream text;
    text << "On the theme:\n";
    if (themed.empty()) text << "(none)\n";
    for (const ThemedRhymes::Entry& e : themed)
        text << "* " << e.rhyme.name << " " << e.rhyme.syllables << " " << e.rhyme.stress << " ("
             << RhymeFinder::TypeName(e.type) << ")\n";
    return text.str() + "\n";
}

std::string RelatedCommand::ThemedJson(const std::string& rhymesJson, const std::vector<std::string>& theme,
                                       const std::vector<ThemedRhymes::Entry>& themed) {
    nlohmann::ordered_json rhymes = nlohmann::ordered_json::parse(rhymesJson);
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const ThemedRhymes::Entry& e : themed) {
        nlohmann::ordered_json entry;
        entry["word"] = e.rhyme.name;
        entry["syllables"] = e.rhyme.syllables;
        entry["stress"] = e.rhyme.stress;
        entry["rank"] = e.rhyme.rank > 0 ? nlohmann::ordered_json(e.rhyme.rank) : nlohmann::ordered_json(nullptr);
        entry["ordinary"] = e.rhyme.ordinary;
        entry["rhyme"] = RhymeFinder::TypeName(e.type);
        entry["related"] = true;
        entries.push_back(std::move(entry));
    }
    nlohmann::ordered_json section;
    section["type"] = "theme";
    section["entries"] = std::move(entries);
    nlohmann::ordered_json result;
    result["word"] = rhymes["word"];
    result["theme"] = theme;
    result["sections"] = nlohmann::ordered_json::array({section});
    for (auto& s : rhymes["sections"]) result["sections"].push_back(s);
    return Dump(result);
}

// The related words need of the word lists only each thesaurus word's
// syllables, stress and frequency (RelatedFacts): the rhyme dictionary is
// not built, which is most of the process's time.
int RelatedCommand::RunRelated(const std::string& word, const std::string& themeText, bool json, std::ostream& out,
                               std::ostream& err) {
    CommandWordLists paths;
    std::string error;
    if (!CommandWordLists::Find("", paths, error)) {
        err << "quorva: " << TerminalText::Escape(error) << "\n";
        return 1;
    }
    Thesaurus thesaurus;
    std::string thesaurusError;
    std::string folder = paths.rhymes.substr(0, paths.rhymes.rfind('/') + 1);
    std::future<bool> read =
        std::async(std::launch::async, [&] { return thesaurus.Load(folder + "thesaurus.txt", thesaurusError); });
    // The lists' bytes are read meanwhile; without frequencies the words keep their other order.
    MappedFile pronunciations, frequencies, lyricWords;
    std::string unused;
    bool pronounced = pronunciations.Open(paths.rhymes, unused, kMaxListBytes);
    frequencies.Open(WordFrequencies::DefaultPath(), unused, kMaxListBytes);
    lyricWords.Open(WordFrequencies::LyricWordsPath(WordFrequencies::DefaultPath()), unused, kMaxListBytes);
    if (!read.get()) {
        err << "quorva: the thesaurus cannot be used: " << TerminalText::Escape(thesaurusError) << "\n";
        return 1;
    }
    RelatedWords::Facts facts = RelatedFacts::Read(thesaurus, pronounced ? pronunciations.Bytes() : "",
                                                   frequencies.Bytes(), lyricWords.Bytes());
    if (RelatedFacts::Pronounced(facts) == 0) {
        err << "quorva: " << TerminalText::Escape(CommandWordLists::Unloadable(paths)) << "\n";
        return 1;
    }
    RelatedWords related(thesaurus, std::move(facts));
    if (related.Resolve(word) < 0) {
        err << "quorva: no related words found: \"" << TerminalText::Escape(word) << "\" is not in the thesaurus\n";
        return 1;
    }
    std::vector<std::string> theme = RelatedWords::ThemeWords(themeText);
    if (!themeText.empty() && !AnyKnown(related, theme)) {
        err << "quorva: no word of the theme \"" << TerminalText::Escape(Joined(theme)) << "\" is in the thesaurus\n";
        return 1;
    }
    std::vector<RelatedWords::Entry> entries = Related(related, word, theme, kMaxRelated);
    out << (json ? RelatedJson(word, theme, entries) : RelatedText(word, entries));
    return 0;
}

int RelatedCommand::RunThemedRhymes(const std::string& word, const std::string& themeText, bool json, std::ostream& out,
                                    std::ostream& err) {
    Lists lists;
    if (!lists.HasDictionary(err)) return 1;
    Word* entry = lists.dictionary->GetWord(word.c_str());
    if (!entry) {
        err << "quorva: no rhymes found: \"" << TerminalText::Escape(word)
            << "\" is not in the pronouncing dictionary\n";
        return 1;
    }
    if (!lists.Load(err, false)) return 1;
    RhymeService service(*lists.dictionary);
    RelatedWords related(lists.thesaurus, *lists.dictionary, &service.Frequencies());
    std::vector<std::string> theme = RelatedWords::ThemeWords(themeText);
    if (!AnyKnown(related, theme)) {
        err << "quorva: no word of the theme \"" << TerminalText::Escape(Joined(theme)) << "\" is in the thesaurus\n";
        return 1;
    }
    RhymeFinder::Options options;
    std::vector<RhymeFinder::Section> sections = service.Finder().Find(*entry, options);
    std::vector<ThemedRhymes::Entry> themed = ThemedRhymes::Find(related, theme, sections);
    if (json) out << ThemedJson(RhymesCommand::ToJson(word, sections), theme, themed);
    else
        out << "Rhymes for " << word << " on the theme " << Joined(theme) << ":\n"
            << ThemedText(themed) << service.Listing(*entry, "Rhymes for " + word + ":", options, "", nullptr);
    return 0;
}
