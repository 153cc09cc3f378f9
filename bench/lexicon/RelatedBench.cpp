// Loading the thesaurus, what --related reads of the other lists, the related words of one word, and the rhymes of a
// word ranked by a theme of three words, on the word lists under data/.
//
//   build/bench/lexicon/related_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "RelatedFacts.h"
#include "RelatedWords.h"
#include "RhymeDictionary.h"
#include "RhymeService.h"
#include "Thesaurus.h"
#include "ThemedRhymes.h"
#include "WholeFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kData = std::string(QUORVA_SOURCE_DIR) + "/data/";

struct Lists {
    RhymeDictionary dictionary{(kData + "cmudict.0.7a").c_str()};
    Thesaurus thesaurus;
    RhymeService service{dictionary, kData + "wordfreq.txt"};
    RelatedWords* related = nullptr;

    Lists() {
        std::string error;
        if (!thesaurus.Load(kData + "thesaurus.txt", error)) std::abort();
        related = new RelatedWords(thesaurus, dictionary, &service.Frequencies());
    }
};

Lists& Shared() {
    static Lists lists;
    return lists;
}

void BM_LoadThesaurus(benchmark::State& state) {
    for (auto _ : state) {
        Thesaurus thesaurus;
        std::string error;
        benchmark::DoNotOptimize(thesaurus.Load(kData + "thesaurus.txt", error));
    }
}
BENCHMARK(BM_LoadThesaurus)->Unit(benchmark::kMillisecond)->Iterations(10);

// What --related reads of the word lists beside the thesaurus: each
// thesaurus word's syllables, stress and frequency from the lists' text.
void BM_RelatedFacts(benchmark::State& state) {
    Lists& lists = Shared();
    std::string pronunciations, frequencies, error;
    if (!WholeFile::Read(kData + "cmudict.0.7a", pronunciations, error) ||
        !WholeFile::Read(kData + "wordfreq.txt", frequencies, error))
        std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(RelatedFacts::Read(lists.thesaurus, pronunciations, frequencies));
}
BENCHMARK(BM_RelatedFacts)->Unit(benchmark::kMillisecond);

const char* const kWords[] = {"coffee", "love", "star", "ocean", "cups"};

void BM_RelatedWords(benchmark::State& state) {
    Lists& lists = Shared();
    std::vector<std::string> theme = {kWords[state.range(0)]};
    for (auto _ : state) benchmark::DoNotOptimize(lists.related->Find(theme, 100));
    state.SetLabel(theme[0]);
}
BENCHMARK(BM_RelatedWords)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_ThemedRhymes(benchmark::State& state) {
    Lists& lists = Shared();
    Word* word = lists.dictionary.GetWord("star");
    std::vector<std::string> theme = {"coffee", "cup", "morning"};
    RhymeFinder::Options options;
    for (auto _ : state) {
        std::vector<RhymeFinder::Section> sections = lists.service.Finder().Find(*word, options);
        benchmark::DoNotOptimize(ThemedRhymes::Find(*lists.related, theme, sections));
    }
}
BENCHMARK(BM_ThemedRhymes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
