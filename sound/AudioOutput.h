// AudioOutput: where a TunePlayer's sound goes. The sound device, through
// FluidSynth's audio drivers (DeviceOutput), or a thread that renders as
// fast as it can and drops the sound (UnpacedOutput: tests and benchmarks
// that need no sound device).
#ifndef QUORVA_AUDIO_OUTPUT_H
#define QUORVA_AUDIO_OUTPUT_H

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class AudioOutput {
public:
    // Fills `frames` frames of both channels; called on the output's thread.
    using Source = std::function<void(int frames, float* left, float* right)>;
    virtual ~AudioOutput() = default;
    // Starts pulling sound from `source`: "" when started, else a message.
    virtual std::string Open(double sampleRate, Source source) = 0;
    // Stops pulling; `source` is not called after it returns.
    virtual void Close() = 0;
};

class DeviceOutput : public AudioOutput {
public:
    // The drivers tried in order, each with FluidSynth's settings given
    // (say "audio.alsa.device"). None of them waits on a timeout when its
    // device is missing; JACK is left out, as it may try to start a server.
    struct Settings {
        std::vector<std::string> drivers{"pulseaudio", "alsa", "oss"};
        std::vector<std::pair<std::string, std::string>> strings;
    };
    DeviceOutput() = default;
    explicit DeviceOutput(Settings settings) : mConfig(std::move(settings)) {}
    ~DeviceOutput() override { Close(); }
    std::string Open(double sampleRate, Source source) override;
    void Close() override;

private:
    static int Callback(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);
    Settings mConfig;
    Source mSource;
    void* mSettings = nullptr;  // fluid_settings_t
    void* mDriver = nullptr;    // fluid_audio_driver_t
};

class UnpacedOutput : public AudioOutput {
public:
    explicit UnpacedOutput(int blockFrames = 512) : mBlock(blockFrames) {}
    ~UnpacedOutput() override { Close(); }
    std::string Open(double sampleRate, Source source) override;
    void Close() override;

private:
    int mBlock;
    std::atomic<bool> mRunning{false};
    std::thread mThread;
};

#endif
