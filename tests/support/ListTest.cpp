/*
 * Exercises a growable array through both its calls and its fields, so storage growth is checked
 * along with the contents. Each test starts from its own empty list. The expected capacities
 * follow one rule: when an element does not fit, the new capacity is the needed count plus twenty.
 */
#include "List.h"

#include <gtest/gtest.h>

TEST(List, StartsEmptyAndGrowsByTwentySpareSlots) {
    List<int*> list;
    EXPECT_EQ(list.mpItems, nullptr);
    EXPECT_EQ(list.mCount, 0);
    EXPECT_EQ(list.mCapacity, 0);
    int values[45];
    const int capacityAfter[] = {21, 42, 63};
    for (int i = 0; i < 45; i++) {
        list.Add(&values[i]);
        // Storage grows on adds 1, 22 and 43, so i = 20 still expects 21 and i = 21 expects 42.
        EXPECT_EQ(list.mCapacity, capacityAfter[i / 21]) << "after " << i + 1 << " adds";
    }
    EXPECT_EQ(list.mCount, 45);
    for (int i = 0; i < 45; i++) EXPECT_EQ(list.mpItems[i], &values[i]);
}

TEST(List, IndexingPastTheEndLengthensTheList) {
    List<int*> list;
    list[4] = nullptr;
    EXPECT_EQ(list.mCount, 5);
    EXPECT_EQ(list.mCapacity, 25);
}

TEST(List, RemoveClosesTheGapAndIgnoresBadIndexes) {
    List<long> list;
    for (long v : {10L, 11L, 12L, 13L}) list.Add(v);
    list.Remove(1);
    ASSERT_EQ(list.mCount, 3);
    EXPECT_EQ(list.mpItems[0], 10);
    EXPECT_EQ(list.mpItems[1], 12);
    EXPECT_EQ(list.mpItems[2], 13);
    list.Remove(-1);
    // Three elements remain, so 3 is the first index past the end.
    list.Remove(3);
    EXPECT_EQ(list.mCount, 3);
}

TEST(List, InsertFirstShiftsEverythingUp) {
    List<long> list;
    for (long v = 0; v < 21; v++) list.Add(v);  // exactly full
    ASSERT_EQ(list.mCapacity, 21);
    list.InsertFirst(-1);
    EXPECT_EQ(list.mCount, 22);
    EXPECT_EQ(list.mCapacity, 42);
    for (int i = 0; i < 22; i++) EXPECT_EQ(list.mpItems[i], i - 1);
}

TEST(List, SetSizeKeepsContentsAndZeroFrees) {
    List<long> list;
    for (long v = 0; v < 5; v++) list.Add(v);
    list.SetSize(3);
    EXPECT_EQ(list.mCapacity, 3);
    EXPECT_EQ(list.mpItems[2], 2);
    list.SetSize(0);
    EXPECT_EQ(list.mpItems, nullptr);
    EXPECT_EQ(list.mCapacity, 0);
}
