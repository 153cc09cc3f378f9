/*
 * Reads one part and one verse of a part-wise MusicXML score into a Tune. The entry point at the
 * end picks the part and the verse's lyric number, then a PartReader walks the measures in order.
 * It keeps a cursor in beats that notes, rests, backups and forwards move, and each note or change
 * is placed at the measure's start plus that cursor. Only one voice of the part becomes notes, but
 * the others still count towards the measure's length. Whether a note holds the last syllable
 * depends on state carried from note to note, so elements must be read in document order.
 */
#include "MusicXmlReader.h"

#include "XmlText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Slack for comparing beats, as durations divided by divisions such as 3 are not exact.
constexpr double kEpsilon = 1e-9;
constexpr double kMaxDivisions = 1e6;  // per quarter note; notation programs write up to about 10^4
constexpr double kMaxNoteBeats = 1024;
constexpr double kMaxTuneBeats = 1e6;

// A number of the score, or `fallback` when the text is not one.
double Number(const char* text, double fallback) {
    // Text after a leading number is ignored, while empty text, infinity and NaN give the
    // fallback. Callers choose a fallback that fails their range check where a number is required.
    char* end = nullptr;
    const double value = strtod(text, &end);
    return end != text && std::isfinite(value) ? value : fallback;
}

bool HasLyric(pugi::xml_node part) {
    for (pugi::xml_node measure : part.children("measure"))
        for (pugi::xml_node note : measure.children("note"))
            if (note.child("lyric")) return true;
    return false;
}

// The lyric numbers of a part in verse order: "1", "2" ... (numerically
// where they are numbers; a lyric without one is verse "1").
std::vector<std::string> VerseNumbers(pugi::xml_node part) {
    // Each number is listed once, so the size of the list is the number of verses.
    std::vector<std::string> numbers;
    for (pugi::xml_node measure : part.children("measure"))
        for (pugi::xml_node note : measure.children("note"))
            for (pugi::xml_node lyric : note.children("lyric")) {
                const std::string number = lyric.attribute("number").as_string("1");
                if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
            }
    // Comparing as numbers puts "10" after "2". Text that is not a number counts as 0 and comes
    // before "1"; equal values are ordered as text.
    std::stable_sort(numbers.begin(), numbers.end(), [](const std::string& a, const std::string& b) {
        const int x = atoi(a.c_str()), y = atoi(b.c_str());
        return x != y ? x < y : a < b;
    });
    return numbers;
}

// The MIDI key of a note, with C4 as 60: B flat 4 is (4 + 1) * 12 + 11 - 1 = 70. An unpitched note
// takes the place where it is drawn on the staff, and one without step or octave reads as C4.
int Pitch(pugi::xml_node note) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    pugi::xml_node pitch = note.child("pitch");
    const char* stepName = pitch ? pitch.child_value("step") : note.child("unpitched").child_value("display-step");
    const int octave = static_cast<int>(
        Number(pitch ? pitch.child_value("octave") : note.child("unpitched").child_value("display-octave"), 4));
    // Microtones go to the nearest semitone, halves away from zero: 0.5 becomes 1.
    const int alter = static_cast<int>(std::lround(Number(pitch.child_value("alter"), 0)));
    const int step = (stepName[0] >= 'A' && stepName[0] <= 'G') ? kSteps[stepName[0] - 'A'] : 0;
    // The inner limits still allow sums from -2 to 133, so the result is held to the MIDI range as
    // well.
    return std::clamp((std::clamp(octave, -1, 9) + 1) * 12 + step + std::clamp(alter, -2, 2), 0, 127);
}

// Looks at all children of that name, because a note in the middle of a tie has both a "stop" and
// a "start".
bool HasTypedChild(pugi::xml_node node, const char* name, const char* type) {
    for (pugi::xml_node child : node.children(name))
        if (strcmp(child.attribute("type").as_string(), type) == 0) return true;
    return false;
}

// One part read measure by measure into the tune.
class PartReader {
public:
    PartReader(const std::string& verseNumber, Tune& tune) : mVerseNumber(verseNumber), mTune(tune) {}

