/*
 * Checks the way from sheet music to a Tune. MxlArchive::RootFile takes the bytes of a zip archive
 * and gives the score its container names; MusicXmlReader::Read takes score text and a verse
 * number and fills a Tune or an error text; XmlText::Depth measures how deep elements nest. Score
 * and Note write the XML for most cases, and Zip packs entries into an archive.
 */
#include "MusicXmlReader.h"
#include "MxlArchive.h"
#include "XmlText.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <sstream>

namespace {

// A one-part score of the given measures' contents.
std::string Score(const std::string& measures, const std::string& attributes = "<divisions>1</divisions>") {
    // The attributes given replace the default ones whole. Durations count in divisions, so with
    // the default of 1 a duration of 1 is a quarter note.
    return "<score-partwise><part id=\"P1\"><measure number=\"1\"><attributes>" + attributes + "</attributes>" +
           measures + "</measure></part></score-partwise>";
}

// The octave is fixed at 4, which makes C pitch 60, E 64, A 69 and B 71. The extra elements land
// after the duration, so a note that needs something before its pitch is written out by hand.
std::string Note(const char* step, int duration, const std::string& inside = "") {
    return std::string("<note><pitch><step>") + step + "</step><octave>4</octave></pitch><duration>" +
           std::to_string(duration) + "</duration>" + inside + "</note>";
}

// The 80 open tags are never closed, yet the error expected is the one about nesting, not the one
// about form. Declaring entities is enough to be refused, even though the score uses none.
TEST(MusicXmlReaderTest, HostileOrDamagedScoresGetOneSentence) {
    std::string deep;
    for (int i = 0; i < 80; i++) deep += "<a>";
    const struct {
        std::string xml;
        const char* says;
    } cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>" + Score(Note("C", 1)),
         "declares entities"},
        {deep, "nested more than 64"},
        {"<score-partwise><part>", "not well-formed"},
        {"<score-timewise/>", "time-wise"},
        {"<html/>", "not a MusicXML score"},
        {Score(Note("C", 1), "<divisions>0</divisions>"), "divisions"},
        {Score(Note("C", 1), "<divisions>1e300</divisions>"), "divisions"},
        {Score(Note("C", 1) + "<sound tempo=\"0\"/>"), "is not a tempo"},
        {Score(Note("C", 1) + "<direction><sound tempo=\"1e9\"/></direction>"), "is not a tempo"},
        {Score(Note("C", 99999)), "duration"},
        {Score(Note("C", -1)), "duration"},
        {Score("<note><rest/><duration>4</duration></note>"), "no notes"},
        {Score(Note("C", 1, "<lyric number=\"1\"><text>la</text></lyric>")), "not a verse"},  // verse 2 below
    };
    for (const auto& c : cases) {
        Tune tune;
        tune.title = "kept";
        std::string error;
        // Only the last case asks for verse 2, and it is known by its address, which works because
        // c is a reference into the array. A new case has to go before it.
        const int verse = &c == &cases[std::size(cases) - 1] ? 2 : 1;
        EXPECT_FALSE(MusicXmlReader::Read(c.xml, verse, tune, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(tune.title, "kept");
    }
}

// P1 comes first but has no lyrics, so P2 is the part read. The backup moves the time back before
// voice 2's A, which would otherwise follow voice 1 instead of sounding with it.
TEST(MusicXmlReaderTest, ThePartWithLyricsAndItsFirstVoiceAreRead) {
    const std::string xml =
        "<score-partwise><part id=\"P1\"><measure><attributes><divisions>2</divisions></attributes>" + Note("C", 8) +
        "</measure></part><part id=\"P2\"><measure><attributes><divisions>2</divisions></attributes>" +
        Note("E", 2, "<voice>1</voice><lyric><syllabic>begin</syllabic><text>Hel</text></lyric>") +
        Note("G", 2, "<voice>1</voice><chord/>") +  // a chord's second note is left out... (chord comes first)
        "<note><chord/><pitch><step>B</step><octave>4</octave></pitch><duration>2</duration></note>" +
        Note("F", 2,
             "<voice>1</voice><lyric><syllabic>end</syllabic><text>lo</text><elision/><text>all</text></lyric>") +
        "<backup><duration>6</duration></backup>" + Note("A", 6, "<voice>2</voice>") +
        "</measure></part></score-partwise>";
    Tune tune;
    std::string error;
    ASSERT_TRUE(MusicXmlReader::Read(xml, 1, tune, error)) << error;
    ASSERT_EQ(tune.syllables.size(), 2u);
    EXPECT_EQ(tune.syllables[0].text, "Hel");
    EXPECT_EQ(tune.syllables[1].text, "lo all");  // an elision: two syllables on one note
    EXPECT_EQ(tune.notes[0].pitch, 64);
    // Notes that must be left out are looked for by pitch: A4 is 69 and B4 is 71.
    for (const TuneNote& note : tune.notes) EXPECT_NE(note.pitch, 69) << "voice 2";
    for (const TuneNote& note : tune.notes) EXPECT_NE(note.pitch, 71) << "a chord's note";
}

// Self-closing elements add no level: a and b make 2, and c does not count. The "/>" inside the
// quoted attribute must not close b, and tags within a comment, a DOCTYPE or a CDATA section are
// passed over.
TEST(MusicXmlReaderTest, NestingIsMeasuredOutsideCommentsAndQuotes) {
    EXPECT_EQ(XmlText::Depth("<a><b x=\"/>\"><c/></b></a>", 100), 2);
    EXPECT_EQ(XmlText::Depth("<!-- <a><a><a> --><a/>", 100), 0);
    EXPECT_EQ(XmlText::Depth("<!DOCTYPE a [<!ELEMENT a ANY>]><a><![CDATA[<b><b>]]></a>", 100), 1);
}

// A zip archive of the given entries, made with libzip in a scratch file.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    static TempFolder folder;  // one for all: removing a folder costs a shell
    const std::string path = folder / "score.mxl";
    int error = 0;
    // Every call writes to the same path, so the truncation is needed to keep the entries of the
    // archive before it from staying in this one.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        // The final 0 tells libzip not to free the data, which still belongs to the entries.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);  // reads the buffers, which live until here
    // The file can be read back only after zip_close, since that is when libzip writes it.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The path has to match the name of the score's entry in the archives below.
const std::string kContainer = "<container><rootfiles><rootfile full-path=\"s/score.xml\"/></rootfiles></container>";

// The first archive is read under the default limit, the failing ones under 200000 bytes. The
// limit is on the unpacked size: 300000 spaces pack into very little and are still refused. An odd
// path is refused even where the container names another entry that is there.
TEST(MusicXmlReaderTest, ArchivesAreReadThroughTheirContainerWithinBounds) {
    std::string xml;
    std::string error;
    const std::string score = Score(Note("C", 1));
    EXPECT_TRUE(MxlArchive::RootFile(Zip({{"META-INF/container.xml", kContainer}, {"s/score.xml", score}}), xml, error))
        << error;
    EXPECT_EQ(xml, score);

    const struct {
        std::string zip;
        const char* says;
    } cases[] = {
        {Zip({{"META-INF/container.xml", kContainer}, {"s/score.xml", std::string(300000, ' ') + score}}),
         "expands past"},
        {Zip({{"META-INF/container.xml", kContainer}, {"../evil.xml", score}, {"s/score.xml", score}}), "odd path"},
        {Zip({{"META-INF/container.xml", kContainer}, {"/etc/score.xml", score}}), "odd path"},
        {Zip({{"s/score.xml", score}}), "lacks META-INF/container.xml"},
        {Zip({{"META-INF/container.xml", "<container/>"}, {"s/score.xml", score}}), "names no root file"},
        {Zip({{"META-INF/container.xml", kContainer}}), "lacks s/score.xml"},
        {std::string("PK\x03\x04", 4) + "garbage", "not a readable zip archive"},
    };
    for (const auto& c : cases) {
        xml.clear();
        EXPECT_FALSE(MxlArchive::RootFile(c.zip, xml, error, 200000)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Two dots are odd only as a whole step of the path: "a/../b" is refused, while "a/..b/c" and
// "x..y" pass.
TEST(MusicXmlReaderTest, OddPathsInAnArchive) {
    for (const char* odd : {"", "/a", "a/../b", "..", "a\\b", "c:x", "a\nb"})
        EXPECT_FALSE(MxlArchive::SafePath(odd)) << odd;
    for (const char* fine : {"a.xml", "META-INF/container.xml", "a/..b/c", "x..y"})
        EXPECT_TRUE(MxlArchive::SafePath(fine)) << fine;
}

}  // namespace
