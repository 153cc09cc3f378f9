/*
 * Keeps the signature and tempo changes sorted by start and answers for a moment by finding the
 * change in force there. Each list begins with a default entry and the setters leave at least one,
 * which the lookups rely on. Bars are counted from the start of their own signature, and
 * StrengthAt measures from the bar BarAt finds.
 */
#include "Tune.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Change>
void SetChange(std::vector<Change>& changes, const Change& change) {
    auto at = std::lower_bound(changes.begin(), changes.end(), change.start,
                               [](const Change& c, double start) { return c.start < start; });
    if (at != changes.end() && at->start == change.start) *at = change;
    else changes.insert(at, change);
}

// The change in force at `time`: the last that starts at or before it.
template <class Change>
const Change& ChangeAt(const std::vector<Change>& changes, double time) {
    // The 1e-9 lets a time that rounding left just short of a change count as on it. A time before
    // the first change gets the first.
    auto after = std::upper_bound(changes.begin(), changes.end(), time + 1e-9,
                                  [](double t, const Change& c) { return t < c.start; });
    return after == changes.begin() ? changes.front() : *(after - 1);
}

}  // namespace

void Tune::SetMeter(double start, Meter meter) {
    if (start <= 0) {  // the first signature: it holds from the very start
        while (!mMeters.empty() && mMeters.front().start <= 0) mMeters.erase(mMeters.begin());
        // The default at 0 has to go as well, or it would take over at 0 from a signature starting
        // at -3.
        mMeters.insert(mMeters.begin(), MeterChange{start, meter});
        return;
    }
    SetChange(mMeters, MeterChange{start, meter});
}

void Tune::SetTempo(double start, double beatsPerMinute) {
    SetChange(mTempos, TempoChange{std::max(0.0, start), beatsPerMinute});
}

const Meter& Tune::MeterAt(double time) const { return ChangeAt(mMeters, time).meter; }

Tune::Bar Tune::BarAt(double time) const {
    const MeterChange& change = ChangeAt(mMeters, time);
    const double length = change.meter.BarLength();
    // With 4/4 from -3, time 1 gives floor(4 / 4) = 1 whole bar, so its bar starts at 1.
    const double bars = std::floor((time - change.start) / length + 1e-9);
    return Bar{change.start + std::max(0.0, bars) * length, change.meter};
}

int Tune::BarNumberAt(double time) const {
    int number = 1;
    for (size_t i = 0; i < mMeters.size(); i++) {
        const double end = i + 1 < mMeters.size() ? mMeters[i + 1].start : time;
        const double upTo = std::min(end, time);
        const double length = mMeters[i].meter.BarLength();
        const double bars = std::floor((upTo - mMeters[i].start) / length + 1e-9);
        // With 3/4 from 0 and 4/4 from 7, ceil(7 / 3) = 3 bars go by, the cut one included, and
        // beat 7 opens bar 4.
        if (i + 1 < mMeters.size() && mMeters[i + 1].start <= time) {
            // A signature that changes mid-bar still begins a bar.
            number += static_cast<int>(std::ceil((end - mMeters[i].start) / length - 1e-9));
        } else {
            number += static_cast<int>(std::max(0.0, bars));
            break;
        }
    }
    return number;
}

BeatStrength Tune::StrengthAt(double time) const {
    const Bar bar = BarAt(time);
    return bar.meter.StrengthAt(time - bar.start);
}

double Tune::TempoAt(double time) const { return ChangeAt(mTempos, time).beatsPerMinute; }

double Tune::End() const { return notes.empty() ? 0 : notes.back().onset + notes.back().length; }

int Tune::SungNotes(int firstNote, int noteCount) const {
    int sung = 0;
    const int end = std::min(firstNote + noteCount, static_cast<int>(notes.size()));
    for (int n = std::max(0, firstNote); n < end; n++)
        if (!notes[static_cast<size_t>(n)].tiedOver || n == firstNote) sung++;
    return sung;
}
