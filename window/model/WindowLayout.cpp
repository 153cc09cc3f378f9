/*
 * Computes the window's rectangles from plain numbers, and turns dragged panes back into shares.
 * Compute flows the tool bar first, since its height decides where the panes begin, then divides
 * the panes with Split. Split settles which parts must stay at their minimum and leaves the exact
 * pixel rounding to Proportional. SharesOf goes the other way, and both directions pass shares
 * through Sane.
 */
#include "WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Parts of `total` in proportion to `weights`, rounded at each running sum
// so that they add up exactly and equal weights give parts that differ by
// at most one.
std::vector<int> Proportional(int total, const std::vector<long long>& weights) {
    long long sum = 0;
    for (long long w : weights) sum += w;
    std::vector<int> parts(weights.size(), 0);
    if (parts.empty()) return parts;
    if (sum <= 0) {
        parts.back() = total;
        return parts;
    }
    long long running = 0;
    int placed = 0;
    for (size_t i = 0; i < weights.size(); i++) {
        running += weights[i];
        // Rounding the running edge and not each part keeps errors from adding up: 100 over
        // weights 1, 1, 1 has edges 33, 67, 100, so parts 33, 34, 33.
        const int edge = static_cast<int>(std::llround(static_cast<double>(total) * running / sum));
        parts[i] = edge - placed;
        placed = edge;
    }
    return parts;
}

int Share(int part, int whole) {
    if (whole <= 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(part) * WindowLayout::kShareScale / whole));
}

}  // namespace

WindowLayout::PaneShares WindowLayout::Sane(PaneShares s) {
    s.original = std::max(s.original, 1);
    s.parody = std::max(s.parody, 1);
    const long long lyrics = 1LL * s.original + s.parody;
    // Scales both down to a sum of 9999, keeping their ratio: 8000 and 8000 become 4999 and 5000,
    // which leaves the rhyme column 1.
    if (lyrics >= kShareScale) {  // leave the rhyme column a part
        s.original = std::max(1, static_cast<int>(1LL * s.original * (kShareScale - 1) / lyrics));
        s.parody = std::max(1, kShareScale - 1 - s.original);
        if (s.original + s.parody >= kShareScale) s.original = kShareScale - 1 - s.parody;
    }
    s.rhymeTop = std::min(std::max(s.rhymeTop, 1), kShareScale - 1);
    return s;
}

std::vector<int> WindowLayout::Split(int total, const std::vector<int>& wanted, const std::vector<int>& minimums) {
    total = std::max(total, 0);
    const size_t n = wanted.size();
    long long minimumSum = 0;
    for (int m : minimums) minimumSum += m;
    if (total <= minimumSum) return Proportional(total, std::vector<long long>(minimums.begin(), minimums.end()));

    // Parts whose proportional width falls under their minimum are held at
    // it; the rest share what is left. Each round holds at least one more
    // part or ends.
    std::vector<bool> held(n, false);
    // Holding one part shrinks what the others share, which may push another under its minimum,
    // hence the rounds. For 600 wanted as 5000, 4000, 1000 with minimums 180, 180, 200, the first
    // round gives 300, 240, 60 and holds the third; the second shares 400 as 222 and 178 and holds
    // the second; the first then gets 220.
    for (size_t round = 0; round < n; round++) {
        long long free = total, weight = 0;
        for (size_t i = 0; i < n; i++) {
            if (held[i]) free -= minimums[i];
            else weight += std::max(wanted[i], 0);
        }
        bool heldMore = false;
        for (size_t i = 0; i < n; i++) {
            if (held[i]) continue;
            const double part = weight > 0 ? static_cast<double>(free) * std::max(wanted[i], 0) / weight : 0;
            if (part < minimums[i]) held[i] = heldMore = true;
        }
        if (!heldMore) break;
    }
    std::vector<long long> weights(n, 0);
    int free = total;
    for (size_t i = 0; i < n; i++) {
        if (held[i]) free -= minimums[i];
        else weights[i] = std::max(wanted[i], 0);
    }
    std::vector<int> parts = Proportional(free, weights);
    bool allHeld = true;
    for (size_t i = 0; i < n; i++) {
        if (held[i]) parts[i] = minimums[i];
        else allHeld = false;
    }
    // With all weights 0, Proportional gave the free pixels to the last part, but the loop above
    // overwrote it with its minimum, so they are added again.
    if (allHeld && n > 0) parts.back() += free;  // nobody wants more: the last takes the rest
    return parts;
}

