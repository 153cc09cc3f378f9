#include "LineBeat.h"

#include "WordWeight.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// What overriding a weight costs (rule 4), and what the beat's own shape
// costs (rules 1 to 3). Tuned on hand-scanned verse.
constexpr int kStress = 6;      // a longer word's stressed or unstressed syllable
constexpr int kContent = 6;     // a one-syllable content word taken weak
constexpr int kFunction = 2;    // a one-syllable function word taken strong
constexpr int kSideBySide = 8;  // two strong syllables side by side
constexpr int kTwoWeak = 1;     // two weak syllables between strong ones
constexpr int kChange = 4;      // a change of spacing
constexpr int kLeadNone = 4;    // a line that starts strong
constexpr int kLeadTwo = 2;     // two weak syllables before the first strong one
constexpr int kLeadThree = 6;   // three of them
constexpr int kTailTwo = 1;     // two weak syllables after the last strong one
constexpr int kMaxLead = 3;     // weak syllables before the first strong one
constexpr int kMaxGap = 2;      // weak syllables between two strong ones, and after the last
constexpr int kNone = 1 << 20;  // no way

// A state of the beat after some syllables: the weak syllables since the
// last strong one (or since the line's start), and the spacing before that
// strong one: kNoBeat before the first, kFirst just after it.
constexpr int kNoBeat = 3, kFirst = 4, kGaps = 5, kWeakRuns = kMaxLead + 1;
constexpr int kStates = kGaps * kWeakRuns;
int StateOf(int weak, int gap) { return gap * kWeakRuns + weak; }

struct Costs {
    int strong = 0, weak = 0;
};

Costs CostsOf(char word) {
    switch (static_cast<WordWeight>(word)) {
        case WordWeight::kStressed:
            return {0, kStress};
        case WordWeight::kUnstressed:
            return {kStress, 0};
        case WordWeight::kContent:
            return {0, kContent};
        case WordWeight::kFunction:
            return {kFunction, 0};
        default:
            return {0, 0};
    }
}

// The state after a syllable taken strong or weak from `state`, and what
// the beat's shape costs for it; kNone when the beat cannot go there.
int Step(int state, bool strong, int& cost) {
    const int weak = state % kWeakRuns, gap = state / kWeakRuns;
    cost = 0;
    if (!strong) {
        if (weak + 1 > (gap == kNoBeat ? kMaxLead : kMaxGap)) return kNone;
        if (gap == kNoBeat && weak + 1 == 2) cost += kLeadTwo;
        if (gap == kNoBeat && weak + 1 == 3) cost += kLeadThree;
        return StateOf(weak + 1, gap);
    }
    if (gap == kNoBeat) {
        if (weak == 0) cost += kLeadNone;
        return StateOf(0, kFirst);
    }
    if (weak == 0) cost += kSideBySide;
    if (weak == 2) cost += kTwoWeak;
    if (gap != kFirst && gap > 0 && weak > 0 && gap != weak) cost += kChange;
    return StateOf(0, weak);
}

using Row = std::array<int, kStates>;

// Every move of the beat, worked out once: from each state, taking the
// syllable weak ([0]) or strong ([1]), the next state and the shape's cost.
struct Moves {
    int next[kStates][2];
    int shape[kStates][2];
    Moves() {
        for (int s = 0; s < kStates; s++)
            for (int strong = 0; strong < 2; strong++) next[s][strong] = Step(s, strong != 0, shape[s][strong]);
    }
};

const Moves& TheMoves() {
    static const Moves moves;
    return moves;
}

// The cheapest beat of the first i syllables ending in each state.
std::vector<Row> Forward(const std::vector<Costs>& costs) {
    const Moves& moves = TheMoves();
    std::vector<Row> forward(costs.size() + 1);
    for (Row& row : forward) row.fill(kNone);
    forward[0][StateOf(0, kNoBeat)] = 0;
    for (size_t i = 0; i < costs.size(); i++) {
        const int own[2] = {costs[i].weak, costs[i].strong};
        for (int s = 0; s < kStates; s++) {
            if (forward[i][s] >= kNone) continue;
            for (int strong = 0; strong < 2; strong++) {
                const int next = moves.next[s][strong];
                if (next == kNone) continue;
                const int cost = forward[i][s] + moves.shape[s][strong] + own[strong];
                if (cost < forward[i + 1][next]) forward[i + 1][next] = cost;
            }
        }
    }
    return forward;
}

