#include "Meter.h"

#include <cmath>

namespace {

// Places within this of a beat are on it: durations read from a score are
// exact fractions, but pass through doubles.
constexpr double kTolerance = 1e-6;

bool PowerOfTwoUpTo64(int n) { return n >= 1 && n <= 64 && (n & (n - 1)) == 0; }

}  // namespace

Meter::Meter(int top, int bottom) {
    if (top >= 1 && top <= 64 && PowerOfTwoUpTo64(bottom)) {
        mTop = top;
        mBottom = bottom;
    }
}

bool Meter::Compound() const { return mTop > 3 && mTop % 3 == 0; }

double Meter::CountedBeat() const { return (Compound() ? 3 : 1) * 4.0 / mBottom; }

int Meter::CountedBeats() const { return Compound() ? mTop / 3 : mTop; }

BeatStrength Meter::StrengthAt(double offset) const {
    const double beat = CountedBeat();
    const double count = offset / beat;
    const double whole = std::round(count);
    if (std::fabs(count - whole) > kTolerance || whole < 0) return BeatStrength::OffBeat;
    const int index = static_cast<int>(whole) % CountedBeats();
    if (index == 0) return BeatStrength::Strongest;
    const int beats = CountedBeats();
    // The start of the bar's second group: 4 -> 3rd beat, 5 -> 4th (3+2), 7 -> 5th (4+3).
    int secondGroup = 0;
    if (beats >= 4 && beats % 2 == 0) secondGroup = beats / 2;
    else if (beats >= 5) secondGroup = (beats + 1) / 2;
    return index == secondGroup ? BeatStrength::Strong : BeatStrength::Weak;
}

const char* Meter::Name(BeatStrength strength) {
    switch (strength) {
        case BeatStrength::Strongest:
            return "strongest";
        case BeatStrength::Strong:
            return "strong";
        case BeatStrength::Weak:
            return "weak";
        case BeatStrength::OffBeat:
            break;
    }
    return "off-beat";
}
