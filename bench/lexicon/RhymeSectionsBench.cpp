// The rhyme panel's listing with every section, multisyllabic and phrase
// rhymes included, for each of the 1,000 most frequent words of
// data/wordfreq.txt: the median and the slowest time a word, up to the text
// of the panel. The finder is made (and the frequencies read) beforehand.
#include "RhymeDictionary.h"
#include "RhymeListing.h"
#include "RhymeService.h"
#include "WordFrequencies.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

const std::string kData = std::string(QUORVA_SOURCE_DIR) + "/data";

void BM_RhymeSectionsOfCommonWords(benchmark::State& state) {
    static RhymeDictionary dict((kData + "/cmudict.0.7a").c_str());
    static RhymeService service(dict, kData + "/wordfreq.txt");
    service.Finder();
    static const std::vector<std::string> words = WordFrequencies::MostCommon(kData + "/wordfreq.txt", 1000);
    RhymeFinder::Options options;
    options.firstScreen = options.longRhymes = true;
    std::vector<double> times;
    std::string slowest;
    for (auto _ : state) {
        times.clear();
        double worst = 0;
        for (const std::string& word : words) {
            Word* entry = dict.GetWord(word.c_str());
            if (!entry) continue;
            const auto start = std::chrono::steady_clock::now();
            std::vector<RhymeListing::Mark> marks;
            std::string text = service.Listing(*entry, "Rhymes for " + word + ":", options,
                                               RhymeFinder::StressPattern(*entry), &marks);
            benchmark::DoNotOptimize(text.data());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            times.push_back(ms);
            if (ms > worst) worst = ms, slowest = word;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["worst_ms"] = times.empty() ? 0 : times.back();
    state.SetLabel("slowest: " + slowest);
}
BENCHMARK(BM_RhymeSectionsOfCommonWords)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
