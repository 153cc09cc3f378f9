#include "SoundFont.h"
#include "TempFolder.h"
#include "TuneFile.h"
#include "TuneSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

Tune Read(const std::string& name) {
    Tune tune;
    std::string error;
    EXPECT_TRUE(TuneFile::Read("tests/music/tunes/" + name, 1, tune, error)) << error;
    return tune;
}

struct Wav {
    double seconds = 0;
    double rms = 0;  // of the samples, full scale 32768
    int peak = 0;
};

// The length and loudness of a 16-bit PCM WAV file.
Wav Measure(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    Wav wav;
    if (bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
    uint16_t channels = 0;
    uint32_t rate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size;
        memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "fmt ") == 0) {
            memcpy(&channels, bytes.data() + at + 10, 2);
            memcpy(&rate, bytes.data() + at + 12, 4);
        } else if (bytes.compare(at, 4, "data") == 0 && channels && rate) {
            const size_t count = std::min<size_t>(size, bytes.size() - at - 8) / 2;
            double sum = 0;
            for (size_t i = 0; i < count; i++) {
                int16_t sample;
                memcpy(&sample, bytes.data() + at + 8 + i * 2, 2);
                sum += double(sample) * sample;
                wav.peak = std::max(wav.peak, std::abs(int(sample)));
            }
            wav.seconds = double(count) / channels / rate;
            wav.rms = count ? std::sqrt(sum / count) : 0;
            break;
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

TEST(TuneSynthTest, ALineRenderedToAWavFileLastsItsBeatsAndSounds) {
    std::string error;
    const std::string font = SoundFont::Find(error);
    ASSERT_FALSE(font.empty()) << error;
    TuneSynth synth;
    ASSERT_TRUE(synth.Load(font, error)) << error;
    const Tune tune = Read("twinkle.musicxml");
    TempFolder folder;
    // The first line: 8 beats at 100 a minute, 4.8 s, and a second of release.
    for (const auto& [percent, seconds] : {std::pair{100, 5.8}, {50, 10.6}}) {
        const std::string wav = folder / ("line" + std::to_string(percent) + ".wav");
        ASSERT_TRUE(synth.RenderToFile(TuneSynth::Events(tune, 0, 7, percent), wav, error)) << error;
        const Wav measured = Measure(wav);
        EXPECT_NEAR(measured.seconds, seconds, 0.01) << percent;
        EXPECT_GT(measured.peak, 1000) << "silence at " << percent << " %";
        EXPECT_GT(measured.rms, 100) << percent;
    }
}

TEST(TuneSynthTest, TiedNotesSoundAsOneAndTheTempoScalesTheTimes) {
    const Tune tune = Read("amazing-grace.musicxml");
    // "like me" and the tie of "me", at 80 a minute: "me" lasts five beats.
    const std::vector<TuneSynth::Event> events = TuneSynth::Events(tune, 14, 3, 100);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_DOUBLE_EQ(events[0].seconds, 0);
    EXPECT_TRUE(events[2].on);
    EXPECT_NEAR(events[3].seconds - events[2].seconds, 5 * 60.0 / 80, 1e-9);
    EXPECT_FALSE(events[3].on);
    const std::vector<double> slower = TuneSynth::Onsets(tune, 13, 3, 50);
    const std::vector<double> normal = TuneSynth::Onsets(tune, 13, 3, 100);
    ASSERT_EQ(slower.size(), 3u);
    EXPECT_NEAR(slower[1], normal[1] * 2, 1e-9);
    EXPECT_EQ(TuneSynth::Events(tune, 40, 3, 100).size(), 0u);  // past the end
    EXPECT_NEAR(TuneSynth::Onsets(tune, 0, 2, 500)[1], TuneSynth::Onsets(tune, 0, 2, 150)[1], 1e-9);
}

TEST(TuneSynthTest, WithoutASoundDeviceOneSentenceAndNothingHangs) {
    std::string error;
    TuneSynth synth;
    EXPECT_FALSE(synth.Play({}, error));
    EXPECT_EQ(error, "no sound font is loaded");
    EXPECT_FALSE(synth.Load("/nonexistent.sf2", error));
    EXPECT_EQ(error, "the sound font /nonexistent.sf2 could not be loaded");
    ASSERT_TRUE(synth.Load(SoundFont::Find(error), error)) << error;
    if (synth.Play(TuneSynth::Events(Read("row.mid"), 0, 2, 100), error)) {
        synth.Stop();  // a machine with a sound device
    } else {
        EXPECT_EQ(error.rfind("no sound device could be opened", 0), 0u) << error;
    }
}

}  // namespace
