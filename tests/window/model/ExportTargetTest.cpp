// Where an export may be written: the name offered, the extension added to
// a bare name, and the song's own file refused under any of its names.
#include "ExportTarget.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(ExportTarget, OffersTheSongsNameWithTheExportsExtensionBesideIt) {
    const struct {
        const char* song;
        const char* suffix;
        const char* extension;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/me/songs/twinkle.txt", "", ".pdf", "/home/me/songs", "twinkle.pdf"},
        {"/home/me/songs/twinkle.txt", "-parody", ".txt", "/home/me/songs", "twinkle-parody.txt"},
        {"/home/me/songs/v1.0 final", "", ".pdf", "/home/me/songs", "v1.0 final.pdf"},
        {"/home/me/songs/.hidden", "", ".pdf", "/home/me/songs", ".hidden.pdf"},
        {"", "", ".pdf", "", ""},  // an unnamed song: the chooser's own start
    };
    for (const auto& c : cases) {
        const FileChooserStart start = ExportTarget::Offer(c.song, c.suffix, c.extension, FileChooserStart::kPdfFilter);
        EXPECT_EQ(c.folder, start.folder) << c.song;
        EXPECT_EQ(c.name, start.name) << c.song;
        EXPECT_STREQ(FileChooserStart::kPdfFilter, start.filter);
    }
}

TEST(ExportTarget, ABareNameGetsTheExtension) {
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"/a/song", "/a/song.txt"},       {"/a/song.txt", "/a/song.txt"}, {"/a/song.lyr", "/a/song.lyr"},
        {"/v1.0/song", "/v1.0/song.txt"}, {"song", "song.txt"},           {"/a/.txt", "/a/.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.path, FileChooserStart::WithExtension(c.typed, ".txt")) << c.typed;

    // A file that is there was picked, not typed: it is meant as it is.
    TempFolder folder;
    const std::string picked = folder.Put("notes", "x");
    EXPECT_EQ(picked, FileChooserStart::FileMeant(picked, ".txt"));
    EXPECT_EQ(folder / "new.txt", FileChooserStart::FileMeant(folder / "new", ".txt"));
}

TEST(ExportTarget, TheSongsOwnFileIsRefusedUnderAnyOfItsNames) {
    TempFolder folder;
    const std::string song = folder.Put("song.txt", "<ORIGINAL>\n</ORIGINAL>\n");
    const std::string other = folder.Put("other.txt", "x");
    ASSERT_EQ(0, link(song.c_str(), (folder / "hard.txt").c_str()));
    ASSERT_EQ(0, symlink(song.c_str(), (folder / "soft.txt").c_str()));
    const struct {
        std::string path, song;
        ExportTarget::Verdict verdict;
    } cases[] = {
        {song, song, ExportTarget::kTheSong},
        {folder / "hard.txt", song, ExportTarget::kTheSong},
        {folder / "soft.txt", song, ExportTarget::kTheSong},
        {folder / "./song.txt", song, ExportTarget::kTheSong},
        {other, song, ExportTarget::kExisting},
        {folder / "new.txt", song, ExportTarget::kNewFile},
        {folder / "new.txt", folder / "new.txt", ExportTarget::kTheSong},  // a song still to be created
        {song, "", ExportTarget::kExisting},                               // an unnamed song has no file
    };
    for (const auto& c : cases) EXPECT_EQ(c.verdict, ExportTarget::Judge(c.path, c.song)) << c.path;
    EXPECT_NE(std::string::npos, ExportTarget::RefusalOf(song).find(song + "\nis the song you are working on"));
}

}  // namespace
