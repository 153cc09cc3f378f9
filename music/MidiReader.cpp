/*
 * Turns the bytes of a MIDI file into a Tune in two stages. FileParser first walks the chunks and
 * sorts the events into tracks, tempos and signatures, with times in ticks. The functions after it
 * then choose the words and the melody, thin the melody to one voice and set the words on its
 * notes. Each stage leans on the order the one before it leaves: ticks never fall within a track,
 * and the voice has rising onsets without overlaps. Ticks become quarter-note beats when the Tune
 * is filled, through the header's division.
 */
#include "MidiReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A note in ticks, sounding from `on` up to but not including `off`. One with both equal has no
// length and is dropped in OneVoice.
struct NoteSpan {
    uint64_t on = 0, off = 0;
    int pitch = 60;
};

struct Words {
    uint64_t tick = 0;
    std::string text;  // as the file has it, marks included
};

// What one track holds that the tune needs.
struct Track {
    // Each list is in order of onset, since notes are appended as they are struck.
    std::array<std::vector<NoteSpan>, 16> notes;  // by channel
    std::vector<Words> lyrics;                    // meta 0x05
    std::vector<Words> texts;                     // meta 0x01 but "@" header lines
    std::string name;                             // meta 0x03
    uint64_t end = 0;                             // the tick of its last event
};

struct Change {
    uint64_t tick;
    int a, b;  // tempo: microseconds a beat in a; signature: top in a, bottom in b
};

// Reads the chunks and events of a file, checking each length against it.
class FileParser {
public:
    explicit FileParser(const std::string& bytes) : mBytes(bytes) {}

    bool Parse(std::string& error) {
        // The size is tested first, so that the reads at 4, 8 and 12 stay inside the bytes. The
        // first four letters are not checked here: Read does that through Looks before it parses.
        if (mBytes.size() < 14 || Be32(4) < 6) return Fail("its MIDI header is cut short", error);
        const int format = Be16(8);
        const int division = Be16(12);
        if (format > 1) return Fail("it is a MIDI file of format " + std::to_string(format) + ", not 0 or 1", error);
        if (division & 0x8000) return Fail("its times are in SMPTE frames, which are not read", error);
        if (division == 0) return Fail("its division of a beat is 0", error);
        mDivision = division;
        // The first track is found by the header's own length, so a header longer than 6 bytes is
        // stepped over whole.
        size_t at = 8 + Be32(4);
        // Fewer than 8 bytes left cannot hold a chunk's name and length, and end the loop without
        // an error. The second test stops a position that has wrapped round.
        while (at + 8 <= mBytes.size() && at >= 8) {
            const uint32_t length = Be32(at + 4);
            // The loop's condition keeps this subtraction from going below zero. Adding `at` and
            // `length` instead could wrap and let a false length through.
            if (length > mBytes.size() - at - 8) return Fail("a chunk's length runs past the end of the file", error);
            // Chunks of other kinds are passed over by their length.
            if (mBytes.compare(at, 4, "MTrk") == 0) {
                mTracks.emplace_back();
                if (!ParseTrack(at + 8, at + 8 + length, mTracks.back(), error)) return false;
            }
            at += 8 + length;
        }
        if (mTracks.empty()) return Fail("it has no tracks", error);
        return true;
    }

    int Division() const { return mDivision; }
    std::vector<Track>& Tracks() { return mTracks; }
    const std::vector<Change>& Tempos() const { return mTempos; }
    const std::vector<Change>& Meters() const { return mMeters; }

private:
    static bool Fail(const std::string& why, std::string& error) {
        error = why;
        return false;
    }
    uint8_t Byte(size_t at) const { return static_cast<uint8_t>(mBytes[at]); }
    uint32_t Be16(size_t at) const { return uint32_t(Byte(at)) << 8 | Byte(at + 1); }
    uint32_t Be32(size_t at) const { return Be16(at) << 16 | Be16(at + 2); }

