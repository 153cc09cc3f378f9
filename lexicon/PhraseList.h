// PhraseList: phrases a rhyme list offers, read from data/phrases.txt
// (tools/gen_phrases.py): WordNet's multi-word lemmas (spare tire, on fire)
// and mosaics of a verb and its object pronoun sung weak (buy her, tell
// her, know it), made of ordinary words only, each under the phones it
// rhymes on and in the order a list shows them (the common first). Lines:
// "key<TAB>rank<TAB>phrase", key the phones from the rhyming vowel without
// stress digits, an unstressed AH or IH written AH.
#ifndef QUORVA_PHRASELIST_H
#define QUORVA_PHRASELIST_H

#include <string>
#include <string_view>
#include <vector>

class Word;

class PhraseList {
public:
    // data/phrases.txt beside the frequency list at `frequencyPath`.
    static std::string PathBeside(const std::string& frequencyPath);

    // Reads the file; false with the reason when it cannot be read.
    bool Load(const std::string& path, std::string& error);
    bool IsLoaded() const { return mLoaded; }

    // The key of `word`'s rhyming tail, from its main stress.
    static std::string KeyOf(const Word& word);

    // Up to `limit` phrases that rhyme on `key`, in the list's order,
    // leaving out those that end in `word` itself (cup: coffee cup).
    std::vector<std::string_view> Find(const std::string& key, std::string_view word, size_t limit) const;

private:
    std::string mText;  // the file, with a line end before its first line
    bool mLoaded = false;
};

#endif