    bool Read(pugi::xml_node part, std::string& error) {
        bool first = true;
        for (pugi::xml_node measure : part.children("measure")) {
            mCursor = mFurthest = 0;
            for (pugi::xml_node child : measure.children())
                if (!ReadElement(child, error)) return false;
            // Taken after the elements are read, so a signature given inside this measure already
            // counts.
            const double bar = mMeter.BarLength();
            // A measure that moved no cursor, such as an empty one, lasts a full bar.
            const double length = mFurthest > kEpsilon ? mFurthest : bar;
            // A first bar of one beat in 4/4 puts the signature at 1 - 4 = -3, so that the next
            // bar line falls on beat 1, where the second measure starts.
            if (first && length < bar - kEpsilon) mTune.SetMeter(length - bar, mMeter);  // a pickup
            mMeasureStart += length;
            if (mMeasureStart > kMaxTuneBeats) {
                error = "it lasts more than a million beats";
                return false;
            }
            // A bar of its own length (a cadenza, a short bar) starts the next one afresh.
            if (std::fabs(mTune.BarAt(mMeasureStart).start - mMeasureStart) > 1e-6)
                mTune.SetMeter(mMeasureStart, mTune.MeterAt(mMeasureStart));
            first = false;
        }
        return true;
    }

private:
    // False only for a value that makes the score unreadable. Elements not named here are passed
    // over.
    bool ReadElement(pugi::xml_node child, std::string& error) {
        const char* name = child.name();
        if (!strcmp(name, "attributes")) return ReadAttributes(child, error);
        if (!strcmp(name, "sound")) return ReadTempo(child, error);
        // A direction without a sound gives an empty node, in which ReadTempo finds no tempo and
        // changes nothing.
        if (!strcmp(name, "direction")) return ReadTempo(child.child("sound"), error);
        if (!strcmp(name, "backup") || !strcmp(name, "forward")) {
            double length = 0;
            if (!Duration(child, length, error)) return false;
            // A backup longer than the way already gone stops at the measure's start.
            mCursor = std::max(0.0, mCursor + (name[0] == 'b' ? -length : length));
            // A forward can lengthen the measure; a backup cannot shorten it, as the furthest
            // point stays.
            mFurthest = std::max(mFurthest, mCursor);
            return true;
        }
        if (!strcmp(name, "note")) return ReadNote(child, error);
        return true;
    }

    bool ReadAttributes(pugi::xml_node attributes, std::string& error) {
        if (pugi::xml_node divisions = attributes.child("divisions")) {
            // The fallback of 0 makes missing or unreadable text fail the check below, which also
            // keeps Duration from dividing by 0.
            const double value = Number(divisions.child_value(), 0);
            if (!(value > 0 && value <= kMaxDivisions)) {
                error = std::string("its divisions of a quarter note (") + divisions.child_value() +
                        ") are not a sensible number";
                return false;
            }
            // Holds for the measures that follow until another value is given.
            mDivisions = value;
        }
        if (pugi::xml_node time = attributes.child("time")) {
            // "3+2" beats add up; a signature that makes no sense reads as 4/4 (Meter).
            int sum = 0, group = 0;
            // The loop also handles the closing zero byte, so the last group is added before it
            // stops: "3+2" gives 3, then 5. No digits at all give 0, and so 4/4.
            for (const char* p = time.child_value("beats");; p++) {
                // The cap keeps a long row of digits from overflowing the int.
                if (*p >= '0' && *p <= '9') group = std::min(group * 10 + (*p - '0'), 1000);
                else {
                    sum += group;
                    group = 0;
                    if (!*p) break;
                }
            }
            mMeter = Meter(sum, atoi(time.child_value("beat-type")));
            // Placed at the cursor, so a change in the middle of a measure starts there.
            mTune.SetMeter(mMeasureStart + mCursor, mMeter);
        }
        return true;
    }

    bool ReadTempo(pugi::xml_node sound, std::string& error) {
        pugi::xml_attribute tempo = sound.attribute("tempo");
        if (!tempo) return true;
        // As with the divisions, text that is not a number becomes 0 and is refused by the range.
        const double value = Number(tempo.value(), 0);
        if (!(value >= 10 && value <= 1000)) {
            error = std::string("its tempo of ") + tempo.value() + " beats a minute is not a tempo";
            return false;
        }
        mTune.SetTempo(mMeasureStart + mCursor, value);
        return true;
    }

