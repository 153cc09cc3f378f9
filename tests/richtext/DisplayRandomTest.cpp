// Random edits on a wrapped and an unwrapped display keep the layout whole:
// rows are contiguous, every baseline belongs to its row, nodes in a row
// follow each other, and a newline starts the next row at the margin; the
// row index agrees with the nodes after every edit.
#include "DisplayFixture.h"
#include "RowIndexCheck.h"

#include <random>

namespace {

// A failed ASSERT returns from this helper only, not from the test, so the caller has to ask
// HasFatalFailure() before it goes on.
void ExpectWholeLayout(Fl_RichTextDisplay* d, const std::string& step) {
    int previousLine = 0;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) {
        ASSERT_EQ(c->mY, d->mTopMargin + d->mLineHeight * c->mLine) << step;
        Character* p = c->mpPrev;
        if (!p) {
            ASSERT_EQ(c->mLine, 0) << step;
            ASSERT_EQ(c->mX, d->mLeftMargin) << step;
            continue;
        }
        ASSERT_GE(c->mLine, previousLine) << step;
        // Rows may not skip a number: after row 3 comes row 3 or row 4.
        ASSERT_LE(c->mLine, previousLine + 1) << step;
        if (p->mChar == '\n') {
            ASSERT_EQ(c->mLine, p->mLine + 1) << step;
        }
        if (c->mLine != p->mLine) {
            ASSERT_EQ(c->mX, d->mLeftMargin) << step;
        } else if (p->mChar != '\t') {
            // Inside a row there is neither gap nor overlap: a node at 20 that is 9 wide puts the
            // next at 29. After a tab only a move to the right is required.
            ASSERT_EQ(c->mX, p->mX + p->mWidth) << step;
        } else {
            ASSERT_GT(c->mX, p->mX) << step;
        }
        previousLine = c->mLine;
    }
    // Empty text still counts as one row.
    int rows = d->mpFirstChar ? d->mpFirstChar->GetLastChar()->mLine + 1 : 1;
    ASSERT_GE(d->mTotalLines, rows) << step;
}

}  // namespace

class DisplayRandomTest : public DisplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DisplayRandomTest, RandomEditsKeepTheLayoutWhole) {
    mDisplay->SetWordWrap(GetParam());
    // The fixed seed repeats the same edits on each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(20261215);
    const char pieces[] = "abcdefghij      \t.,'WWW";
    int wrapped = 0;
    for (int step = 0; step < 1500; step++) {
        int count = Count();
        int op = static_cast<int>(random() % 10);
        std::string what;
        // Short text is always added to, which also keeps the count from being zero in the
        // remainders below.
        if (op < 6 || count < 5) {
            // Position 0 means a null cursor, before the first node; position 3 inserts after node
            // 2.
            int at = count ? static_cast<int>(random() % (count + 1)) : 0;
            mDisplay->mpCurrentChar = at ? At(at - 1) : nullptr;
            std::string text;
            int n = 1 + static_cast<int>(random() % (op == 0 ? 40 : 3));
            // About one character in 80 is a newline; the minus one leaves out the array's
            // terminating zero.
            for (int i = 0; i < n; i++) text += random() % 80 ? pieces[random() % (sizeof(pieces) - 1)] : '\n';
            mDisplay->AddText(text.c_str());
            what = "add at " + std::to_string(at);
        } else if (op < 8) {
            int from = static_cast<int>(random() % count);
            // The end may lie past the text: with 5 nodes, 4 + 5 gives 9.
            int to = from + static_cast<int>(random() % 6);
            mDisplay->DeleteText(from, to);
            what = "delete " + std::to_string(from) + ".." + std::to_string(to);
        } else {
            int from = static_cast<int>(random() % count);
            int to = from + static_cast<int>(random() % 30);
            mDisplay->SetSize(from, to, 10 + static_cast<int>(random() % 20));
            what = "size " + std::to_string(from) + ".." + std::to_string(to);
        }
        ExpectWholeLayout(mDisplay, "step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RowIndexAgrees(mDisplay)) << "step " << step << ": " << what;
        // A wrap that lasts is counted again after each step.
        for (Character* c = mDisplay->mpFirstChar; c && c->mpNext; c = c->mpNext)
            if (c->mpNext->mLine != c->mLine && c->mChar != '\n') wrapped++;
    }
    if (GetParam()) {
        EXPECT_GT(wrapped, 1000);  // the edits did exercise wrapping
    }
}

INSTANTIATE_TEST_SUITE_P(WrapOnAndOff, DisplayRandomTest, ::testing::Bool());
