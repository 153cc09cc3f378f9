// A list mapped into memory: its bytes as they are, an empty file as no
// bytes, and what WholeFile refuses refused here too.
#include "MappedFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X characters in place, so the pattern must be a writable array, not
        // a string literal.
        char pattern[] = "/tmp/quorva-mf-XXXXXX";
        mFolder = mkdtemp(pattern);
    }
    // The negation uses the result of system, because GCC may still warn about an ignored result
    // after a plain cast to void.
    void TearDown() override { (void)!system(("rm -rf '" + mFolder + "'").c_str()); }
    std::string File(const char* name, const std::string& content) {
        std::string path = mFolder + "/" + name;
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
        return path;
    }
    std::string mFolder;
};

TEST_F(MappedFileTest, GivesTheBytesOfARegularFileWithinTheLimit) {
    // The explicit length of 21 keeps the bytes after the embedded NUL, which would otherwise end
    // the string.
    const std::string bytes("coffee s:java\n\0tail\r\n", 21);
    MappedFile file;
    std::string error;
    ASSERT_TRUE(file.Open(File("list.txt", bytes), error, 1024)) << error;
    EXPECT_EQ(bytes, file.Bytes());

    MappedFile empty;
    ASSERT_TRUE(empty.Open(File("empty.txt", ""), error, 1024)) << error;
    EXPECT_TRUE(empty.Bytes().empty());
}

TEST_F(MappedFileTest, RefusesWhatIsMissingTooLargeOrNoRegularFile) {
    std::string error;
    EXPECT_FALSE(MappedFile().Open(mFolder + "/missing.txt", error, 1024));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(MappedFile().Open(File("big.txt", std::string(2000, 'x')), error, 1024));
    EXPECT_NE(std::string::npos, error.find("too large")) << error;
    error.clear();
    const std::string fifo = mFolder + "/fifo";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    // A blocking open of a FIFO for reading waits for a writer, and there is none here, so such an
    // Open would hang the test rather than fail it.
    EXPECT_FALSE(MappedFile().Open(fifo, error, 1024));
    EXPECT_FALSE(error.empty());
}

}  // namespace
