/*
 * Plays a schedule of note events through FluidSynth, with the frame counter mFrame as its clock.
 * Start rewinds that counter and the event cursor mNextEvent; rendering then alternates between
 * SendUntil, which hands over the notes now due, and producing sound, which moves the counter on.
 * SendUntil stops at the first event that is not yet due, so events must be in time order. A sound
 * font is loaded before playing, and Start comes before the first Render of a schedule.
 */
#include "TuneSynth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

std::mutex gLogMutex;
std::string gLastError;

// FluidSynth prints its errors on stderr; a command-line mode must print
// nothing but its output, and the window says what went wrong itself.
void KeepError(int level, const char* message, void*) {
    // Lower levels are graver in FluidSynth, so panics and errors are kept and the rest is
    // dropped.
    if (level <= FLUID_ERR) {
        std::lock_guard<std::mutex> lock(gLogMutex);
        gLastError = message ? message : "";
    }
}

// The log functions belong to the whole process, so one registration serves every synthesizer.
void QuietLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, KeepError, nullptr);
        }
    });
}

}  // namespace

std::string TuneSynth::LastError() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    return gLastError;
}

TuneSynth::TuneSynth(double sampleRate, const std::string& wavFile) : mSampleRate(sampleRate) {
    QuietLog();
    mSettings = new_fluid_settings();
    fluid_settings_setnum(mSettings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(mSettings, "synth.cpu-cores", 1);
    if (!wavFile.empty()) {
        fluid_settings_setstr(mSettings, "audio.file.name", wavFile.c_str());
        fluid_settings_setstr(mSettings, "audio.file.type", "wav");
    }
    mSynth = new_fluid_synth(mSettings);
}

TuneSynth::~TuneSynth() {
    // The synth was built on the settings, so it goes first; it is null when it could not be
    // created.
    if (mSynth) {
        delete_fluid_synth(mSynth);
    }
    delete_fluid_settings(mSettings);
}

std::string TuneSynth::LoadSoundFont(const std::string& path) {
    if (!mSynth) {
        return "Cannot play the tune: the synthesizer could not start (" + LastError() + ").";
    }
    if (fluid_synth_sfload(mSynth, path.c_str(), 1) == FLUID_FAILED) {
        return "Cannot play the tune: the sound font " + path + " could not be read.";
    }
    fluid_synth_program_change(mSynth, 0, kMelodyProgram);
    mLoaded = true;
    return "";
}

void TuneSynth::Start(const PlaySchedule& schedule) {
    Silence();
    mSchedule = schedule;
    mNextEvent = 0;
    mFrame = 0;
}

void TuneSynth::Silence() {
    if (mSynth) {
        fluid_synth_all_sounds_off(mSynth, -1);
    }
}

// Rounded up so that no part of the tail is lost: a 2 second schedule at 44100 gives 2.25 * 44100
// = 99225 frames.
int64_t TuneSynth::EndFrame() const {
    return static_cast<int64_t>(std::ceil((mSchedule.Seconds() + kTailSeconds) * mSampleRate));
}

void TuneSynth::SendUntil(int64_t frame) {
    const auto& events = mSchedule.Events();
    for (; mNextEvent < events.size(); ++mNextEvent) {
        const PlayEvent& event = events[mNextEvent];
        // The bound is exclusive: an event at 0.5 s and 44100 falls on frame 22050, so
        // SendUntil(22050) leaves it and SendUntil(22051) sends it.
        if (static_cast<int64_t>(std::llround(event.seconds * mSampleRate)) >= frame) {
            break;
        }
        if (event.on) {
            fluid_synth_noteon(mSynth, 0, event.pitch, 100);
        } else {
            fluid_synth_noteoff(mSynth, 0, event.pitch);
        }
    }
}

bool TuneSynth::Render(int frames, float* left, float* right) {
    // fluid_synth_process adds to what the buffers hold, so they must start at zero.
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
    const auto& events = mSchedule.Events();
    int done = 0;
    while (done < frames) {
        SendUntil(mFrame + 1);  // the notes due now
        int chunk = frames - done;
        if (mNextEvent < events.size()) {
            int64_t next = std::llround(events[mNextEvent].seconds * mSampleRate);
            // Ends the chunk at the next event, so notes start on their exact frame: at frame 1000
            // with 512 frames left and an event at 1100, it renders 100, sends the note, then
            // renders on. The lower bound of 1 keeps the loop moving.
            chunk = static_cast<int>(std::clamp<int64_t>(next - mFrame, 1, chunk));
        }
        float* out[2] = {left + done, right + done};
        fluid_synth_process(mSynth, chunk, 2, out, 2, out);  // effects mixed into the same channels
        done += chunk;
        mFrame += chunk;
    }
    return mFrame < EndFrame();
}

std::string TuneSynth::RenderToFile(const PlaySchedule& schedule) {
    if (!mLoaded) {
        return "Cannot render the tune: no sound font loaded.";
    }
    Start(schedule);
    fluid_file_renderer_t* renderer = new_fluid_file_renderer(mSynth);
    if (!renderer) {
        return "Cannot write the tune's sound: " + LastError();
    }
    int period = 64;
    fluid_settings_getint(mSettings, "audio.period-size", &period);
    int64_t end = EndFrame();
    bool written = true;
    while (mFrame < end && written) {
        // The renderer writes one period at a time, so notes here start at the beginning of the
        // block they fall in, not on their exact frame as in Render.
        SendUntil(mFrame + period);
        written = fluid_file_renderer_process_block(renderer) == FLUID_OK;
        mFrame += period;
    }
    delete_fluid_file_renderer(renderer);
    return written ? "" : "Cannot write the tune's sound: " + LastError();
}
