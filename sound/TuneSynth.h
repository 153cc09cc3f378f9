// TuneSynth: a FluidSynth synthesizer with a sound font, playing a
// PlaySchedule: it sends each note as its time comes while it renders
// the sound, block by block, into the sound device's buffers (Render) or
// into a WAV file (RenderToFile, for tests and for checking by ear).
//
// Not thread-safe: one thread at a time renders (the sound device's own,
// while a TunePlayer plays).
#ifndef QUORVA_TUNE_SYNTH_H
#define QUORVA_TUNE_SYNTH_H

#include "PlaySchedule.h"

#include <cstdint>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

class TuneSynth {
public:
    // The sound after the last note-off: the release of the last note.
    static constexpr double kTailSeconds = 0.25;
    // The melody's instrument, General MIDI program 74 (flute): a held
    // note sounds as long as it is held, as a sung one does.
    static constexpr int kMelodyProgram = 73;

    // `wavFile`, when given, is where RenderToFile writes.
    explicit TuneSynth(double sampleRate = 44100, const std::string& wavFile = "");
    ~TuneSynth();
    TuneSynth(const TuneSynth&) = delete;
    TuneSynth& operator=(const TuneSynth&) = delete;

    // "" once loaded, else a message for the user.
    std::string LoadSoundFont(const std::string& path);
    bool Loaded() const { return mLoaded; }
    double SampleRate() const { return mSampleRate; }

    // Starts `schedule` from its beginning, silencing what sounded.
    void Start(const PlaySchedule& schedule);
    // Renders `frames` frames into the two channels, overwriting them, and
    // sends the notes due in them. False once the schedule and its tail
    // are over (the frames are rendered all the same).
    bool Render(int frames, float* left, float* right);
    // Frames rendered since Start, and the note sounding at that point.
    int64_t Position() const { return mFrame; }
    int NoteAtPosition() const { return mSchedule.NoteAt(mFrame / mSampleRate); }
    void Silence();

    // Renders the whole schedule and its tail into the WAV file given to
    // the constructor; "" when written, else a message.
    std::string RenderToFile(const PlaySchedule& schedule);

    // FluidSynth's last error, kept instead of printed.
    static std::string LastError();

private:
    void SendUntil(int64_t frame);
    int64_t EndFrame() const;

    double mSampleRate;
    _fluid_hashtable_t* mSettings = nullptr;
    _fluid_synth_t* mSynth = nullptr;
    bool mLoaded = false;
    PlaySchedule mSchedule;
    size_t mNextEvent = 0;
    int64_t mFrame = 0;
};

#endif
