#include "TuneSynth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

struct TuneSynth::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t synthId = -1;
};

namespace {

// FluidSynth writes its warnings on the terminal; the program says what matters itself.
void Quiet() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

// Seconds from beat `from` to beat `to`, through the tune's tempo changes.
double Seconds(const Tune& tune, double from, double to) {
    double seconds = 0;
    double at = from;
    while (at < to - 1e-9) {
        double next = to;
        for (const Tune::TempoChange& change : tune.Tempos())
            if (change.start > at + 1e-9 && change.start < next) next = change.start;
        seconds += (next - at) * 60 / tune.TempoAt(at);
        at = next;
    }
    return seconds;
}

}  // namespace

TuneSynth::TuneSynth() : mpParts(new Parts) {
    Quiet();
    mpParts->settings = new_fluid_settings();
    fluid_settings_setnum(mpParts->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setstr(mpParts->settings, "audio.file.type", "wav");
    fluid_settings_setstr(mpParts->settings, "audio.file.format", "s16");
    fluid_settings_setnum(mpParts->settings, "synth.gain", 0.6);  // one voice: louder than a band's default
    mpParts->synth = new_fluid_synth(mpParts->settings);
}

TuneSynth::~TuneSynth() {
    if (mpParts->sequencer) delete_fluid_sequencer(mpParts->sequencer);
    if (mpParts->driver) delete_fluid_audio_driver(mpParts->driver);
    if (mpParts->synth) delete_fluid_synth(mpParts->synth);
    if (mpParts->settings) delete_fluid_settings(mpParts->settings);
    delete mpParts;
}

bool TuneSynth::Load(const std::string& soundFont, std::string& error) {
    if (!mpParts->synth) {
        error = "the synthesizer could not be started";
        return false;
    }
    const int id = fluid_synth_sfload(mpParts->synth, soundFont.c_str(), 1);
    if (id == FLUID_FAILED) {
        error = "the sound font " + soundFont + " could not be loaded";
        return false;
    }
    fluid_synth_program_change(mpParts->synth, 0, 0);  // a piano
    mSoundFont = id;
    return true;
}

std::vector<TuneSynth::Event> TuneSynth::Events(const Tune& tune, int first, int count, int tempoPercent) {
    std::vector<Event> events;
    const int end = std::min(first + count, static_cast<int>(tune.notes.size()));
    if (first < 0 || first >= end) return events;
    const double scale = 100.0 / std::clamp(tempoPercent, 50, 150);
    const double start = tune.notes[static_cast<size_t>(first)].onset;
    for (int n = first; n < end; n++) {
        const TuneNote& note = tune.notes[static_cast<size_t>(n)];
        const double off = Seconds(tune, start, note.onset + note.length) * scale;
        if (note.tiedOver && n > first && !events.empty()) {
            events.back().seconds = off;  // the tied note sounds on
            continue;
        }
        events.push_back({Seconds(tune, start, note.onset) * scale, note.pitch, true});
        events.push_back({off, note.pitch, false});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : !a.on && b.on;  // an end before a start
    });
    return events;
}

std::vector<double> TuneSynth::Onsets(const Tune& tune, int first, int count, int tempoPercent) {
    std::vector<double> onsets;
    const int end = std::min(first + count, static_cast<int>(tune.notes.size()));
    const double scale = 100.0 / std::clamp(tempoPercent, 50, 150);
    for (int n = std::max(0, first); n < end; n++)
        onsets.push_back(
            Seconds(tune, tune.notes[static_cast<size_t>(first)].onset, tune.notes[static_cast<size_t>(n)].onset) *
            scale);
    return onsets;
}

bool TuneSynth::RenderToFile(const std::vector<Event>& events, const std::string& path, std::string& error) {
    if (!Loaded()) {
        error = "no sound font is loaded";
        return false;
    }
    fluid_settings_setstr(mpParts->settings, "audio.file.name", path.c_str());
    fluid_file_renderer_t* renderer = new_fluid_file_renderer(mpParts->synth);
    if (!renderer) {
        error = "cannot write " + path;
        return false;
    }
    int period = 64;
    fluid_settings_getint(mpParts->settings, "audio.period-size", &period);
    const double last = events.empty() ? 0 : events.back().seconds;
    const long samples = static_cast<long>((last + 1) * kSampleRate);
    size_t next = 0;
    bool written = true;
    for (long sample = 0; sample < samples && written; sample += period) {
        for (; next < events.size() && events[next].seconds * kSampleRate <= sample; next++) {
            if (events[next].on) fluid_synth_noteon(mpParts->synth, 0, events[next].key, 90);
            else fluid_synth_noteoff(mpParts->synth, 0, events[next].key);
        }
        written = fluid_file_renderer_process_block(renderer) == FLUID_OK;
    }
    delete_fluid_file_renderer(renderer);
    fluid_synth_all_sounds_off(mpParts->synth, -1);
    if (!written) error = "cannot write " + path;
    return written;
}

bool TuneSynth::Play(const std::vector<Event>& events, std::string& error) {
    if (!Loaded()) {
        error = "no sound font is loaded";
        return false;
    }
    if (!mpParts->driver) {
        // The desktop's sound server first, then the devices themselves.
        for (const char* driver : {"pulseaudio", "alsa", "sdl2"}) {
            if (fluid_settings_setstr(mpParts->settings, "audio.driver", driver) != FLUID_OK) continue;
            mpParts->driver = new_fluid_audio_driver(mpParts->settings, mpParts->synth);
            if (mpParts->driver) break;
        }
        if (!mpParts->driver) {
            error = "no sound device could be opened (tried PulseAudio, ALSA and SDL)";
            return false;
        }
        mpParts->sequencer = new_fluid_sequencer2(0);
        mpParts->synthId = fluid_sequencer_register_fluidsynth(mpParts->sequencer, mpParts->synth);
    }
    Stop();
    const unsigned int now = fluid_sequencer_get_tick(mpParts->sequencer) + 20;
    fluid_event_t* event = new_fluid_event();
    fluid_event_set_source(event, -1);
    fluid_event_set_dest(event, mpParts->synthId);
    for (const Event& e : events) {
        if (e.on) fluid_event_noteon(event, 0, static_cast<short>(e.key), 90);
        else fluid_event_noteoff(event, 0, static_cast<short>(e.key));
        fluid_sequencer_send_at(mpParts->sequencer, event, now + static_cast<unsigned int>(e.seconds * 1000), 1);
    }
    delete_fluid_event(event);
    return true;
}

void TuneSynth::Stop() {
    if (mpParts->sequencer) fluid_sequencer_remove_events(mpParts->sequencer, -1, -1, -1);
    if (mpParts->synth) fluid_synth_all_notes_off(mpParts->synth, -1);
}