    // Turns a duration into beats: 6 at 4 divisions a quarter note is 1.5. A missing duration
    // counts as 0; a negative one or one above kMaxNoteBeats fails.
    bool Duration(pugi::xml_node node, double& beats, std::string& error) {
        const double value = Number(node.child_value("duration"), 0);
        beats = value / mDivisions;
        if (!(value >= 0 && beats <= kMaxNoteBeats)) {
            error = std::string("a duration of ") + node.child_value("duration") + " divisions is not sensible";
            return false;
        }
        return true;
    }

    bool ReadNote(pugi::xml_node note, std::string& error) {
        // These must leave before the cursor moves. A grace note has no duration, and the further
        // notes of a chord share the onset of its first, so counting them would push the later
        // notes back. A chord thus sounds its first written note.
        if (note.child("grace") || note.child("cue") || note.child("chord")) return true;
        double length = 0;
        if (!Duration(note, length, error)) return false;
        const double onset = mMeasureStart + mCursor;
        // The cursor moves before the voice is looked at, because notes of other voices and rests
        // take up time too.
        mCursor += length;
        mFurthest = std::max(mFurthest, mCursor);
        const std::string voice = note.child("voice") ? note.child_value("voice") : "1";
        if (mVoice.empty()) mVoice = voice;
        // The notes of other voices stop here and do not touch the rest, slur or syllable state.
        if (voice != mVoice) return true;
        if (note.child("rest") || length <= kEpsilon) {
            // A rest cuts the tie and the hold: the next note can neither be tied over nor
            // lengthen the last syllable.
            mAfterRest = true;
            return true;
        }
        // A backup inside the same voice can lead to a place already filled. Skipping such notes
        // keeps the onsets rising.
        if (!mTune.notes.empty() && onset < mTune.notes.back().onset + kEpsilon) return true;  // out of order
        if (mTune.notes.size() >= MusicXmlReader::kMaxNotes) {
            error = "it has more than " + std::to_string(MusicXmlReader::kMaxNotes) + " notes";
            return false;
        }
        pugi::xml_node notations = note.child("notations");
        TuneNote sounded;
        sounded.onset = onset;
        sounded.length = length;
        sounded.pitch = Pitch(note);
        // A tie's end counts only directly after a sounding note, as there must be one to hold
        // over.
        sounded.tiedOver = !mAfterRest && !mTune.notes.empty() &&
                           (HasTypedChild(note, "tie", "stop") || HasTypedChild(notations, "tied", "stop"));
        sounded.phraseEnd = notations.child("fermata") || notations.child("articulations").child("breath-mark");
        mTune.notes.push_back(sounded);
        const int index = static_cast<int>(mTune.notes.size()) - 1;

        // Read before this note's own slurs are counted. With a slur from the first note to the
        // third, the second and third are under it and the first is not.
        const bool underSlur = mSlurs > 0;
        for (pugi::xml_node slur : notations.children("slur")) {
            const std::string type = slur.attribute("type").as_string();
            // Both limits guard against unmatched marks: a stray stop cannot take the count below
            // 0, nor can endless starts raise it past 16.
            if (type == "start") mSlurs = std::min(mSlurs + 1, 16);
            else if (type == "stop") mSlurs = std::max(mSlurs - 1, 0);
        }
        pugi::xml_node lyric = VerseLyric(note);
        std::string text = LyricText(lyric);
        if (!text.empty()) {
            StartSyllable(lyric, text, index);
        } else if (!mTune.syllables.empty() && !mAfterRest) {
            TuneSyllable& last = mTune.syllables.back();
            // The syllable must reach right up to this note. Once a note has been left out, later
            // ones cannot join it again.
            if (last.firstNote + last.noteCount == index &&
                (sounded.tiedOver || mHolding || underSlur || lyric.child("extend")))
                last.noteCount++;
        }
        // Cleared only now, since the tie and the syllable above still needed the old value.
        mAfterRest = false;
        return true;
    }

    // A note without a lyric for this verse gives an empty node, whose text is empty, so the note
    // is treated as having no syllable.
    pugi::xml_node VerseLyric(pugi::xml_node note) const {
        for (pugi::xml_node lyric : note.children("lyric"))
            if (mVerseNumber == lyric.attribute("number").as_string("1")) return lyric;
        return pugi::xml_node();
    }