WindowLayout::Result WindowLayout::Compute(const Input& in) {
    Result r;
    const int top = in.top;
    const int rowPitch = kSectionHeight + kMargin;
    int x = kMargin, row = 0, firstRowEnd = kMargin;
    for (int width : in.sectionWidths) {
        // The first section of a row is placed even when it is wider than the window; otherwise it
        // would leave an empty row behind.
        if (x > kMargin && x + width > in.width - kMargin) {
            row++;
            x = kMargin;
        }
        r.sections.push_back({x, top + kMargin + row * rowPitch, width, kSectionHeight});
        x += width + kMargin;
        if (row == 0) firstRowEnd = x;
    }
    r.toolbar = {0, top, in.width, kMargin + (row + 1) * rowPitch};

    const int room = in.width - kMargin - firstRowEnd;
    // A logo wider than kMinLogoWidth may shrink down to that; a smaller one is shown only at its
    // full width.
    if (in.logoWidth > 0 && in.logoHeight > 0 && room >= std::min(in.logoWidth, kMinLogoWidth)) {
        const int w = std::min(in.logoWidth, room);
        // Height follows width to keep the logo's proportions, and stays at least 1 for very flat
        // logos.
        const int h = std::max(1, static_cast<int>(1LL * in.logoHeight * w / in.logoWidth));
        r.logo = {in.width - kMargin - w, top + kMargin + std::max(0, (kSectionHeight - h) / 2), w, h};
    }

    const int panesTop = r.toolbar.y + r.toolbar.h;
    r.panes = {0, panesTop, in.width, std::max(0, in.height - panesTop - in.bottomHeight)};
    const PaneShares s = Sane(in.shares);
    const Rect& p = r.panes;
    if (!in.rhymesShown) {
        // The rhyme column's share is left out of the weights, so the two lyrics panes fill the
        // whole width; the rhyme rectangles keep their zero size.
        std::vector<int> w = Split(p.w, {s.original, s.parody}, {kMinLyricsWidth, kMinLyricsWidth});
        r.original = {p.x, p.y, w[0], p.h};
        r.parody = {p.x + w[0], p.y, w[1], p.h};
        return r;
    }
    std::vector<int> w = Split(p.w, {s.original, s.parody, kShareScale - s.original - s.parody},
                               {kMinLyricsWidth, kMinLyricsWidth, kMinRhymeWidth});
    r.original = {p.x, p.y, w[0], p.h};
    r.parody = {p.x + w[0], p.y, w[1], p.h};
    std::vector<int> h = Split(p.h, {s.rhymeTop, kShareScale - s.rhymeTop}, {kMinRhymeHeight, kMinRhymeHeight});
    r.rhymeTop = {p.x + w[0] + w[1], p.y, w[2], h[0]};
    r.rhymeBottom = {p.x + w[0] + w[1], p.y + h[0], w[2], h[1]};
    return r;
}

WindowLayout::PaneShares WindowLayout::SharesOf(const Result& dragged, bool rhymesShown, const PaneShares& before) {
    PaneShares s = before;
    const int o = dragged.original.w, p = dragged.parody.w;
    if (rhymesShown) {
        const int whole = o + p + dragged.rhymeTop.w;
        s.original = Share(o, whole);
        s.parody = Share(p, whole);
        s.rhymeTop = Share(dragged.rhymeTop.h, dragged.rhymeTop.h + dragged.rhymeBottom.h);
    } else if (o + p > 0) {
        // The hidden column's share survives because the lyrics total is kept: 7692 dragged to 400
        // and 600 pixels becomes 3077 and 4615.
        const int lyrics = before.original + before.parody;
        s.original = static_cast<int>(std::lround(static_cast<double>(lyrics) * o / (o + p)));
        s.parody = lyrics - s.original;
    }
    return Sane(s);
}

WindowLayout::RhymeRow WindowLayout::RowOfRhymeButtons(int x, int y, int w) {
    const int kOptionsWidth = 24;
    RhymeRow row;
    // Dropping the two side labels below 300 gives Get Rhymes room: at 300 it has 300 - 24 - 152 =
    // 124, at 299 it has 211. At the column's minimum of 200 it has 112, just enough for its own
    // label.
    row.otherLabels = w >= 300;
    const int other = row.otherLabels ? 76 : 32;
    const int get = std::max(0, w - kOptionsWidth - 2 * other);
    row.getRhymesLabel = get >= 110;
    row.getRhymes = {x, y, get, kRowHeight};
    row.options = {x + get, y, kOptionsWidth, kRowHeight};
    row.replace = {x + get + kOptionsWidth, y, other, kRowHeight};
    row.copy = {x + get + kOptionsWidth + other, y, other, kRowHeight};
    return row;
}
