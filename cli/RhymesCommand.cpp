/*
 * Looks one word up in the rhyme dictionary and prints its rhymes as text or JSON. Run() loads the
 * rhyme list, finds the word's entry and hands it on with one set of options, so both forms are
 * asked for the same rhymes. The text comes from the service's Listing(), the JSON from its
 * Finder() by way of ToJson(). Failures return before anything reaches `out`.
 */
#include "RhymesCommand.h"

#include "CommandWordLists.h"
#include "RhymeDictionary.h"
#include "RhymeListing.h"
#include "RhymeService.h"
#include "TerminalText.h"

#include <nlohmann/json.hpp>

std::string RhymesCommand::ToJson(const std::string& word, const std::vector<RhymeFinder::Section>& sections) {
    // ordered_json prints keys in the order they are set, so "word" stays ahead of "sections";
    // plain json would sort them by name.
    nlohmann::ordered_json result;
    result["word"] = word;
    result["sections"] = nlohmann::ordered_json::array();
    for (const RhymeFinder::Section& section : sections) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const RhymeFinder::Entry& e : section.entries) {
            nlohmann::ordered_json entry;
            entry["word"] = e.name;
            entry["syllables"] = e.syllables;
            entry["stress"] = e.stress;
            // A rank of 0 or less is written as null, a rank of 412 as 412. Both arms are wrapped
            // because the conditional needs one type.
            entry["rank"] = e.rank > 0 ? nlohmann::ordered_json(e.rank) : nlohmann::ordered_json(nullptr);
            entry["ordinary"] = e.ordinary;
            entries.push_back(std::move(entry));
        }
        nlohmann::ordered_json object;
        object["type"] = RhymeFinder::TypeName(section.type);
        // The key is left out when false, so a reader must take its absence as not folded.
        if (section.folded) object["folded"] = true;
        object["entries"] = std::move(entries);
        result["sections"].push_back(std::move(object));
    }
    // Without the replace handler dump() throws on bytes that are not UTF-8.
    return result.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

int RhymesCommand::Run(const std::string& word, bool json, std::ostream& out, std::ostream& err,
                       const std::string& dataFolder, bool strongLanguage) {
    CommandWordLists lists;
    std::string error;
    if (!CommandWordLists::Find(dataFolder, lists, error)) {
        err << "quorva: " << TerminalText::Escape(error) << "\n";
        return 1;
    }
    RhymeDictionary dictionary(lists.rhymes.c_str());
    if (dictionary.mWords.mCount == 0) {
        err << "quorva: " << TerminalText::Escape(CommandWordLists::Unloadable(lists)) << "\n";
        return 1;
    }
    if (CommandWordLists::TellDamage(err, {dictionary.Damage()})) return 1;
    Word* entry = dictionary.GetWord(word.c_str());
    if (!entry) {
        err << "quorva: no rhymes found: \"" << TerminalText::Escape(word)
            << "\" is not in the pronouncing dictionary\n";
        return 1;
    }
    RhymeService service(dictionary);
    RhymeFinder::Options options;
    options.firstScreen = options.longRhymes = true;
    options.strongLanguage = strongLanguage;
    if (json) out << ToJson(word, service.Finder().Find(*entry, options));
    else out << service.Listing(*entry, "Rhymes for " + word + ":", options, "", nullptr);
    return 0;
}