    // The lyric's text; syllables joined by an elision are sung on one note.
    static std::string LyricText(pugi::xml_node lyric) {
        // Texts "go" and "e" with an elision between them become "go e", one syllable for one
        // note.
        std::string text;
        for (pugi::xml_node part : lyric.children()) {
            if (!strcmp(part.name(), "text")) text += part.child_value();
            else if (!strcmp(part.name(), "elision") && !text.empty()) text += ' ';
        }
        const size_t first = text.find_first_not_of(" \t\r\n");
        // A lyric of blanks alone counts as none, and so starts no syllable.
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }

    void StartSyllable(pugi::xml_node lyric, const std::string& text, int index) {
        TuneSyllable syllable;
        syllable.text = text;
        syllable.firstNote = index;
        const std::string syllabic = lyric.child_value("syllabic");
        // A lyric without a syllabic element passes both tests and is a whole word, like "single".
        syllable.wordStart = syllabic != "middle" && syllabic != "end";
        syllable.wordEnd = syllabic != "middle" && syllabic != "begin";
        // A tied note never starts a syllable of its own: the tie wins.
        if (mTune.notes[static_cast<size_t>(index)].tiedOver) mTune.notes[static_cast<size_t>(index)].tiedOver = false;
        mTune.syllables.push_back(syllable);
        pugi::xml_node extend = lyric.child("extend");
        // Set anew by each syllable, so one without an extend ends the hold of the one before. An
        // extend without a type counts as a start.
        mHolding = extend && strcmp(extend.attribute("type").as_string("start"), "stop") != 0;
    }

    const std::string mVerseNumber;
    Tune& mTune;
    Meter mMeter;
    // One division a quarter note until the score gives its own.
    double mDivisions = 1;
    double mMeasureStart = 0;  // beats
    double mCursor = 0;        // beats into the measure
    double mFurthest = 0;      // the furthest the cursor went in the measure
    std::string mVoice;        // the voice read: that of the part's first note
    bool mAfterRest = true;    // no note since the last rest (or the start)
    bool mHolding = false;     // the last syllable's <extend/> holds it over the notes after it
    int mSlurs = 0;            // slurs open
};

}  // namespace

// Fills a local Tune and moves it out only on success, so `tune` is unchanged when this returns
// false.
bool MusicXmlReader::Read(const std::string& bytes, int verse, Tune& tune, std::string& error) {
    pugi::xml_document document;
    if (!XmlText::Parse(bytes, document, error)) return false;
    pugi::xml_node score = document.child("score-partwise");
    if (!score) {
        error = document.child("score-timewise") ? "it is a time-wise MusicXML score, which is not read"
                                                 : "it is not a MusicXML score";
        return false;
    }
    // The first part stands unless a part with lyrics is found. A score without parts gives an
    // empty node and ends at the check for notes.
    pugi::xml_node part = score.child("part");
    for (pugi::xml_node p : score.children("part"))
        if (HasLyric(p)) {
            part = p;
            break;
        }
    const std::vector<std::string> numbers = VerseNumbers(part);
    // Verse 1 is accepted even without lyrics, so a tune without words can be read. Higher verses
    // must exist.
    if (verse < 1 || (verse > 1 && verse > static_cast<int>(numbers.size()))) {
        error = "its lyrics have " + std::to_string(numbers.size()) + " verse" + (numbers.size() == 1 ? "" : "s") +
                ", not a verse " + std::to_string(verse);
        return false;
    }
    Tune read;
    read.verses = static_cast<int>(numbers.size());
    read.title = score.child("work").child_value("work-title");
    if (read.title.empty()) read.title = score.child_value("movement-title");
    // Verses count from 1 and the list from 0. The lyric's own number is passed on, as a score's
    // numbers need not be 1, 2, 3.
    PartReader reader(numbers.empty() ? "1" : numbers[static_cast<size_t>(verse - 1)], read);
    if (!reader.Read(part, error)) return false;
    if (read.notes.empty()) {
        error = "it has no notes";
        return false;
    }
    tune = std::move(read);
    return true;
}
