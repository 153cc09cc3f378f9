/*
 * Renders tunes to WAV files with TuneSynth and judges the sound by reading the files back. Render
 * writes a whole tune, ReadWav parses the result, and Wav measures its length and its loudness in
 * a window of time. A file is expected to last as long as the notes plus TuneSynth::kTailSeconds,
 * give or take one block of the renderer.
 */
#include "SoundTestTunes.h"
#include "TempFolder.h"
#include "TuneSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr double kRate = 22050;  // enough to tell sound from silence, and quick

struct Wav {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
    double Seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
    // Root mean square over all channels, as a fraction of full scale. The bounds are cut to whole
    // frames before the channels are multiplied in, so a window starts on a frame: 0.125 s at
    // 22050 is 2756 frames, 5512 stereo samples. An end past the samples is cut, and an empty
    // window gives 0.
    double Rms(double from, double to) const {
        size_t a = size_t(from * rate) * channels, b = std::min(samples.size(), size_t(to * rate) * channels);
        double sum = 0;
        for (size_t i = a; i < b; ++i) {
            sum += double(samples[i]) * samples[i];
        }
        return b > a ? std::sqrt(sum / double(b - a)) / 32768 : 0;
    }
};

// A 16-bit PCM WAV file's format and samples.
Wav ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](size_t at) {
        uint16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    // A file that is no WAV comes back with 0 channels, for which Seconds gives 0 instead of
    // dividing by it.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return wav;
    }
    // Each chunk is a four-byte name, a four-byte size and the content, so offsets into "fmt "
    // count from 8: channels at 8 + 2, rate at 8 + 4, bits per sample at 8 + 14.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        // A size that runs past the end of the file is cut to what is there, so the copy below
        // stays inside the bytes.
        size_t size = std::min<size_t>(u32(at + 4), bytes.size() - at - 8);
        if (id == "fmt " && size >= 16 && u16(at + 22) == 16) {
            wav.channels = u16(at + 10);
            wav.rate = int(u32(at + 12));
        } else if (id == "data") {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), bytes.data() + at + 8, wav.samples.size() * 2);
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1.
        at += 8 + size + (size & 1);
    }
    return wav;
}

Wav Render(const Tune& tune, int percent, const std::string& path) {
    TuneSynth synth(kRate, path);
    EXPECT_EQ(synth.LoadSoundFont(kTestSoundFont), "");
    EXPECT_EQ(synth.RenderToFile(PlaySchedule(tune, 0, int(tune.notes.size()), percent)), "");
    // The synth still exists here, so the file has to be complete when RenderToFile returns, not
    // when the synth goes.
    return ReadWav(path);
}

TEST(TuneSynthTest, TheWavLastsAsLongAsTheNotesAtTheTempo) {
    TempFolder folder;
    // A line of four beats at 240 a minute with a held last note: 1 s.
    Tune tune = MakeTune({{0.5, 67}, {0.5, 67}, {1, 69}, {2, 67}}, 240);
    double margin = 64 / kRate + 0.005;  // a block of the renderer
    Wav atPace = Render(tune, 100, (folder / "line.wav"));
    ASSERT_EQ(atPace.channels, 2);
    EXPECT_EQ(atPace.rate, int(kRate));
    EXPECT_NEAR(atPace.Seconds(), 1 + TuneSynth::kTailSeconds, margin);
    // Sound all through the notes, each one of them.
    for (double at = 0; at < 1; at += 0.125) {
        EXPECT_GT(atPace.Rms(at, at + 0.125), 0.005) << "at " << at << " s";
    }

    Wav slow = Render(tune, 50, (folder / "slow.wav"));
    // The tail is not stretched by the factor, so it is taken off both lengths before they are
    // compared.
    EXPECT_NEAR(slow.Seconds() - TuneSynth::kTailSeconds, 2 * (atPace.Seconds() - TuneSynth::kTailSeconds), 2 * margin);
    EXPECT_GT(slow.Rms(1.75, 2), 0.005);  // the held note sounds to its end
}

TEST(TuneSynthTest, ARestIsSilentAndNoNotesAreOnlyTheTail) {
    TempFolder folder;
    Tune tune = MakeTune({{1, 60}, {1, 62}});
    tune.notes[1].onset = 3;  // two beats' rest: from 0.5 s to 1.5 s
    Wav wav = Render(tune, 100, (folder / "rest.wav"));
    EXPECT_NEAR(wav.Seconds(), 2 + TuneSynth::kTailSeconds, 64 / kRate + 0.005);
    // The window opens 0.6 s after the first note ends, leaving its release time to fade.
    EXPECT_LT(wav.Rms(1.1, 1.45), 0.001);  // after the release of the first note
    EXPECT_GT(wav.Rms(1.55, 1.95), 0.005);

    Wav none = Render(Tune(), 100, (folder / "none.wav"));
    EXPECT_NEAR(none.Seconds(), TuneSynth::kTailSeconds, 64 / kRate + 0.005);
    EXPECT_LT(none.Rms(0, 1), 0.0001);
}

TEST(TuneSynthTest, AMissingOrDamagedSoundFontIsSaid) {
    TempFolder folder;
    folder.Put("bad.sf2", "RIFF not really");
    // One path leads to no file, the other to a file that is no sound font; both give the same
    // message.
    for (const std::string& path : {(folder / "none.sf2"), (folder / "bad.sf2")}) {
        TuneSynth synth(kRate);
        std::string message = synth.LoadSoundFont(path);
        EXPECT_EQ(message, "Cannot play the tune: the sound font " + path + " could not be read.");
        EXPECT_FALSE(synth.Loaded());
    }
}

}  // namespace
