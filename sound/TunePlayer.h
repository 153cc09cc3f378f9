// TunePlayer: plays a span of a Tune aloud ("Play Line", "Play from Here")
// and tells, as it plays, which note is sounding, so that the window can
// highlight each syllable as it is sung.
//
// Everything slow happens on the player's own worker thread: the sound
// font is loaded at the first Play, the sound device opened at each. Play
// and Stop return at once; Stop silences the very next buffer. The window
// polls Progress() when the listener (called on the worker or the sound
// device's thread) wakes it. With no sound font or no sound device the
// progress is Failed with one message, and nothing waits.
#ifndef QUORVA_TUNE_PLAYER_H
#define QUORVA_TUNE_PLAYER_H

#include "AudioOutput.h"
#include "PlaySchedule.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TuneSynth;

enum class PlayState { Idle, Loading, Playing, Failed };

struct PlayProgress {
    PlayState state = PlayState::Idle;
    int note = -1;        // index in the tune of the note sounding, -1 in a rest
    std::string message;  // why it failed
};

class TunePlayer {
public:
    struct Options {
        std::vector<std::string> soundFonts;  // empty: the system's (SystemSoundFonts)
        std::unique_ptr<AudioOutput> output;  // null: the sound device
        double sampleRate = 44100;
    };
    TunePlayer();
    explicit TunePlayer(Options options);
    ~TunePlayer();
    TunePlayer(const TunePlayer&) = delete;
    TunePlayer& operator=(const TunePlayer&) = delete;

    // Plays notes [firstNote, endNote) of `tune` (copied: the tune may
    // change while it plays) at `tempoPercent` (50..150), stopping what
    // plays.
    void Play(const Tune& tune, int firstNote, int endNote, int tempoPercent);
    void Stop();
    PlayProgress Progress() const;
    // Called, on another thread, whenever Progress() changes.
    void SetListener(std::function<void()> listener);

private:
    struct Request {
        PlaySchedule schedule;
        unsigned generation = 0;
    };
    void Run();
    bool LoadSynth();
    void PlayOne(const Request& request);
    void RenderInto(unsigned generation, int frames, float* left, float* right);
    void SetProgress(PlayState state, int note, const std::string& message = "");
    void Notify();

    Options mOptions;
    std::unique_ptr<TuneSynth> mSynth;  // touched by the worker, and by the output while it plays
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::optional<Request> mPending;
    bool mQuit = false;
    bool mFinished = false;                // the playing span is over
    std::atomic<unsigned> mGeneration{0};  // each Play and Stop ends what played before
    std::atomic<int> mNote{-1};
    PlayProgress mProgress;
    std::function<void()> mListener;
    std::thread mWorker;
};

#endif
