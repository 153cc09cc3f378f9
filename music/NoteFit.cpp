#include "NoteFit.h"

#include <algorithm>

namespace {

// The notes of a slot a syllable may start on: its first and each note not tied over.
std::vector<int> StartingNotes(const Tune& tune, const SungSlot& slot) {
    std::vector<int> notes;
    for (int n = slot.firstNote; n < slot.firstNote + slot.noteCount; n++)
        if (n == slot.firstNote || !tune.notes[static_cast<size_t>(n)].tiedOver) notes.push_back(n);
    return notes;
}

}  // namespace

const char* BeatClash::Describe() const {
    return kind == StrongOnWeakBeat ? "stressed on a weak beat" : "unstressed on the downbeat";
}

LineFit NoteFit::Of(const Tune& tune, const LineNotes& notes, const LineAnalysis& original, const LineAnalysis& parody,
                    const SungWeights& weights) {
    LineFit fit;
    fit.noteOf.assign(static_cast<size_t>(std::max(0, parody.syllables)), -1);
    if (notes.slots.empty()) return fit;
    fit.hasNotes = true;
    fit.fewest = static_cast<int>(notes.slots.size());
    fit.most = notes.notes;
    if (!parody.blank) {
        fit.tooMany = std::max(0, parody.shortest - fit.most);
        fit.tooFew = std::max(0, fit.fewest - parody.longest);
        fit.fits = fit.tooMany == 0 && fit.tooFew == 0;
    }

    // The syllables on the notes: one a slot, the extra ones on held slots from the left.
    int extra = std::clamp(parody.syllables - fit.fewest, 0, fit.most - fit.fewest);
    std::vector<int> originalSyllable;  // of each parody syllable: the slot it is sung in, first note only
    size_t k = 0;
    for (size_t slot = 0; slot < notes.slots.size() && k < fit.noteOf.size(); slot++) {
        const std::vector<int> starts = StartingNotes(tune, notes.slots[slot]);
        const int take = 1 + std::min(extra, static_cast<int>(starts.size()) - 1);
        extra -= take - 1;
        for (int t = 0; t < take && k < fit.noteOf.size(); t++, k++) {
            fit.noteOf[k] = starts[static_cast<size_t>(t)];
            originalSyllable.push_back(t == 0 ? static_cast<int>(slot) : -1);
        }
    }

    // The original's syllables weigh in only where its division is the tune's.
    const bool originalOnSlots = original.syllables == fit.fewest;
    for (size_t s = 0; s < fit.noteOf.size() && s < originalSyllable.size(); s++) {
        const int note = fit.noteOf[s];
        const BeatStrength beat = tune.StrengthAt(tune.notes[static_cast<size_t>(note)].onset);
        const SyllableWeight weight = weights.Of(parody, static_cast<int>(s));
        const SyllableWeight under = originalOnSlots && originalSyllable[s] >= 0
                                         ? weights.Of(original, originalSyllable[s])
                                         : SyllableWeight::kEither;
        if (weight == SyllableWeight::kStrong && beat <= BeatStrength::Weak && under != SyllableWeight::kStrong)
            fit.clashes.push_back({static_cast<int>(s), note, BeatClash::StrongOnWeakBeat});
        else if (weight == SyllableWeight::kWeak && beat == BeatStrength::Strongest && under == SyllableWeight::kStrong)
            fit.clashes.push_back({static_cast<int>(s), note, BeatClash::WeakOnDownbeat});
    }
    return fit;
}
