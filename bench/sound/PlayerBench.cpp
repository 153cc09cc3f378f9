// Speed of "Play Line": the time from Play to the first buffer of sound
// rendered, with the sound font loaded by an earlier Play (the goal is
// 100 ms), through the sound device when one opens, through ALSA's null
// device (a real driver and its thread, without a card) and through an
// output that takes the buffers as fast as they come (the player's share);
// and loading each system sound font, which the first Play does once on
// the player's worker thread.
#include "SoundFont.h"
#include "TunePlayer.h"
#include "TuneSynth.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Twinkle's first line: seven notes, the last one held.
Tune FirstLine() {
    Tune tune;
    tune.SetTempo(0, 100);
    int pitches[] = {60, 60, 67, 67, 69, 69, 67};
    for (int i = 0; i < 7; ++i) {
        TuneNote note;
        note.onset = i;
        note.length = i == 6 ? 2 : 1;
        note.pitch = pitches[i];
        tune.notes.push_back(note);
    }
    return tune;
}

// Waits for the player to report its first note, or to fail.
class FirstSound {
public:
    explicit FirstSound(TunePlayer& player) : mPlayer(player) {
        player.SetListener([this] {
            PlayProgress progress = mPlayer.Progress();
            std::lock_guard<std::mutex> lock(mMutex);
            mSounded = mSounded || progress.note >= 0;  // an unpaced span may be over before the waiter looks
            mChanged.notify_all();
        });
    }
    // Until the player is idle (or failed), or sounds its first note.
    PlayProgress WaitIdle() {
        return Wait([](const PlayProgress& progress) { return progress.state != PlayState::Playing; });
    }
    PlayProgress WaitNote() {
        return Wait([this](const PlayProgress& progress) { return progress.state == PlayState::Failed || mSounded; });
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(mMutex);
        mSounded = false;
    }

private:
    template <typename Done>
    PlayProgress Wait(Done done) {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return done(mPlayer.Progress()); });
        return mPlayer.Progress();
    }

    TunePlayer& mPlayer;
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mSounded = false;
};

enum class Output { Device, AlsaNull, Unpaced };

void PlayToFirstBuffer(benchmark::State& state, Output output) {
    TunePlayer::Options options;
    if (output == Output::Unpaced) {
        options.output = std::make_unique<UnpacedOutput>(64);
    } else if (output == Output::AlsaNull) {
        DeviceOutput::Settings alsaNull;  // ALSA's null device: a real driver and its thread, no sound card
        alsaNull.drivers = {"alsa"};
        alsaNull.strings = {{"audio.alsa.device", "null"}};
        options.output = std::make_unique<DeviceOutput>(alsaNull);
    }
    TunePlayer player(std::move(options));
    FirstSound sound(player);
    Tune tune = FirstLine();
    player.Play(tune, 0, 7, 100);  // loads the sound font
    PlayProgress progress = sound.WaitNote();
    if (progress.state == PlayState::Failed) {
        state.SkipWithError(progress.message.c_str());
        return;
    }
    for (auto _ : state) {
        player.Stop();
        sound.WaitIdle();
        sound.Reset();
        auto start = std::chrono::steady_clock::now();
        player.Play(tune, 0, 7, 100);
        sound.WaitNote();  // the first note starts with the span: the first buffer reports it
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    player.Stop();
}

void LoadSoundFont(benchmark::State& state, const std::string& path) {
    if (FindSoundFont({path}).empty()) {
        state.SkipWithError(("not installed: " + path).c_str());
        return;
    }
    for (auto _ : state) {
        TuneSynth synth;
        std::string failure = synth.LoadSoundFont(path);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
}

}  // namespace

BENCHMARK_CAPTURE(PlayToFirstBuffer, sound_device, Output::Device)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayToFirstBuffer, alsa_null, Output::AlsaNull)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayToFirstBuffer, unpaced, Output::Unpaced)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSoundFont, TimGM6mb, std::string("/usr/share/sounds/sf2/TimGM6mb.sf2"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSoundFont, FluidR3_GM, std::string("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
