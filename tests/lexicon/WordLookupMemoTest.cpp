#include "WordLookupMemo.h"

#include <gtest/gtest.h>

#include <string>

// Answers are shared by spellings that differ in ASCII case only, "not
// listed" is an answer too, and the memo never holds more than its capacity.
TEST(WordLookupMemo, RemembersAnswersIgnoringCaseAndStaysBounded) {
    int entries[2] = {0, 0};
    WordLookupMemo<int> memo;
    memo.Remember("Love", &entries[0]);
    memo.Remember("zorble", nullptr);
    struct {
        const char* word;
        bool remembered;
        int* answer;
    } cases[] = {
        {"love", true, &entries[0]}, {"LOVE", true, &entries[0]}, {"zorble", true, nullptr},
        {"Zorble", true, nullptr},   {"loves", false, nullptr},   {"", false, nullptr},
    };
    for (const auto& c : cases) {
        int* answer = &entries[1];
        EXPECT_EQ(memo.Find(c.word, answer), c.remembered) << c.word;
        EXPECT_EQ(answer, c.remembered ? c.answer : &entries[1]) << c.word;
    }

    for (size_t i = 0; i < WordLookupMemo<int>::kCapacity + 10; i++)
        memo.Remember(("w" + std::to_string(i)).c_str(), &entries[1]);
    EXPECT_LE(memo.Size(), WordLookupMemo<int>::kCapacity);
    memo.Forget();
    int* answer = nullptr;
    EXPECT_FALSE(memo.Find("w1", answer));
}
