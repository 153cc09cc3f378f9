// Loading the two word lists, a rhyme lookup and the division of a lyric
// line, on the word lists under data/.
//
//   build/bench/lexicon/lexicon_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// Loading runs in a fresh child process each time, as at program start, so
// that the first touch of the memory the dictionaries take is measured too.
#include "LineAnalyzer.h"
#include "RhymeDictionary.h"
#include "RhymeListing.h"
#include "RhymeService.h"
#include "SyllableDictionary.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kRhymes = std::string(QUORVA_SOURCE_DIR) + "/data/cmudict.0.7a";
const std::string kSyllables = std::string(QUORVA_SOURCE_DIR) + "/data/websters.txt";

long ResidentBytes() {
    long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

double CpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct LoadFigures {
    double seconds;
    double cpuSeconds;
    double heapBytes;      // malloc'ed bytes in use, held by the dictionaries
    double residentBytes;  // growth of the resident set
    double trimmedBytes;   // the same once malloc has returned the freed line buffers
    double entries;
};

LoadFigures LoadInChild() {
    int fds[2];
    LoadFigures figures{};
    if (pipe(fds) != 0) return figures;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
        long residentBefore = ResidentBytes();
        double cpuStart = CpuSeconds();
        auto start = std::chrono::steady_clock::now();
        RhymeDictionary* rhymes = new RhymeDictionary(kRhymes.c_str());
        SyllableDictionary* syllables = new SyllableDictionary(kSyllables.c_str());
        auto end = std::chrono::steady_clock::now();
        LoadFigures f;
        f.cpuSeconds = CpuSeconds() - cpuStart;
        f.seconds = std::chrono::duration<double>(end - start).count();
        f.heapBytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd - heapBefore);
        f.residentBytes = static_cast<double>(ResidentBytes() - residentBefore);
        malloc_trim(0);
        f.trimmedBytes = static_cast<double>(ResidentBytes() - residentBefore);
        f.entries = rhymes->mWords.mCount + syllables->mWords.mCount;
        (void)!write(fds[1], &f, sizeof f);
        _exit(0);
    }
    close(fds[1]);
    (void)!read(fds[0], &figures, sizeof figures);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return figures;
}

