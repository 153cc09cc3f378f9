/*
 * Builds small MIDI files in memory, byte by byte, and hands them to MidiReader::Read, which
 * either fills a Tune or gives an error text. B turns numbers into bytes, and Midi wraps finished
 * tracks in the file and chunk headers. Unless a case says otherwise a beat is 96 ticks, so a
 * delta of 0x60 is one beat and 0x30 half a beat.
 */
#include "MidiReader.h"

#include <gtest/gtest.h>

namespace {

// A MIDI file of one format, division and tracks, each track's bytes given
// without its chunk header.
std::string Midi(std::initializer_list<std::string> tracks, int format = 1, int division = 96) {
    // MIDI stores its numbers with the high byte first, whatever the machine's own order.
    auto be16 = [](int v) { return std::string{char(v >> 8 & 0xff), char(v & 0xff)}; };
    auto be32 = [&](size_t v) { return be16(int(v >> 16)) + be16(int(v & 0xffff)); };
    // The header's length of 6 covers the three 16-bit fields after it: format, number of tracks
    // and division.
    std::string bytes = "MThd" + be32(6) + be16(format) + be16(int(tracks.size())) + be16(division);
    // The length is taken from the track itself, so it always agrees with the bytes. A case that
    // needs a wrong length has to cut the finished file.
    for (const std::string& t : tracks) bytes += "MTrk" + be32(t.size()) + t;
    return bytes;
}

// Appending byte by byte keeps the zeros, at which a string made from a C literal would stop.
std::string B(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(v);
    return s;
}

// Delta 0, then the end-of-track meta event with no data. It has to stand before kOneNote, which
// appends it: objects in one file are initialized in order.
const std::string kEnd = B({0x00, 0xff, 0x2f, 0x00});
const std::string kOneNote = B({0x00, 0x90, 60, 90, 0x60, 0x80, 60, 0}) + kEnd;

// After the lyric the key numbers come without a status byte, so 0x90 must still hold. A note-on
// with velocity 0 ends its note: 60 sounds for 0x60 ticks, one beat, and 62 starts at that same
// tick.
TEST(MidiReaderTest, RunningStatusHoldsAcrossMetaEvents) {
    // A note on, a lyric, then the note's end with the note-on status left out.
    const std::string track = B({0x00, 0x90, 60, 90, 0x00, 0xff, 0x05, 0x03}) + "La " + B({0x60, 60, 0x00}) +
                              B({0x00, 62, 90, 0x30, 62, 0}) + kEnd;
    Tune tune;
    std::string error;
    ASSERT_TRUE(MidiReader::Read(Midi({track}, 0), tune, error)) << error;
    ASSERT_EQ(tune.notes.size(), 2u);
    EXPECT_DOUBLE_EQ(tune.notes[0].length, 1);
    EXPECT_EQ(tune.notes[1].pitch, 62);
    ASSERT_EQ(tune.syllables.size(), 1u);
    EXPECT_EQ(tune.syllables[0].text, "La");
    EXPECT_EQ(tune.syllables[0].noteCount, 2);  // no rest between: the word is held
}

// The delta 0x81 0x40 holds seven bits a byte: 1 * 128 + 64 = 192 ticks. The text event after it
// carries the track's end to that tick, and the open note is closed there, two beats long.
TEST(MidiReaderTest, ANoteNeverLetGoEndsWithItsTrack) {
    // No note off and no end-of-track event: the track simply stops.
    const std::string track = B({0x00, 0x90, 64, 90, 0x81, 0x40, 0xff, 0x01, 0x01, 'x'});
    Tune tune;
    std::string error;
    ASSERT_TRUE(MidiReader::Read(Midi({track}), tune, error)) << error;
    ASSERT_EQ(tune.notes.size(), 1u);
    EXPECT_DOUBLE_EQ(tune.notes[0].length, 2);  // 0xc0 ticks of 96
}

TEST(MidiReaderTest, DamagedOrHostileFilesGetOneSentence) {
    // Some numbers behind the cases: cutting at 30 leaves 8 of the track's 12 bytes after 14 bytes
    // of file header and 8 of chunk header. The delta ff ff ff 7f is 268,435,455 ticks, as many
    // beats at a division of 1. Tempos are microseconds per quarter note, so 1 is far too fast and
    // ff ff ff, nearly 17 seconds, too slow.
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"MThd" + B({0, 0, 0, 6, 0, 1}), "header is cut short"},
        {Midi({kOneNote}, 2), "format 2"},
        {Midi({kOneNote}, 1, 0xe728), "SMPTE"},
        {Midi({kOneNote}, 1, 0), "division of a beat is 0"},
        {Midi({kOneNote}).substr(0, 30), "runs past the end of the file"},
        {Midi({B({0x00, 60, 90}) + kEnd}), "no status byte"},
        {Midi({B({0x00, 0xff, 0x05, 0x7f, 'a'})}), "runs past the end of its track"},
        {Midi({B({0x00, 0xff, 0x05, 0x8f, 0xff, 0xff, 0xff, 0x7f})}), "runs past the end of its track"},
        {Midi({B({0xff, 0xff, 0xff, 0xff, 0x7f, 0x90, 60, 90})}), "inside an event"},  // five-byte delta
        {Midi({B({0x00, 0x90, 60, 90, 0xff, 0xff, 0xff, 0x7f, 0x80, 60, 0}) + kEnd}, 1, 1), "a million beats"},
        {Midi({B({0x00, 0xff, 0x51, 0x03, 0, 0, 0}) + kOneNote}), "0 microseconds"},
        {Midi({B({0x00, 0xff, 0x51, 0x03, 0, 0, 1}) + kOneNote}), "is not a tempo"},
        {Midi({B({0x00, 0xff, 0x51, 0x03, 0xff, 0xff, 0xff}) + kOneNote}), "is not a tempo"},
        {Midi({B({0x00, 0xff, 0x05, 0x02, 'L', 'a'}) + kEnd}), "no notes"},
        {Midi({B({0x00, 0x99, 36, 90, 0x60, 0x89, 36, 0}) + kEnd}), "no notes"},  // drums alone
        {Midi({}), "no tracks"},
        {"RIFF", "not a MIDI file"},
    };
    for (const auto& c : cases) {
        Tune tune;
        // Set beforehand to show that a refused file leaves the caller's tune as it was.
        tune.title = "kept";
        std::string error;
        EXPECT_FALSE(MidiReader::Read(c.bytes, tune, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(tune.title, "kept");
    }
}

// Four note-ons become two notes. The chord on tick 0 keeps only 67, and 72 starts at tick 48, so
// 67 is cut to half a beat although its note-off comes at tick 96.
TEST(MidiReaderTest, ChordsSoundTheirTopNoteAndOverlapsAreCut) {
    const std::string track = B({0x00, 0x90, 60, 90, 0x00, 67, 90, 0x00, 64, 90,  // a chord, top note 67
                                 0x30, 0x90, 72, 90,                              // starts before it ends
                                 0x30, 0x80, 60, 0,  0x00, 67, 0,  0x00, 64, 0,  0x30, 72, 0}) +
                              kEnd;
    Tune tune;
    std::string error;
    ASSERT_TRUE(MidiReader::Read(Midi({track}), tune, error)) << error;
    ASSERT_EQ(tune.notes.size(), 2u);
    EXPECT_EQ(tune.notes[0].pitch, 67);
    EXPECT_DOUBLE_EQ(tune.notes[0].length, 0.5);
    EXPECT_DOUBLE_EQ(tune.notes[1].onset, 0.5);
}

}  // namespace
