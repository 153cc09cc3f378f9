// Stress marks set along a row in place and laid out once leave every node
// where marking them one by one does, and the row index agrees.
#include "DisplayFixture.h"
#include "RowIndexCheck.h"

namespace {

using MarkRunTest = DisplayTest;

TEST_F(MarkRunTest, MarksLaidOutOnceLeaveTheNodesWhereMarksOneByOneDo) {
    const char* text = "every flower in the evening hour\nand the second row\n";
    Add(text);
    mOther->AddText(text);
    const int marked[] = {0, 1, 6, 7, 8, 16, 20, 21, 27, 30, 34, 35};
    for (bool on : {true, false}) {
        for (int pos : marked) mOther->GetChar(pos)->SetMarkBold(on);
        Character* first = nullptr;
        Character* last = nullptr;
        for (int pos : marked) {
            Character* c = At(pos);
            ASSERT_TRUE(c->SetMarkBoldInPlace(on));
            if (!first) first = c;
            last = c;
        }
        Character::PlaceAfterMarks(first, last);
        for (Character *a = mDisplay->mpFirstChar, *b = mOther->mpFirstChar; a && b; a = a->mpNext, b = b->mpNext) {
            EXPECT_EQ(b->mX, a->mX) << "node " << Pos(a) << (on ? " marked" : " cleared");
            EXPECT_EQ(b->mLine, a->mLine) << "node " << Pos(a);
        }
        EXPECT_TRUE(RowIndexAgrees(mDisplay));
    }
}

}  // namespace
