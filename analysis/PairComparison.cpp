/*
 * Lays a parody line against its original as both are sung and finds the places where their
 * stresses disagree. Each line is put into SungAlignment's form, the two get their sung counts
 * together, and each is spread into a list of syllable indexes read place by place. Weights decide
 * a clash only when asked for and both lines were weighed; otherwise the accents do.
 */
#include "PairComparison.h"

#include "LineBeat.h"
#include "SyllableWeight.h"

#include <algorithm>

namespace {

// True when the line's syllables were weighed (LineAnalyzer::SetWeighing).
bool Weighed(const LineAnalysis& line) { return line.weights.size() == static_cast<size_t>(line.syllables); }

}  // namespace

// Symmetric in its arguments. Only primary against none clashes; an accent of any other kind
// clashes with nothing.
bool PairComparison::StressClash(AccentType mine, AccentType theirs) {
    return (mine == ACCENT_PRIMARY && theirs == ACCENT_NONE) || (mine == ACCENT_NONE && theirs == ACCENT_PRIMARY);
}

SungAlignment::Line PairComparison::SungLine(const LineAnalysis& line) {
    SungAlignment::Line sung;
    sung.syllables = line.syllables;
    sung.accents = line.accents.data();
    sung.shortest = line.shortest;
    sung.longest = line.longest;
    sung.droppable = &line.droppable;
    sung.stretchable = &line.stretchable;
    return sung;
}

std::string PairComparison::SungWeights(const LineAnalysis& original, const LineAnalysis& parody) {
    if (parody.wordWeights.size() != static_cast<size_t>(parody.syllables)) return "";
    const SungAlignment::Line o = SungLine(original), p = SungLine(parody);
    int originalCount = 0, parodyCount = 0;
    SungAlignment::ChooseCounts(o, p, originalCount, parodyCount);
    const std::vector<int> a = SungAlignment::Sung(o, originalCount), b = SungAlignment::Sung(p, parodyCount);
    // A syllable that finds no partner below keeps 'x', so the original has no say in its weight.
    std::string sungWith(parody.wordWeights.size(), 'x');
    // With a = {0, 1, 2} and b = {0, -1, 1}, parody syllable 0 takes original weight 0 and
    // syllable 1 takes weight 2; a negative index is no syllable and is skipped.
    for (size_t k = 0; k < std::min(a.size(), b.size()); k++)
        if (b[k] >= 0 && a[k] >= 0) sungWith[static_cast<size_t>(b[k])] = original.weights[static_cast<size_t>(a[k])];
    return LineBeat::Settle(parody.wordWeights, sungWith);
}

std::vector<bool> PairComparison::RedSyllables(const LineAnalysis& mine, const LineAnalysis& theirs,
                                               bool mineIsOriginal, By by) {
    SungAlignment::Line own = SungLine(mine), other = SungLine(theirs);
    // Declared outside the if because own or other points to it until Clashes has run.
    std::string parodyWeights;
    if (by == By::kWeights && Weighed(mine) && Weighed(theirs)) {
        parodyWeights = mineIsOriginal ? SungWeights(mine, theirs) : SungWeights(theirs, mine);
        own.weights = mineIsOriginal ? &mine.weights : &parodyWeights;
        other.weights = mineIsOriginal ? &parodyWeights : &theirs.weights;
    }
    return SungAlignment::Clashes(own, other, mineIsOriginal);
}

PairComparison PairComparison::Compare(const LineAnalysis& original, const LineAnalysis& parody, By by) {
    PairComparison result;
    // Counts the written syllables, not the sung ones, so it may be nonzero while the ranges still
    // meet.
    result.countDifference = parody.syllables - original.syllables;
    result.fits = LineAnalysis::RangesMeet(original, parody);
    const SungAlignment::Line o = SungLine(original), p = SungLine(parody);
    int originalCount = 0, parodyCount = 0;
    SungAlignment::ChooseCounts(o, p, originalCount, parodyCount);
    const std::vector<int> a = SungAlignment::Sung(o, originalCount), b = SungAlignment::Sung(p, parodyCount);
    const size_t common = std::min(a.size(), b.size());
    const size_t longest = std::max(a.size(), b.size());
    auto accent = [](const LineAnalysis& line, int sung) {
        return sung < 0 ? ACCENT_NONE : line.accents[static_cast<size_t>(sung)];
    };
    const bool weighed = by == By::kWeights && Weighed(original) && Weighed(parody);
    const std::string parodyWeights = weighed ? SungWeights(original, parody) : std::string();
    auto clash = [&](size_t k) {
        if (!weighed) return StressClash(accent(parody, b[k]), accent(original, a[k]));
        return SyllableWeights::Clash(SungAlignment::WeightOf(parodyWeights, b[k]),
                                      SungAlignment::WeightOf(original.weights, a[k]));
    };
    // The length test must come first: clash indexes both lists. With 5 and 7 sung places, 5 and 6
    // are red without being compared.
    for (size_t k = 0; k < longest; k++)
        if (k >= common || clash(k)) result.clashes.push_back(static_cast<int>(k));
    return result;
}
