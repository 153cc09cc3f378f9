// The change log: what a reader is told changed since the version it saw,
// and the display's lines kept by it, also for a reader the log has left
// behind.
#include "DisplayFixture.h"

#include "ChangeLog.h"
#include "TextLines.h"

namespace {

struct SpanCase {
    const char* name;
    std::vector<std::vector<int>> edits;  // line, removed breaks, added breaks
    bool all;
    int first, last, added;
};

TEST(ChangeLogTest, AReaderIsToldTheLinesEditedSinceItsVersion) {
    const SpanCase cases[] = {
        {"nothing since", {}, false, 0, -1, 0},
        {"a keystroke", {{4, 0, 0}}, false, 4, 4, 0},
        {"Enter", {{4, 0, 1}}, false, 4, 5, 1},
        {"a joined line", {{4, 1, 0}}, false, 4, 4, -1},
        {"two apart", {{2, 0, 0}, {7, 0, 0}}, false, 2, 7, 0},
        {"a line added above an edit moves it", {{7, 0, 0}, {2, 0, 1}}, false, 2, 8, 1},
    };
    for (const SpanCase& k : cases) {
        ChangeLog log;
        log.All();  // the text the reader has read
        unsigned long seen = log.Version();
        for (const std::vector<int>& e : k.edits) log.Edited(e[0], e[1], e[2]);
        const ChangedLines::Span span = log.Take(seen);
        EXPECT_EQ(k.all, span.all) << k.name;
        EXPECT_EQ(k.first, span.first) << k.name;
        EXPECT_EQ(k.last, span.last) << k.name;
        EXPECT_EQ(k.added, span.added) << k.name;
        EXPECT_EQ(log.Version(), seen) << k.name << ": the reader is up to date";
        EXPECT_GT(log.Take(seen).first, log.Take(seen).last) << k.name << ": and then told of nothing";
    }
}

TEST(ChangeLogTest, ReadersKeepTheirOwnVersions) {
    ChangeLog log;
    unsigned long meter = ChangeLog::kNothingSeen, colours = ChangeLog::kNothingSeen;
    EXPECT_TRUE(log.Take(meter).all) << "a reader that saw nothing reads everything";
    log.Edited(3, 0, 0);
    EXPECT_EQ(3, log.Take(meter).first);
    log.Edited(5, 0, 0);
    EXPECT_EQ(5, log.Take(meter).first);
    EXPECT_TRUE(log.Take(colours).all);
    log.Edited(1, 0, 0);
    const ChangedLines::Span span = log.Take(colours);
    EXPECT_FALSE(span.all);
    EXPECT_EQ(1, span.first);
    EXPECT_EQ(1, span.last);
    EXPECT_EQ(1, log.Take(meter).first);
}

TEST(ChangeLogTest, AReaderLeftBehindByTheTrimmedLogReadsEverything) {
    ChangeLog log;
    log.All();
    unsigned long behind = log.Version(), within = log.Version();
    for (size_t i = 0; i < ChangeLog::kCapacity; i++) log.Edited(static_cast<int>(i), 0, 0);
    const ChangedLines::Span kept = log.Since(within);
    EXPECT_FALSE(kept.all) << "the whole log is still held";
    EXPECT_EQ(0, kept.first);
    EXPECT_EQ(static_cast<int>(ChangeLog::kCapacity) - 1, kept.last);
    log.Edited(0, 0, 0);
    EXPECT_TRUE(log.Take(behind).all) << "the oldest change it missed is gone";
    log.Edited(9, 0, 0);
    EXPECT_FALSE(log.Take(behind).all);
}

TEST(ChangeLogTest, AChangeWithoutAPlaceSendsEveryReaderBackToTheWholeText) {
    ChangeLog log;
    log.All();
    unsigned long before = log.Version();
    log.Edited(2, 0, 0);
    log.All();
    unsigned long after = log.Version();
    log.Edited(4, 0, 0);
    EXPECT_TRUE(log.Take(before).all);
    EXPECT_FALSE(log.Take(after).all);
}

using DisplayLinesTest = DisplayTest;

// The display's lines against its text, read from the nodes.
void ExpectLinesOf(Fl_RichTextDisplay* d, const std::string& text) {
    const std::vector<std::string> lines = TextLines(text);
    EXPECT_EQ(text, d->Text());
    EXPECT_EQ(lines, d->Lines());
    ASSERT_EQ(static_cast<int>(lines.size()), d->LineCount());
    for (size_t i = 0; i < lines.size(); i++) EXPECT_EQ(lines[i], d->Line(static_cast<int>(i)));
    EXPECT_EQ("", d->Line(d->LineCount()));
}

TEST_F(DisplayLinesTest, TextAndLinesFollowEveryEdit) {
    mDisplay->SetWordWrap(false);
    ExpectLinesOf(mDisplay, "");
    Add("one\ntwo\nthree");
    ExpectLinesOf(mDisplay, "one\ntwo\nthree");
    mDisplay->mpCurrentChar = At(4);  // after the t of two
    Add("w\no");
    ExpectLinesOf(mDisplay, "one\ntw\nowo\nthree");
    mDisplay->DeleteText(2, 7);  // e\ntw\no
    ExpectLinesOf(mDisplay, "onwo\nthree");
    mDisplay->DeleteAllText();
    ExpectLinesOf(mDisplay, "");
}

// Wrapped rows are no lines: the display reads its lines whole then.
TEST_F(DisplayLinesTest, WrappedTextIsReadWhole) {
    mDisplay->SetWordWrap(true);
    Add("a long line of words that wraps in a narrow display, more than once or twice\nand a second");
    mDisplay->mpCurrentChar = At(0);
    Add("x\n");
    ExpectLinesOf(mDisplay,
                  "ax\n long line of words that wraps in a narrow display, more than once or twice\nand a second");
}

// Many edits with nobody reading the lines: the log forgot the oldest, and
// the lines are read again whole, not patched from what is left.
TEST_F(DisplayLinesTest, LinesLeftBehindByTheTrimmedLogAreReadWhole) {
    mDisplay->SetWordWrap(false);
    Add("a\nb\nc");
    ExpectLinesOf(mDisplay, "a\nb\nc");
    std::string text = "a\nb\nc";
    for (size_t i = 0; i < ChangeLog::kCapacity + 10; i++) {
        mDisplay->mpCurrentChar = nullptr;
        Add(i % 7 == 0 ? "\n" : "x");
        text.insert(0, i % 7 == 0 ? "\n" : "x");
    }
    ExpectLinesOf(mDisplay, text);
}

}  // namespace