void BM_LoadBothDictionaries(benchmark::State& state) {
    LoadFigures f{};
    for (auto _ : state) {
        f = LoadInChild();
        state.SetIterationTime(f.seconds);
    }
    state.counters["child_cpu_ms"] = f.cpuSeconds * 1e3;
    state.counters["malloc_MB"] = f.heapBytes / 1e6;
    state.counters["rss_trimmed_MB"] = f.trimmedBytes / 1e6;
    state.counters["rss_MB"] = f.residentBytes / 1e6;
    state.counters["entries"] = f.entries;
}
BENCHMARK(BM_LoadBothDictionaries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

RhymeDictionary& Rhymes() {
    static RhymeDictionary dict(kRhymes.c_str());
    return dict;
}

SyllableDictionary& Syllables() {
    static SyllableDictionary dict(kSyllables.c_str());
    return dict;
}

const char* const kCommonWords[] = {"love", "day", "heart", "time", "nation"};

void BM_RhymeLookupAndListing(benchmark::State& state) {
    RhymeDictionary& dict = Rhymes();
    const char* word = kCommonWords[state.range(0)];
    int found = 0;
    for (auto _ : state) {
        Word* entry = dict.GetWord(word);
        List<Word*> rhymes;
        dict.GetRhymes(entry, rhymes);
        char header[64];
        snprintf(header, sizeof header, "Rhymes for %s:", word);
        char* text = dict.GetFormattedRhymesListing(rhymes, header);
        benchmark::DoNotOptimize(text);
        found = rhymes.mCount;
        free(text);
    }
    state.SetLabel(word);
    state.counters["rhymes"] = found;
}
BENCHMARK(BM_RhymeLookupAndListing)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The same words ranked and with every near-rhyme section, up to the text
// of the panel (the first lookup, which reads the frequencies, runs before).
void BM_RankedRhymesAndListing(benchmark::State& state) {
    RhymeDictionary& dict = Rhymes();
    static RhymeService service(dict, std::string(QUORVA_SOURCE_DIR) + "/data/wordfreq.txt");
    service.Finder();
    const char* word = kCommonWords[state.range(0)];
    size_t length = 0;
    for (auto _ : state) {
        Word* entry = dict.GetWord(word);
        std::vector<RhymeListing::Mark> marks;
        std::string text = service.Listing(*entry, std::string("Rhymes for ") + word + ":", RhymeFinder::Options(),
                                           RhymeFinder::StressPattern(*entry), &marks);
        benchmark::DoNotOptimize(text.data());
        length = text.size();
    }
    state.SetLabel(word);
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_RankedRhymesAndListing)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Division writes a trace line a word to standard output; it goes to
// /dev/null while the loop runs, so the report stays readable.
class QuietStdout {
public:
    QuietStdout() {
        fflush(stdout);
        mSaved = dup(1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout() {
        fflush(stdout);
        dup2(mSaved, 1);
        close(mSaved);
    }

private:
    int mSaved;
};

const char* const kLines[] = {
    "Is this the real life? Is this just fantasy?",
    "And I will always love you, I will always love you",
    "Hello darkness, my old friend, I've come to talk with you again",
    "Somewhere over the rainbow, bluebirds fly and the dreams that you dare to dream really do come true",
    // Sung forms and words no dictionary lists: elisions, dropped g's,
    // possessives and compounds of listed words.
    "Singin' o'er the hills, y'all, c'mon, ne'er goin' home to James's church",
    "We livestream and doomscroll, facetime the moonwalkers till dawn",
};

// Divides one line as often as the benchmark asks.
void DivideLine(benchmark::State& state, const char* line) {
    SyllableDictionary& dict = Syllables();
    int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
    AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
    int count = 0;
    {
        QuietStdout quiet;
        for (auto _ : state) {
            dict.GetSyllableDivisionsInLine(line, positions, count, accents);
            benchmark::DoNotOptimize(positions);
        }
    }
    state.SetLabel(line);
    state.counters["syllables"] = count;
}

void BM_DivideLine(benchmark::State& state) { DivideLine(state, kLines[state.range(0)]); }
BENCHMARK(BM_DivideLine)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The same lines through the song analysis, with each syllable weighed
// (LineBeat) and without: the difference is what weighing a line costs.
// Single words are remembered after the first pass, as in a song.
void AnalyzeLine(benchmark::State& state, bool weighing) {
    const char* line = kLines[state.range(0)];
    LineAnalyzer analyzer(Syllables(), &Rhymes());
    analyzer.SetWeighing(weighing);
    Syllables().SetTrace(false);
    for (auto _ : state) benchmark::DoNotOptimize(analyzer.Analyze(line));
    state.SetLabel(line);
}

void BM_AnalyzeLine(benchmark::State& state) { AnalyzeLine(state, false); }
BENCHMARK(BM_AnalyzeLine)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
void BM_AnalyzeAndWeighLine(benchmark::State& state) { AnalyzeLine(state, true); }
BENCHMARK(BM_AnalyzeAndWeighLine)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Lines as pasted from the web: curly apostrophes and accented letters,
// folded for the lookups and mapped back to their bytes.
const char* const kUtf8Lines[] = {
    "Is this the real life? Isn\xE2\x80\x99t this just fantasy?",
    "Hello darkness, my old friend, I\xE2\x80\x99ve come to talk with you again",
    "I don\xE2\x80\x99t want a caf\xC3\xA9 au lait, a na\xC3\xAFve jalape\xC3\xB1o in the sun",
};

void BM_DivideLineUtf8(benchmark::State& state) { DivideLine(state, kUtf8Lines[state.range(0)]); }
BENCHMARK(BM_DivideLineUtf8)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
