// The thesaurus reader (its damage table) and the ranking rules of related
// words and of rhymes ranked by a theme, on a small fixture (theme.*).
#include "RelatedFacts.h"
#include "RelatedListing.h"
#include "RelatedWords.h"
#include "RhymeDictionary.h"
#include "Thesaurus.h"
#include "ThemedRhymes.h"
#include "WordFrequencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

std::string Fixture(const std::string& name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/lexicon/" + name; }

std::vector<std::string> Names(const std::vector<RelatedWords::Entry>& entries) {
    std::vector<std::string> names;
    for (const RelatedWords::Entry& e : entries) names.push_back(e.word);
    return names;
}

TEST(ThesaurusTest, ReadsWordsAndLinksAndAddsTheGlossedByLinks) {
    Thesaurus thesaurus;
    std::string error;
    ASSERT_TRUE(thesaurus.Load(Fixture("theme.thes"), error)) << error;
    EXPECT_EQ(thesaurus.Size(), 20);
    int coffee = thesaurus.Find("coffee");
    ASSERT_GE(coffee, 0);
    EXPECT_EQ(thesaurus.Name(coffee), "coffee");
    EXPECT_EQ(thesaurus.Find("coffe"), -1);
    ASSERT_EQ(thesaurus.LinksEnd(coffee) - thesaurus.LinksBegin(coffee), 7);
    EXPECT_EQ(thesaurus.Name(static_cast<int>(thesaurus.LinksBegin(coffee)->word)), "java");
    EXPECT_EQ(thesaurus.LinksBegin(coffee)->relation, Thesaurus::Relation::Synonym);
    EXPECT_EQ(thesaurus.LinksBegin(coffee)[6].relation, Thesaurus::Relation::Gloss);
    // bean, brew, mocha and roast name coffee in their glosses.
    std::vector<std::string> glossedBy;
    for (const Thesaurus::Link* l = thesaurus.GlossedByBegin(coffee); l != thesaurus.GlossedByEnd(coffee); ++l)
        glossedBy.emplace_back(thesaurus.Name(static_cast<int>(l->word)));
    EXPECT_EQ(glossedBy, (std::vector<std::string>{"bean", "brew", "mocha", "roast"}));
    EXPECT_EQ(thesaurus.LinkCount(coffee), 11);
}

TEST(ThesaurusTest, DamagedFileIsRefusedWholeWithOneMessage) {
    struct Case {
        const char* text;
        const char* message;  // part of the error
    };
    const Case cases[] = {
        {"", "no words"},
        {"# only a comment\n", "no words"},
        {"b\na\n", "line 2: \"a\" is out of order"},
        {"a\na\n", "line 2: \"a\" is out of order or repeated"},
        {"A\n", "line 1: not a word"},
        {"a-b\n", "line 1: not a word"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n", "line 1: not a word"},
        {"a x:b\nb\n", "line 1: a group is not tag:words"},
        {"a s:\nb\n", "line 1: a group is not tag:words"},
        {"a s\nb\n", "line 1: a group is not tag:words"},
        {"a s:b \nb\n", "line 1: a group is not tag:words"},
        {"a s:b,\nb\n", "line 1: \"\" has no line of its own"},
        {"a s:b,,b\nb\n", "line 1: \"\" has no line of its own"},
        {"a s:c\nb\n", "line 1: \"c\" has no line of its own"},
        {"a\n\nb s:zz\n", "line 3: \"zz\" has no line of its own"},
        {"a s:b\x01\nb\n", "has no line of its own"},
        {"a s4:b\nb\n", "line 1: a group is not tag:words"},
        {"a s0:b\nb\n", "line 1: a group is not tag:words"},
        {"a s1:\nb\n", "line 1: a group is not tag:words"},
        {"a s12:b\nb\n", "line 1: a group is not tag:words"},
    };
    for (const Case& c : cases) {
        Thesaurus thesaurus;
        std::string error;
        EXPECT_FALSE(thesaurus.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
        EXPECT_FALSE(thesaurus.IsLoaded());
        EXPECT_EQ(thesaurus.Find("a"), -1);
    }
}

TEST(ThesaurusTest, AcceptsWindowsLineEndsAndNoFinalNewline) {
    Thesaurus thesaurus;
    std::string error;
    ASSERT_TRUE(thesaurus.Parse("# c\r\na s:b,c\r\nb g:a\r\nc", error)) << error;
    EXPECT_EQ(thesaurus.Size(), 3);
    EXPECT_EQ(thesaurus.LinkCount(thesaurus.Find("a")), 3);  // b, c and b's gloss
}

TEST(ThesaurusTest, ReadsTheSenseTierOfEachGroupAndGivesItToTheGlossedByLinks) {
    Thesaurus thesaurus;
    std::string error;
    ASSERT_TRUE(thesaurus.Parse("bowl\ncup o:mug h3:bowl,hole c:bowl\ndrink g2:cup\nhole\nmug\n", error)) << error;
    const int cup = thesaurus.Find("cup");
    ASSERT_EQ(thesaurus.LinksEnd(cup) - thesaurus.LinksBegin(cup), 4);
    const Thesaurus::Link* links = thesaurus.LinksBegin(cup);
    EXPECT_EQ(links[0].sense, 0);
    EXPECT_EQ(links[1].relation, Thesaurus::Relation::Hypernym);
    EXPECT_EQ(links[1].sense, 3);
    EXPECT_EQ(links[2].sense, 3);
    EXPECT_EQ(links[3].relation, Thesaurus::Relation::Coordinate);
    EXPECT_EQ(links[3].sense, 0);
    // drink's gloss names cup in a sense of tier 2: so does cup's GlossedBy link.
    ASSERT_EQ(thesaurus.GlossedByEnd(cup) - thesaurus.GlossedByBegin(cup), 1);
    EXPECT_EQ(thesaurus.GlossedByBegin(cup)->relation, Thesaurus::Relation::GlossedBy);
    EXPECT_EQ(thesaurus.GlossedByBegin(cup)->sense, 2);
}

TEST(ThesaurusTest, TooManyLinksOnOneLineAreRefused) {
    std::string text = "a s:b";
    for (size_t i = 0; i < Thesaurus::kMaxLinksPerWord; ++i) text += ",b";
    text += "\nb\n";
    Thesaurus thesaurus;
    std::string error;
    EXPECT_FALSE(thesaurus.Parse(text, error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

TEST(ThesaurusTest, MissingFileGivesItsName) {
    Thesaurus thesaurus;
    std::string error;
    EXPECT_FALSE(thesaurus.Load("/nonexistent/thesaurus.txt", error));
    EXPECT_EQ(error, "/nonexistent/thesaurus.txt: cannot be read");
}

class RelatedWordsTest : public ::testing::Test {
protected:
    RelatedWordsTest() : mDictionary(Fixture("theme.dict").c_str()) {
        std::string error;
        EXPECT_TRUE(mThesaurus.Load(Fixture("theme.thes"), error)) << error;
        EXPECT_TRUE(mFrequencies.Load(Fixture("theme.freq"), mDictionary, error)) << error;
        mpRelated.reset(new RelatedWords(mThesaurus, mDictionary, &mFrequencies));
    }

    RhymeDictionary mDictionary;
    Thesaurus mThesaurus;
    WordFrequencies mFrequencies;
    std::unique_ptr<RelatedWords> mpRelated;
};

TEST_F(RelatedWordsTest, CloserRelationsFirstThenOrdinaryWordsByFrequency) {
    // java: a synonym. bean and roast: in coffee's gloss, and glossing each
    // other too (a shared gloss), which lifts them to the band of the
    // narrower words espresso, mocha and kona, and ahead of them by
    // frequency; kona (a name) is no word a lyric uses and not listed
    // though it is the most frequent. beverage: broader; brew: names coffee
    // in its gloss. drink (two paths), water and tea (one): only two steps
    // away, last.
    EXPECT_EQ(Names(mpRelated->Find({"coffee"}, 100)),
              (std::vector<std::string>{"java", "bean", "roast", "espresso", "mocha", "beverage", "brew", "drink",
                                        "water", "tea"}));
}

// A word's main senses come first: a link of a rare sense counts less than
// the same link of a main one, even for a far more frequent word.
TEST(RelatedWordsSenseTest, LinksOfMainSensesComeBeforeThoseOfRareOnes) {
    Thesaurus thesaurus;
    std::string error;
    // cup: mug and teacup narrower in its main sense; hole and prize
    // broader in rare ones (a golf hole, a trophy); bowl beside it under
    // crockery; take names cup in a rare sense's gloss.
    ASSERT_TRUE(
        thesaurus.Parse("bowl\ncrockery\ncup h:crockery h3:hole,prize o:mug,teacup c:bowl\nhole\nmug\n"
                        "prize\ntake g3:cup\nteacup\n",
                        error))
        << error;
    RelatedWords::Facts facts(static_cast<size_t>(thesaurus.Size()));
    // Frequency ranks: the words of rare senses are the most frequent.
    const struct {
        const char* word;
        int rank;
    } ranks[] = {{"bowl", 900}, {"crockery", 9000}, {"cup", 800}, {"hole", 300},
                 {"mug", 2000}, {"prize", 400},     {"take", 50}, {"teacup", 8000}};
    for (const auto& r : ranks) {
        const size_t i = static_cast<size_t>(thesaurus.Find(r.word));
        facts.syllables[i] = 1;
        facts.stress[i] = "1";
        facts.rank[i] = r.rank;
        facts.ordinary[i] = 1;
    }
    RelatedWords related(thesaurus, std::move(facts));
    EXPECT_EQ(Names(related.Find({"cup"}, 10)),
              (std::vector<std::string>{"mug", "teacup", "bowl", "crockery", "hole", "prize", "take"}));
}

TEST_F(RelatedWordsTest, EntriesCarrySyllablesAndStressAndEachWordOnce) {
    std::vector<RelatedWords::Entry> entries = mpRelated->Find({"coffee"}, 6);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[3].word, "espresso");
    EXPECT_EQ(entries[3].syllables, 3);
    EXPECT_EQ(entries[3].stress, "012");
    EXPECT_EQ(entries[3].rank, 900);
    EXPECT_TRUE(entries[3].ordinary);
    EXPECT_EQ(entries[5].word, "beverage");  // kona, a name, is left out
    EXPECT_TRUE(entries[5].ordinary);
    std::vector<std::string> all = Names(mpRelated->Find({"coffee", "mocha", "bean"}, 100));
    std::vector<std::string> unique = all;
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
    // The theme words themselves are not offered.
    EXPECT_EQ(std::count(all.begin(), all.end(), "coffee"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "mocha"), 0);
}

TEST_F(RelatedWordsTest, WordsRelatedToSeveralThemeWordsComeFirst) {
    // beverage is broader than both coffee and tea.
    std::vector<std::string> both = Names(mpRelated->Find({"coffee", "tea"}, 100));
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both[0], "beverage");
    // Unknown theme words are ignored; none known, nothing related.
    EXPECT_EQ(Names(mpRelated->Find({"zzz", "coffee"}, 100)), Names(mpRelated->Find({"coffee"}, 100)));
    EXPECT_TRUE(mpRelated->Find({"zzz"}, 100).empty());
    EXPECT_TRUE(mpRelated->Find({}, 100).empty());
}

TEST_F(RelatedWordsTest, InflectedFormsAreFoundByTheirStem) {
    const struct {
        const char* word;
        const char* stem;  // null: not found
    } cases[] = {
        {"coffee", "coffee"}, {"COFFEE", "coffee"}, {"cups", "cup"},      {"brewing", "brew"}, {"brewed", "brew"},
        {"stopped", "stop"},  {"stopping", "stop"}, {"berries", "berry"}, {"mugs", "mug"},     {"roasting", "roast"},
        {"brews", "brew"},    {"xyz", nullptr},     {"s", nullptr},       {"", nullptr},
    };
    for (const auto& c : cases) {
        int index = mpRelated->Resolve(c.word);
        if (!c.stem) EXPECT_EQ(index, -1) << c.word;
        else if (index < 0) ADD_FAILURE() << c.word << " not found";
        else EXPECT_EQ(mThesaurus.Name(index), c.stem) << c.word;
    }
    EXPECT_EQ(Names(mpRelated->Find({"coffees"}, 100)), Names(mpRelated->Find({"coffee"}, 100)));
}

TEST_F(RelatedWordsTest, ThemeTextIsCutIntoBoundedWords) {
    EXPECT_EQ(RelatedWords::ThemeWords("Coffee, cups & brewing!"),
              (std::vector<std::string>{"coffee", "cups", "brewing"}));
    EXPECT_TRUE(RelatedWords::ThemeWords(" \t,;").empty());
    std::string many;
    for (int i = 0; i < 100; ++i) many += "word ";
    EXPECT_EQ(RelatedWords::ThemeWords(many).size(), RelatedWords::kMaxThemeWords);
    EXPECT_EQ(RelatedWords::ThemeWords(std::string(1000, 'a'))[0].size(), Thesaurus::kMaxWordLength);
}

RhymeFinder::Entry Rhyme(const char* name) { return {nullptr, name, 1, "1", 0, true}; }

TEST_F(RelatedWordsTest, ThemedRhymesListRelatedOnesPerfectFirstEachOnce) {
    std::vector<RhymeFinder::Section> sections = {
        {RhymeType::Perfect, {Rhyme("car"), Rhyme("jars"), Rhyme("bar")}},
        {RhymeType::Assonance, {Rhyme("java"), Rhyme("stop"), Rhyme("jars")}},
    };
    // jars counts as jar, narrower than cup; java is coffee's synonym, but a
    // near rhyme, so after the perfect one.
    std::vector<ThemedRhymes::Entry> themed = ThemedRhymes::Find(*mpRelated, {"coffee", "cup"}, sections);
    ASSERT_EQ(themed.size(), 2u);
    EXPECT_EQ(themed[0].rhyme.name, "jars");
    EXPECT_EQ(themed[0].type, RhymeType::Perfect);
    EXPECT_EQ(themed[1].rhyme.name, "java");
    EXPECT_EQ(themed[1].type, RhymeType::Assonance);
    // No known theme word: nothing is themed.
    EXPECT_TRUE(ThemedRhymes::Find(*mpRelated, {"zzz"}, sections).empty());
}

TEST_F(RelatedWordsTest, ThemedRhymesLeaveOutFaintLinks) {
    // water is only two steps from coffee: left out of the themed rhymes.
    std::vector<float> scores = mpRelated->Scores({"coffee"});
    EXPECT_GT(scores[static_cast<size_t>(mThesaurus.Find("water"))], 0.0f);
    std::vector<RhymeFinder::Section> sections = {{RhymeType::Perfect, {Rhyme("water"), Rhyme("bean")}}};
    std::vector<ThemedRhymes::Entry> themed = ThemedRhymes::Find(*mpRelated, {"coffee"}, sections);
    ASSERT_EQ(themed.size(), 1u);
    EXPECT_EQ(themed[0].rhyme.name, "bean");
}

}  // namespace

namespace {

TEST(RelatedListingTest, GroupsBySyllablesAndMarksTheWordsThatFitTheSlot) {
    std::vector<RelatedWords::Entry> entries = {
        {"java", 1.0, 2, "10", 800, true},  {"bean", 0.8, 1, "1", 300, true},  {"espresso", 0.8, 3, "012", 900, true},
        {"mocha", 0.8, 2, "10", 950, true}, {"roast", 0.7, 1, "1", 550, true},
    };
    std::vector<RhymeListing::Mark> marks;
    std::string text = RelatedListing::Format("Words like Coffee:", entries, "10", &marks);
    EXPECT_EQ(text,
              "words like coffee:\n\n"
              "1 syllable:\nbean, roast\n\n"
              "2 syllables:\njava, mocha\n\n"
              "3 syllables:\nespresso\n\n");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(text.substr(static_cast<size_t>(marks[0].start), static_cast<size_t>(marks[0].end - marks[0].start)),
              "java");
    EXPECT_EQ(text.substr(static_cast<size_t>(marks[1].start), static_cast<size_t>(marks[1].end - marks[1].start)),
              "mocha");
    marks.clear();
    EXPECT_EQ(RelatedListing::Format("Words like zzz:", {}, "1", &marks), "words like zzz:\n\nnone\n");
    EXPECT_TRUE(marks.empty());
    // No slot: nothing marked.
    RelatedListing::Format("", entries, "", &marks);
    EXPECT_TRUE(marks.empty());
}

}  // namespace

namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream in(Fixture(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TooManyPhones() {
    std::string phones;
    for (int i = 0; i < 40; ++i) phones += " T";
    return phones;
}

// The facts read straight from the lists' text are those the loaded lists
// give, so the command line and the window rank alike.
TEST(RelatedFactsTest, TheListsTextGivesTheFactsOfTheLoadedLists) {
    Thesaurus thesaurus;
    std::string error;
    ASSERT_TRUE(thesaurus.Load(Fixture("theme.thes"), error)) << error;
    RhymeDictionary dictionary(Fixture("theme.dict").c_str());
    WordFrequencies frequencies;
    ASSERT_TRUE(frequencies.Load(Fixture("theme.freq"), dictionary, error)) << error;
    RelatedWords loaded(thesaurus, dictionary, &frequencies);
    RelatedWords read(thesaurus, RelatedFacts::Read(thesaurus, ReadFixture("theme.dict"), ReadFixture("theme.freq")));
    for (const char* word : {"coffee", "cup", "beverage", "stop"}) {
        std::vector<RelatedWords::Entry> a = loaded.Find({word}, 50), b = read.Find({word}, 50);
        ASSERT_EQ(Names(a), Names(b)) << word;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].syllables, b[i].syllables) << a[i].word;
            EXPECT_EQ(a[i].stress, b[i].stress) << a[i].word;
            EXPECT_EQ(a[i].rank, b[i].rank) << a[i].word;
            EXPECT_EQ(a[i].ordinary, b[i].ordinary) << a[i].word;
        }
    }
}

TEST(RelatedFactsTest, AlternatesCommentsAndBrokenLinesArePassedOver) {
    Thesaurus thesaurus;
    std::string error;
    ASSERT_TRUE(thesaurus.Parse("coffee s:java\njava s:coffee\nmug\n", error)) << error;
    RelatedWords::Facts facts = RelatedFacts::Read(thesaurus,
                                                   ";;; comment\nCOFFEE  K AA1 F IY0\r\nCOFFEE(1)  K AO1 F IY0\n"
                                                   "JAVA\nMUG  M AH1 G" +
                                                       TooManyPhones() + "\n",
                                                   "# c\ncoffee 12 1\njava x 1\nmug - 0\n");
    EXPECT_EQ(1, RelatedFacts::Pronounced(facts)) << "java has no phones, mug too many";
    int coffee = thesaurus.Find("coffee"), mug = thesaurus.Find("mug");
    EXPECT_EQ(2, facts.syllables[static_cast<size_t>(coffee)]);
    EXPECT_EQ("10", facts.stress[static_cast<size_t>(coffee)]) << "the first pronunciation";
    EXPECT_EQ(12, facts.rank[static_cast<size_t>(coffee)]);
    EXPECT_EQ(1, facts.ordinary[static_cast<size_t>(coffee)]);
    EXPECT_EQ(0, facts.rank[static_cast<size_t>(thesaurus.Find("java"))]);
    EXPECT_EQ(0, facts.rank[static_cast<size_t>(mug)]);
}

}  // namespace
