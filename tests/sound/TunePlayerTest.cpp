#include "SoundFont.h"
#include "SoundTestTunes.h"
#include "TunePlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// A player whose sound goes nowhere, as fast as it renders, or to a sound
// device that cannot be opened; its listener records the notes it reports.
class PlayerFixture {
public:
    explicit PlayerFixture(TunePlayer::Options options) : mPlayer(std::move(options)) {
        mPlayer.SetListener([this] {
            PlayProgress progress = mPlayer.Progress();
            std::lock_guard<std::mutex> lock(mMutex);
            mPlayed = mPlayed || progress.state == PlayState::Playing;
            if (progress.state == PlayState::Playing && progress.note >= 0 &&
                (mNotes.empty() || mNotes.back() != progress.note)) {
                mNotes.push_back(progress.note);
            }
            mChanged.notify_all();
        });
    }
    static TunePlayer::Options Unpaced(std::vector<std::string> fonts = {kTestSoundFont}) {
        TunePlayer::Options options;
        options.soundFonts = std::move(fonts);
        options.output = std::make_unique<UnpacedOutput>();
        options.sampleRate = 22050;
        return options;
    }
    TunePlayer& Player() { return mPlayer; }
    // Waits (a few seconds at most, should it hang) for the state.
    PlayProgress WaitFor(PlayState state) {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait_for(lock, std::chrono::seconds(5), [&] { return mPlayer.Progress().state == state; });
        return mPlayer.Progress();
    }
    // Plays the span and waits for its end: rendered unpaced, a span may
    // be over before a waiter would see it playing.
    PlayProgress PlayThrough(const Tune& tune, int first, int end, int percent) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mPlayed = false;
        }
        mPlayer.Play(tune, first, end, percent);
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait_for(lock, std::chrono::seconds(5),
                          [&] { return mPlayed && mPlayer.Progress().state != PlayState::Playing; });
        return mPlayer.Progress();
    }
    std::vector<int> Notes() {
        std::lock_guard<std::mutex> lock(mMutex);
        return mNotes;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<int> mNotes;
    bool mPlayed = false;
    TunePlayer mPlayer;  // last: its threads stop before the rest goes
};

TEST(TunePlayerTest, ItReportsEachNoteOfTheSpanAsItSounds) {
    PlayerFixture fixture(PlayerFixture::Unpaced());
    Tune tune = MakeTune({{1, 60}, {1, 62}, {1, 64}, {1, 65}, {1, 67}}, 240);
    tune.notes[3].onset = 3.5;  // a rest before it: nothing sounds there
    PlayProgress end = fixture.PlayThrough(tune, 1, 4, 150);
    EXPECT_EQ(end.state, PlayState::Idle);
    EXPECT_EQ(end.message, "");
    EXPECT_EQ(end.note, -1);
    EXPECT_EQ(fixture.Notes(), (std::vector<int>{1, 2, 3}));

    fixture.PlayThrough(tune, 3, 5, 100);                        // the sound font is loaded once
    EXPECT_EQ(fixture.Notes(), (std::vector<int>{1, 2, 3, 4}));  // 3 again, but not twice in a row
}

TEST(TunePlayerTest, StopEndsThePlayingAtOnce) {
    PlayerFixture fixture(PlayerFixture::Unpaced());
    // A minute of notes: rendered unpaced it lasts far longer than the test.
    Tune tune = MakeTune({{60, 60}, {60, 62}}, 60);
    fixture.Player().Play(tune, 0, 2, 50);
    fixture.WaitFor(PlayState::Playing);
    fixture.Player().Stop();
    EXPECT_EQ(fixture.Player().Progress().state, PlayState::Idle);
    EXPECT_EQ(fixture.Player().Progress().note, -1);
}

TEST(TunePlayerTest, NoSoundFontOrNoSoundDeviceIsOneMessage) {
    PlayerFixture noFont(PlayerFixture::Unpaced({"/nonexistent/FluidR3_GM.sf2"}));
    noFont.Player().Play(MakeTune({{1, 60}}), 0, 1, 100);
    EXPECT_EQ(noFont.WaitFor(PlayState::Failed).message, NoSoundFontMessage());

    // Drivers whose devices are not there: each fails at once, none waits.
    DeviceOutput::Settings missing;
    missing.drivers = {"oss", "alsa", "no-such-driver"};
    missing.strings = {{"audio.oss.device", "/nonexistent/dsp"}, {"audio.alsa.device", "quorva_no_such_device"}};
    TunePlayer::Options options = PlayerFixture::Unpaced();
    options.output = std::make_unique<DeviceOutput>(missing);
    PlayerFixture noDevice(std::move(options));
    noDevice.Player().Play(MakeTune({{1, 60}}), 0, 1, 100);
    std::string message = noDevice.WaitFor(PlayState::Failed).message;
    EXPECT_EQ(message, "Cannot play the tune: no sound device could be opened (tried oss, alsa, no-such-driver).");
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

}  // namespace
