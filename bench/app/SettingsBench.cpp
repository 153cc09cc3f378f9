// Cost of the settings file at start and exit: loading and saving
// settings.json holding many keys (a damaged or hostile file; the program's
// own settings are a few), from a thousand keys to about 50 MB. The time
// must grow no faster than the file. No display needed:
//   build/bench/app/settings_bench
#include "AppSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file of `keys` integer settings, written as the program writes.
std::string BigSettingsFile(long keys) {
    char pattern[] = "/tmp/quorva-settings-bench-XXXXXX";
    if (!mkdtemp(pattern)) return "";
    const std::string path = std::string(pattern) + "/settings.json";
    FILE* f = fopen(path.c_str(), "w");
    fputs("{", f);
    for (long i = 0; i < keys; i++) fprintf(f, "%s\n  \"setting number %09ld\": %ld", i ? "," : "", i, i);
    fputs("\n}\n", f);
    fclose(f);
    return path;
}

void LoadAndSave(benchmark::State& state) {
    const std::string path = BigSettingsFile(state.range(0));
    struct stat st;
    double megabytes = stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) / 1e6 : 0;
    for (auto _ : state) {
        AppSettings settings(path);
        std::string error;
        if (!settings.Load(error) || !settings.Save(error)) state.SkipWithError(error.c_str());
    }
    state.counters["file_MB"] = megabytes;
    unlink(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
}
BENCHMARK(LoadAndSave)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(1400000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