// The cheapest beat of the syllables from i on, from each state; a line
// ends after a strong syllable and at most two weak ones.
std::vector<Row> Backward(const std::vector<Costs>& costs) {
    const Moves& moves = TheMoves();
    const size_t n = costs.size();
    std::vector<Row> backward(n + 1);
    for (int s = 0; s < kStates; s++)
        backward[n][s] = s / kWeakRuns == kNoBeat && n > 0 ? kNone : s % kWeakRuns == 2 ? kTailTwo : 0;
    for (size_t i = n; i-- > 0;) {
        const int own[2] = {costs[i].weak, costs[i].strong};
        for (int s = 0; s < kStates; s++) {
            int best = kNone;
            for (int strong = 0; strong < 2; strong++) {
                const int next = moves.next[s][strong];
                if (next == kNone || backward[i + 1][next] >= kNone) continue;
                best = std::min(best, backward[i + 1][next] + moves.shape[s][strong] + own[strong]);
            }
            backward[i][s] = best;
        }
    }
    return backward;
}

char LeanOf(char word) {
    switch (static_cast<WordWeight>(word)) {
        case WordWeight::kStressed:
        case WordWeight::kContent:
            return 'S';
        case WordWeight::kUnstressed:
        case WordWeight::kFunction:
            return 'w';
        default:
            return 'x';
    }
}

}  // namespace

std::string LineBeat::Settle(const std::string& wordWeights) { return Settle(wordWeights, std::string()); }

std::string LineBeat::Settle(const std::string& wordWeights, const std::string& sungWith) {
    const size_t n = wordWeights.size();
    std::string words = wordWeights;
    // Rule 5: a line's last word carries its rhyme.
    if (n > 0 && words[n - 1] == static_cast<char>(WordWeight::kFunction))
        words[n - 1] = static_cast<char>(WordWeight::kEither);
    // Rule 7: the tune's weight for the parody's either syllables.
    std::string result(n, 0);
    for (size_t i = 0; i < n && i < sungWith.size(); i++)
        if (words[i] == static_cast<char>(WordWeight::kEither) && (sungWith[i] == 'S' || sungWith[i] == 'w')) {
            result[i] = sungWith[i];
            words[i] = static_cast<char>(sungWith[i] == 'S' ? WordWeight::kContent : WordWeight::kFunction);
        }
    bool open = false;  // a syllable the beat settles
    for (size_t i = 0; i < n; i++)
        open |= !result[i] && words[i] != static_cast<char>(WordWeight::kStressed) &&
                words[i] != static_cast<char>(WordWeight::kUnstressed);
    if (!open) {
        for (size_t i = 0; i < n; i++)
            if (!result[i]) result[i] = LeanOf(words[i]);
        return result;
    }
    std::vector<Costs> costs(n);
    for (size_t i = 0; i < n; i++) costs[i] = CostsOf(words[i]);
    const std::vector<Row> forward = Forward(costs), backward = Backward(costs);
    const Moves& moves = TheMoves();
    for (size_t i = 0; i < n; i++) {
        const char lean = LeanOf(words[i]);
        const bool stress = words[i] == static_cast<char>(WordWeight::kStressed) ||
                            words[i] == static_cast<char>(WordWeight::kUnstressed);
        if (result[i] || stress) {  // rule 6
            if (!result[i]) result[i] = lean;
            continue;
        }
        int best[2] = {kNone, kNone};  // the cheapest beat with the syllable weak, strong
        const int own[2] = {costs[i].weak, costs[i].strong};
        for (int s = 0; s < kStates; s++) {
            if (forward[i][s] >= kNone) continue;
            for (int strong = 0; strong < 2; strong++) {
                const int next = moves.next[s][strong];
                if (next == kNone || backward[i + 1][next] >= kNone) continue;
                best[strong] = std::min(best[strong],
                                        forward[i][s] + moves.shape[s][strong] + own[strong] + backward[i + 1][next]);
            }
        }
        result[i] = best[1] < best[0] ? 'S' : best[0] < best[1] ? 'w' : lean;
    }
    return result;
}
