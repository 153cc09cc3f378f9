// The list of recovery copies a starting program offers: which copies, what
// state each is in, and discarding some of them.
#include "RecoveryOffer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <utime.h>

namespace {

const long long kCopyTime = 1765790000;  // when every copy below was made

// Leaves a copy as a program that ended without saving does.
std::string LeaveCopy(const std::string& folder, const std::string& name) {
    RecoveryStore store(folder);
    RecoveryFile::Copy copy;
    copy.documentName = name;
    copy.savedAt = kCopyTime;
    copy.contents.original = "words of " + name;
    std::string error;
    EXPECT_TRUE(store.Write(copy, error)) << error;
    return store.CopyPath();
}

void SetModified(const std::string& path, long long when) {
    struct utimbuf times = {static_cast<time_t>(when), static_cast<time_t>(when)};
    ASSERT_EQ(0, utime(path.c_str(), &times));
}

class RecoveryOfferTest : public ::testing::Test {
protected:
    std::string Folder() const { return mTemp / "recovery"; }
    TempFolder mTemp;
};

TEST_F(RecoveryOfferTest, EachCopyIsListedWithItsState) {
    const std::string same = mTemp.Put("same.txt", "x");
    const std::string changed = mTemp.Put("changed.txt", "x");
    SetModified(same, kCopyTime - 60);
    SetModified(changed, kCopyTime + 60);
    struct Case {
        std::string name;
        RecoveryOffer::State state;
        const char* labelEnd;
    };
    const Case cases[] = {
        {"", RecoveryOffer::State::Intact, "  unnamed"},
        {same, RecoveryOffer::State::Intact, same.c_str()},
        {changed, RecoveryOffer::State::OriginalChanged, "(the file has been changed since)"},
        {mTemp / "deleted.txt", RecoveryOffer::State::OriginalDeleted, "(the file has been deleted since)"},
    };
    for (const Case& c : cases) LeaveCopy(Folder(), c.name);
    mTemp.Put("recovery/copy-9-9-9.lyrics", "Quorva recovery copy 1\nname: /a.txt\n<ORIG");

    RecoveryStore store(Folder());
    RecoveryOffer offer(store);
    ASSERT_EQ(5u, offer.Entries().size());
    EXPECT_EQ(Folder(), offer.Folder());
    for (const Case& c : cases) {
        bool found = false;
        for (const RecoveryOffer::Entry& entry : offer.Entries()) {
            if (entry.state == RecoveryOffer::State::Damaged || entry.copy.documentName != c.name) continue;
            found = true;
            EXPECT_EQ(c.state, entry.state) << c.name;
            EXPECT_EQ("words of " + c.name, entry.copy.contents.original);
            std::string label = RecoveryOffer::Label(entry);
            EXPECT_EQ(label.size() - strlen(c.labelEnd), label.rfind(c.labelEnd)) << label;
        }
        EXPECT_TRUE(found) << c.name;
    }
    const RecoveryOffer::Entry& damaged = offer.Entries().front();  // by its file's time, the newest
    ASSERT_EQ(RecoveryOffer::State::Damaged, damaged.state);
    EXPECT_EQ(0u, RecoveryOffer::Label(damaged).find("damaged copy copy-9-9-9.lyrics ("))
        << RecoveryOffer::Label(damaged);
}

// A copy dated ahead of the clock (planted, or from a clock set wrong) says
// so in the list: its date cannot vouch for the file it names.
TEST(RecoveryOfferLabel, ACopyDatedInTheFutureIsFlagged) {
    RecoveryOffer::Entry entry;
    entry.copy.documentName = "/home/me/song.txt";
    entry.copy.savedAt = static_cast<long long>(time(nullptr)) + 3600;
    const std::string label = RecoveryOffer::Label(entry);
    EXPECT_EQ(label.size() - strlen("(dated in the future)"), label.rfind("(dated in the future)")) << label;
    entry.copy.savedAt = static_cast<long long>(time(nullptr));
    EXPECT_EQ(std::string::npos, RecoveryOffer::Label(entry).find("future"));
}

// The state of the original is the judge's: one that knows more (the
// file's identity, say) can be put in.
TEST_F(RecoveryOfferTest, TheOriginalsStateComesFromTheJudge) {
    LeaveCopy(Folder(), "/any.txt");
    RecoveryStore store(Folder());
    RecoveryOffer offer(store, [](const RecoveryFile::Copy&) { return RecoveryOffer::State::OriginalChanged; });
    ASSERT_EQ(1u, offer.Entries().size());
    EXPECT_EQ(RecoveryOffer::State::OriginalChanged, offer.Entries()[0].state);
}

// Discarded rows go with their copies and locks, damaged ones too; a copy
// that another window took meanwhile stays, and the caller hears why.
TEST_F(RecoveryOfferTest, DiscardRemovesTheCopiesOfTheRowsOnly) {
    for (int i = 0; i < 4; i++) LeaveCopy(Folder(), "/song" + std::to_string(i) + ".txt");
    SetModified(mTemp.Put("recovery/copy-9-9-9.lyrics", "damaged"), kCopyTime + 60);
    RecoveryStore store(Folder());
    RecoveryOffer offer(store);
    ASSERT_EQ(5u, offer.Entries().size());
    ASSERT_EQ(RecoveryOffer::State::Damaged, offer.Entries()[0].state);
    std::vector<std::string> paths;
    for (const RecoveryOffer::Entry& entry : offer.Entries()) paths.push_back(entry.copyPath);

    // Another window recovers the second copy before the user discards it.
    RecoveryStore other(Folder());
    ASSERT_TRUE(other.Adopt(paths[1]));

    std::string error;
    EXPECT_FALSE(offer.Discard({0, 1, 4, 4, 99}, error));
    EXPECT_NE(std::string::npos, error.find("another window is using it")) << error;
    ASSERT_EQ(3u, offer.Entries().size());
    EXPECT_EQ(paths[1], offer.Entries()[0].copyPath);
    EXPECT_EQ(paths[2], offer.Entries()[1].copyPath);
    EXPECT_EQ(paths[3], offer.Entries()[2].copyPath);
    for (size_t gone : {0u, 4u}) {
        EXPECT_EQ("<missing>", ReadBytes(paths[gone]));
        EXPECT_EQ("<missing>", ReadBytes(paths[gone] + ".lock"));
    }
    EXPECT_NE("<missing>", ReadBytes(paths[1]));

    RecoveryStore later(Folder());
    EXPECT_EQ(2u, RecoveryOffer(later).Entries().size()) << "the one in use is not found";
}

}  // namespace
