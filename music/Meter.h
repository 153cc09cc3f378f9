// Meter: a time signature and the strength of each place in its bar.
// Places are counted in beats, a beat being a quarter note whatever the
// signature says, so that notes of bars in different signatures line up.
//
// The usual rules: the bar's first beat is the strongest; in a bar of four
// beats (4/4, 12/8) the third is strong; the other beats are weak; any place
// between beats is weaker still. A signature whose top number is 6, 9 or 12
// is compound: its beat is three of its units (6/8 has two dotted-quarter
// beats, the eighths between them are off the beat). Bars of five beats are
// sung 3+2, of seven 4+3: their second group starts on a strong beat.
#ifndef QUORVA_METER_H
#define QUORVA_METER_H

enum class BeatStrength {
    OffBeat = 0,    // between beats
    Weak = 1,       // a beat that is neither the first nor a secondary stress
    Strong = 2,     // the secondary stress of the bar: beat 3 of 4/4
    Strongest = 3,  // the bar's first beat
};

class Meter {
public:
    Meter() = default;
    // A signature `top`/`bottom`; one that makes no sense (0, a bottom that
    // is not a power of two up to 64) reads as 4/4.
    Meter(int top, int bottom);

    int Top() const { return mTop; }
    int Bottom() const { return mBottom; }
    // The length of a bar, in quarter-note beats (6/8: 3).
    double BarLength() const { return mTop * 4.0 / mBottom; }
    // The length of one counted beat in quarter notes (6/8: 1.5, 2/2: 2).
    double CountedBeat() const;
    int CountedBeats() const;  // beats a bar (6/8: 2)
    bool Compound() const;

    // The strength of a place `offset` quarter notes from the bar's start.
    BeatStrength StrengthAt(double offset) const;

    // "strongest", "strong", "weak", "off-beat".
    static const char* Name(BeatStrength strength);

private:
    int mTop = 4, mBottom = 4;
};

#endif