    // A variable-length number of at most four bytes.
    bool Number(size_t& at, size_t end, uint32_t& value) const {
        // Each byte gives seven bits, the highest first, and a set top bit says that another
        // follows: 0x81 0x48 is 1 * 128 + 72 = 200. A fourth byte that still asks for more fails,
        // which keeps the value below 2^28. `at` is left after the last byte read.
        value = 0;
        for (int i = 0; i < 4; i++) {
            if (at >= end) return false;
            const uint8_t b = Byte(at++);
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80)) return true;
        }
        return false;
    }

    // Reads the events between `at` and `end` into `track`, while tempos and signatures go to the
    // lists shared by all tracks. Delta times add up in `tick`, which is checked at each event and
    // so cannot overflow.
    bool ParseTrack(size_t at, size_t end, Track& track, std::string& error) {
        uint64_t tick = 0;
        uint8_t running = 0;
        std::vector<long> sounding(16 * 128, -1);  // channel * 128 + key -> the note sounding, or -1
        // The bound in ticks follows the file's division: at 480 ticks a beat it is 480,000,000.
        const uint64_t maxTicks = static_cast<uint64_t>(MidiReader::kMaxBeats * mDivision);
        while (at < end) {
            uint32_t delta = 0;
            // A delta time must have at least one byte of its event after it, as that byte is read
            // next.
            if (!Number(at, end, delta) || at >= end) return Fail("a track ends inside an event", error);
            tick += delta;
            if (tick > maxTicks) return Fail("it lasts more than a million beats", error);
            // The count is a member and runs over all the tracks, so many tracks cannot share out
            // a larger total.
            if (++mEvents > MidiReader::kMaxEvents) return Fail("it has more than four million events", error);
            uint8_t status = Byte(at);
            // A byte with its top bit set is a status and is consumed. Otherwise `at` stays where
            // it is, because the byte is already the event's first data byte.
            if (status & 0x80) {
                at++;
                if (status < 0xf0) running = status;
            } else if (running) {
                status = running;  // running status: the data bytes follow at once
            } else {
                return Fail("an event has no status byte", error);
            }
            if (status == 0xff || status == 0xf0 || status == 0xf7) {
                uint8_t type = 0;
                if (status == 0xff) {
                    if (at >= end) return Fail("a track ends inside an event", error);
                    type = Byte(at++);
                }
                uint32_t length = 0;
                // The length is compared with what is left, not added to `at`, so a huge one
                // cannot wrap. The substr and the step below rely on this test.
                if (!Number(at, end, length) || length > end - at)
                    return Fail("an event's length runs past the end of its track", error);
                if (status == 0xff) {
                    if (type == 0x2f) {  // end of track
                        // Bytes after the end-of-track event are ignored. Its own delta is already
                        // in `tick`, so notes still sounding are held up to it.
                        at = end;
                        break;
                    }
                    Meta(type, tick, mBytes.substr(at, length), track);
                }
                at += length;
                continue;
            }
            if (status >= 0xf0) {  // system messages without data in a file: skipped
                // These events carry two, one or no data bytes. They must be stepped over, or
                // their data would be read as the next delta time.
                at += status == 0xf2 ? 2 : status == 0xf3 || status == 0xf1 ? 1 : 0;
                continue;
            }
            const int kind = status & 0xf0, channel = status & 0x0f;
            // Program change and channel pressure have one data byte, the other channel messages
            // two.
            const size_t data = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            if (data > end - at) return Fail("a track ends inside an event", error);
            // The mask keeps the key within 0 to 127, so the index into `sounding` stays inside
            // its 2048 places: channel 9, key 36 is 9 * 128 + 36 = 1188.
            const int key = Byte(at) & 0x7f, velocity = data > 1 ? Byte(at + 1) & 0x7f : 0;
            at += data;
            std::vector<NoteSpan>& spans = track.notes[channel];
            long& open = sounding[static_cast<size_t>(channel * 128 + key)];
            // A note-on with velocity 0 is a note-off by the MIDI standard. It fails this test and
            // is handled with 0x80 below.
            if (kind == 0x90 && velocity > 0) {
                if (spans.empty())
                    spans.reserve((end - at) / 8);  // about the most its bytes hold: a note takes 7 or more
                if (open >= 0) spans[static_cast<size_t>(open)].off = tick;  // struck again: the old one ends
                // An index is kept and not a pointer, since push_back may move the notes.
                open = static_cast<long>(spans.size());
                spans.push_back(NoteSpan{tick, tick, key});
            } else if ((kind == 0x80 || kind == 0x90) && open >= 0) {
                // A note-off for a key that is not sounding never gets here and changes nothing.
                spans[static_cast<size_t>(open)].off = tick;
                open = -1;
            }
        }
        track.end = tick;
        // A note never let go ends with its track.
        for (size_t i = 0; i < sounding.size(); i++)
            if (sounding[i] >= 0) track.notes[i / 128][static_cast<size_t>(sounding[i])].off = tick;
        return true;
    }

    // Sorts a meta event by its type; other types, and tempos or signatures too short to hold
    // their values, are ignored.
    void Meta(uint8_t type, uint64_t tick, const std::string& data, Track& track) {
        if (type == 0x05) {
            track.lyrics.push_back({tick, data});
        } else if (type == 0x01) {
            if (!data.empty() && data[0] == '@') {
                // In a karaoke header "@T" brings the title: "@TMy Song" gives "My Song". The
                // first name found stays, whether it came from here or from a name event.
                if (data.size() > 2 && data[1] == 'T' && track.name.empty()) track.name = data.substr(2);
            } else {
                track.texts.push_back({tick, data});
            }
        } else if (type == 0x03 && track.name.empty()) {
            track.name = data;
        } else if (type == 0x51 && data.size() >= 3) {
            // Three bytes, high one first: 07 A1 20 is 500,000 microseconds a beat. The largest
            // value, 2^24 - 1, fits an int.
            mTempos.push_back({tick, static_cast<int>(Be(data, 0, 3)), 0});
        } else if (type == 0x58 && data.size() >= 2) {
            // The bottom number is stored as a power of two, so 6/8 comes as 6 and 3, and 1 << 3
            // is 8. A power above 6 becomes 0, which Meter reads as 4/4, and the shift stays
            // small.
            const int power = static_cast<uint8_t>(data[1]);
            mMeters.push_back({tick, static_cast<uint8_t>(data[0]), power <= 6 ? 1 << power : 0});
        }
    }

    static uint32_t Be(const std::string& data, size_t at, size_t count) {
        uint32_t value = 0;
        for (size_t i = 0; i < count; i++) value = value << 8 | static_cast<uint8_t>(data[at + i]);
        return value;
    }

    // Only a reference: the string given to the constructor must outlive the parser.
    const std::string& mBytes;
    int mDivision = 96;
    size_t mEvents = 0;
    std::vector<Track> mTracks;
    // Filled track by track, so the changes are in time order within one track but not across
    // tracks.
    std::vector<Change> mTempos, mMeters;
};

