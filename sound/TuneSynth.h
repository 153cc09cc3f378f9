// TuneSynth: a run of a tune's notes played with FluidSynth, a piano on
// channel 1, at a tempo of 50 to 150 % of the tune's own: rendered to a WAV
// file (RenderToFile, what the tests hear), or to the sound device (Play;
// Stop ends it at once). Loading the sound font takes a moment: the window
// does it on a worker thread at the first Play (Load). FluidSynth's own
// messages are kept off the terminal; each failure is one sentence.
#ifndef QUORVA_TUNESYNTH_H
#define QUORVA_TUNESYNTH_H

#include "Tune.h"

#include <string>
#include <vector>

class TuneSynth {
public:
    struct Event {
        double seconds = 0;  // from the run's start
        int key = 60;
        bool on = true;
    };

    TuneSynth();
    ~TuneSynth();
    TuneSynth(const TuneSynth&) = delete;
    TuneSynth& operator=(const TuneSynth&) = delete;

    // Loads the sound font; safe to call from a worker thread before any
    // other call. False with the reason in `error`.
    bool Load(const std::string& soundFont, std::string& error);
    bool Loaded() const { return mSoundFont >= 0; }

    // The note-on and note-off events of notes [first, first + count),
    // tied notes sounding as one, at `tempoPercent` (clamped to 50-150).
    static std::vector<Event> Events(const Tune& tune, int first, int count, int tempoPercent);
    // When each note starts, in seconds from the run's start: what the
    // window highlights as the notes sound.
    static std::vector<double> Onsets(const Tune& tune, int first, int count, int tempoPercent);

    // Writes the run as a 16-bit WAV file at 44.1 kHz, with a second of the
    // last note's release after it. False with the reason in `error`.
    bool RenderToFile(const std::vector<Event>& events, const std::string& path, std::string& error);

    // Plays the run on the sound device and returns at once; false, with
    // one sentence in `error`, when there is no sound device.
    bool Play(const std::vector<Event>& events, std::string& error);
    void Stop();

    static constexpr double kSampleRate = 44100;

private:
    struct Parts;
    Parts* mpParts;
    int mSoundFont = -1;
};

#endif
