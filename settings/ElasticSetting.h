// ElasticSetting: the "Elastic syllables" setting (settings.json, key
// "elasticSyllables", on by default). Off, every word counts one way and
// lines fit only with equal counts, as before elastic words.
#ifndef QUORVA_ELASTICSETTING_H
#define QUORVA_ELASTICSETTING_H

class AppSettings;

class ElasticSetting {
public:
    static constexpr bool kDefault = true;

    static bool Get(const AppSettings& settings);
    // Reads settings.json (its default place); a missing or damaged file
    // gives the default.
    static bool Read();
};

#endif