// The words of the file: the track with most lyric events, else the one
// with most karaoke text events. Null when there are none.
const std::vector<Words>* ChooseWords(const std::vector<Track>& tracks, size_t& trackIndex) {
    const std::vector<Words>* best = nullptr;
    // The texts are looked at only when no track has a lyric event. Equal counts keep the earlier
    // track.
    for (int pass = 0; pass < 2 && !best; pass++)
        for (size_t t = 0; t < tracks.size(); t++) {
            const std::vector<Words>& words = pass == 0 ? tracks[t].lyrics : tracks[t].texts;
            if (!words.empty() && (!best || words.size() > best->size())) {
                // The result points into `tracks`, which must stay unchanged while it is used.
                // `trackIndex` is set along with it and left alone when there are no words.
                best = &words;
                trackIndex = t;
            }
        }
    return best;
}

// How well the spans fit the words: the onsets that start a word, less
// those that start none (an accompaniment that strikes every beat).
long WordFit(const std::vector<NoteSpan>& spans, const std::vector<Words>& words) {
    std::vector<uint64_t> onsets;
    for (const NoteSpan& s : spans) onsets.push_back(s.on);
    std::sort(onsets.begin(), onsets.end());
    // A chord counts as one onset, or its extra notes would weigh for or against the channel.
    onsets.erase(std::unique(onsets.begin(), onsets.end()), onsets.end());
    long fit = 0;
    size_t w = 0;
    for (uint64_t on : onsets) {
        while (w < words.size() && words[w].tick < on) w++;
        // With onsets at 0, 480 and 960 and words at 0 and 960 the fit is 1 - 1 + 1 = 1. One pass
        // is enough because both lists rise in time.
        fit += w < words.size() && words[w].tick == on ? 1 : -1;
    }
    return fit;
}

// The melody's notes: see the header.
std::vector<NoteSpan> ChooseMelody(const std::vector<Track>& tracks, const std::vector<Words>* words,
                                   size_t wordsTrack) {
    const std::vector<NoteSpan>* best = nullptr;
    long bestScore = 0;
    auto consider = [&](const std::vector<NoteSpan>& spans, long score) {
        // The first channel with notes is taken whatever its score, as a WordFit score can be
        // negative. After that only a higher score wins, so ties keep the earlier channel.
        if (!spans.empty() && (!best || score > bestScore)) {
            best = &spans;
            bestScore = score;
        }
    };
    // Inside the words' own track the number of notes decides, not the fit. Other tracks are
    // considered only if this one has no notes at all.
    if (words)
        for (const std::vector<NoteSpan>& spans : tracks[wordsTrack].notes)
            consider(spans, static_cast<long>(spans.size()));
    if (!best)
        for (const Track& track : tracks)
            for (size_t channel = 0; channel < track.notes.size(); channel++) {
                if (channel == 9) continue;  // channel 10 is the drums
                const std::vector<NoteSpan>& spans = track.notes[channel];
                consider(spans, words ? WordFit(spans, *words) : static_cast<long>(spans.size()));
            }
    // A copy, because OneVoice sorts and cuts what it is given.
    return best ? *best : std::vector<NoteSpan>();
}

// One voice: at each onset the highest note, each cut where the next begins.
std::vector<NoteSpan> OneVoice(std::vector<NoteSpan> spans) {
    // Within one onset the highest pitch comes first, so the loop below keeps it and skips the
    // rest of the chord.
    std::stable_sort(spans.begin(), spans.end(), [](const NoteSpan& a, const NoteSpan& b) {
        return a.on != b.on ? a.on < b.on : a.pitch > b.pitch;
    });
    std::vector<NoteSpan> voice;
    for (const NoteSpan& s : spans) {
        if (!voice.empty() && voice.back().on == s.on) continue;
        // A note from 0 to 960 with another struck at 480 ends at 480, and does not come back when
        // the second one stops.
        if (!voice.empty() && voice.back().off > s.on) voice.back().off = s.on;
        voice.push_back(s);
    }
    // Notes without length go last, after the cutting. What remains has rising onsets and lengths
    // above zero, which PlaceWords and Read build on.
    voice.erase(std::remove_if(voice.begin(), voice.end(), [](const NoteSpan& s) { return s.off <= s.on; }),
                voice.end());
    return voice;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Puts the words on the notes: each on the first free note that starts
// at or after it; a syllable holds the notes after it up to the next
// syllable or a rest of a beat or more.
void PlaceWords(const std::vector<Words>& words, int division, Tune& tune) {
    // The first note not yet taken. It only moves forward, so no note gets two syllables.
    size_t next = 0;
    // These outlive one turn of the loop, as a line mark or a blank may come in an event of its
    // own before the text it belongs to.
    bool lineStart = false, paragraph = false, wordStart = true;
    // In beats: at 480 ticks a beat, a note that starts 20 ticks before its word still counts as
    // starting with it, since the margin is 30.
    const double tolerance = 1.0 / 16;
    for (size_t w = 0; w < words.size(); w++) {
        std::string raw = words[w].text;
        // Words at one tick are sung on one note.
        while (w + 1 < words.size() && words[w + 1].tick == words[w].tick) raw += words[++w].text;
        size_t begin = 0;
        while (begin < raw.size() && (raw[begin] == '/' || raw[begin] == '\\' || Blank(raw[begin]))) {
            if (raw[begin] == '/' || raw[begin] == '\r' || raw[begin] == '\n') lineStart = true;
            if (raw[begin] == '\\') lineStart = paragraph = true;
            // A blank in front of this text closes the word of the syllable before it.
            if (Blank(raw[begin]) && !tune.syllables.empty()) tune.syllables.back().wordEnd = true;
            if (Blank(raw[begin]) || raw[begin] == '/' || raw[begin] == '\\') wordStart = true;
            begin++;
        }
        size_t end = raw.size();
        bool endsWord = false, hyphen = false, breakAfter = false;
        // Strips the end of the text. "Hel-" leaves a word open and "lo " closes it; where both a
        // hyphen and a blank are found, the hyphen wins.
        while (end > begin && (Blank(raw[end - 1]) || raw[end - 1] == '-')) {
            if (raw[end - 1] == '-') hyphen = true;
            else endsWord = true;
            // A break at the end concerns the syllable after this one, so it is held until this
            // one is stored.
            if (raw[end - 1] == '\r' || raw[end - 1] == '\n') breakAfter = true;
            end--;
        }
        const std::string text = raw.substr(begin, end - begin);
        // An event of marks alone takes no note, but the flags it set wait for the next text.
        if (text.empty()) continue;
        const double beat = static_cast<double>(words[w].tick) / division;
        while (next < tune.notes.size() && tune.notes[next].onset < beat - tolerance) next++;
        // With no note left, the remaining words are dropped.
        if (next >= tune.notes.size()) break;
        if (!tune.syllables.empty() && wordStart) tune.syllables.back().wordEnd = true;
        TuneSyllable syllable;
        syllable.text = text;
        syllable.firstNote = static_cast<int>(next++);
        syllable.wordStart = wordStart;
        syllable.wordEnd = endsWord && !hyphen;
        syllable.lineStart = lineStart;
        syllable.paragraph = paragraph;
        tune.syllables.push_back(syllable);
        // "Hel", "lo ", "world" come out as two words: only the blank after "lo" lets "world"
        // start a new one.
        wordStart = endsWord && !hyphen;
        lineStart = paragraph = breakAfter;
    }
    if (!tune.syllables.empty()) tune.syllables.back().wordEnd = true;
    // Lengths need a second pass, since a syllable's notes are bounded by where the next syllable
    // begins.
    for (size_t s = 0; s < tune.syllables.size(); s++) {
        TuneSyllable& syllable = tune.syllables[s];
        const size_t limit =
            s + 1 < tune.syllables.size() ? static_cast<size_t>(tune.syllables[s + 1].firstNote) : tune.notes.size();
        size_t last = static_cast<size_t>(syllable.firstNote);
        // A gap of half a beat is held over and a gap of one beat ends the syllable. The 1e-9
        // keeps rounding from turning a full beat into slightly less.
        while (last + 1 < limit &&
               tune.notes[last + 1].onset - (tune.notes[last].onset + tune.notes[last].length) < 1 - 1e-9)
            last++;
        syllable.noteCount = static_cast<int>(last + 1 - static_cast<size_t>(syllable.firstNote));
    }
}

}  // namespace

bool MidiReader::Looks(const std::string& bytes) { return bytes.compare(0, 4, "MThd") == 0; }

// Everything is built in a local Tune and moved out at the end, so `tune` keeps its old content on
// failure.
bool MidiReader::Read(const std::string& bytes, Tune& tune, std::string& error) {
    if (!Looks(bytes)) {
        error = "it is not a MIDI file";
        return false;
    }
    FileParser parser(bytes);
    if (!parser.Parse(error)) return false;
    // Kept as a double so that the ticks divided by it do not lose their fractions.
    const double division = parser.Division();
    Tune read;
    for (const Change& tempo : parser.Tempos()) {
        // Must come before the division below. 500,000 microseconds then give 60e6 / 500,000 = 120
        // beats a minute.
        if (tempo.a <= 0) {
            error = "a tempo of 0 microseconds a beat is not a tempo";
            return false;
        }
        const double bpm = 60e6 / tempo.a;
        if (bpm < 10 || bpm > 1000) {
            error = "its tempo of " + std::to_string(static_cast<long>(bpm)) + " beats a minute is not a tempo";
            return false;
        }
        read.SetTempo(static_cast<double>(tempo.tick) / division, bpm);
    }
    for (const Change& meter : parser.Meters())
        read.SetMeter(static_cast<double>(meter.tick) / division, Meter(meter.a, meter.b));

    size_t wordsTrack = 0;
    const std::vector<Words>* words = ChooseWords(parser.Tracks(), wordsTrack);
    const std::vector<NoteSpan> melody = OneVoice(ChooseMelody(parser.Tracks(), words, wordsTrack));
    read.notes.reserve(melody.size());
    if (words) read.syllables.reserve(words->size());
    for (const NoteSpan& span : melody) {
        TuneNote note;
        note.onset = static_cast<double>(span.on) / division;
        // The ticks are unsigned, but OneVoice keeps only notes with `off` after `on`, so the
        // difference cannot wrap.
        note.length = static_cast<double>(span.off - span.on) / division;
        note.pitch = span.pitch;
        read.notes.push_back(note);
    }
    if (read.notes.empty()) {
        error = "it has no notes";
        return false;
    }
    if (words) {
        PlaceWords(*words, parser.Division(), read);
        // The verse counts only if some word found a note.
        read.verses = read.syllables.empty() ? 0 : 1;
    }
    // The first track with a name gives the title.
    for (const Track& track : parser.Tracks())
        if (!track.name.empty()) {
            read.title = track.name;
            break;
        }
    tune = std::move(read);
    return true;
}
