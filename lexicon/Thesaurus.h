// Thesaurus: the words related to each word, by kind of relation, read from
// data/thesaurus.txt (tools/gen_thesaurus.py builds it from WordNet). After
// '#' comment lines, one line a word, sorted by bytes:
//     word tag:w1,w2 tag1:w3 ...
// with lower-case letters only and the tags s h o l d p t g c (see
// Relation). A digit 1 to 3 after a tag says the group comes from a rarer
// sense of the word (Link::sense); none, from a main sense.
// Every word named in a group has a line of its own. The reader is strict:
// a damaged file (bad order, unknown tag or word, oversized) is refused
// whole with one message, so the program never works on half a thesaurus.
#ifndef QUORVA_THESAURUS_H
#define QUORVA_THESAURUS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Thesaurus {
public:
    enum class Relation : uint8_t {
        Synonym,     // s: another word of one of the word's senses
        Hypernym,    // h: a broader word
        Hyponym,     // o: a narrower word
        Similar,     // l: similar-to, also-see
        Derived,     // d: derivationally related form
        Part,        // p: part or member, either way
        Topic,       // t: topic domain, either way
        Gloss,       // g: a content word of the word's glosses
        Coordinate,  // c: another word under the same narrow broader word (cup, bowl)
        GlossedBy,   // the other way: a word whose glosses name this word (built on load)
    };
    static constexpr int kRelations = 10;
    // Sense tiers: 0 for a link from a main sense of the word, up to
    // kRarestSense for one from a sense WordNet's tagged texts never use.
    static constexpr int kRarestSense = 3;

    struct Link {
        uint32_t word;
        Relation relation;
        uint8_t sense;  // the tier of the sense the link comes from; for
                        // GlossedBy, of the sense of the word whose gloss it is
    };

    // Bounds of what the reader accepts.
    static constexpr size_t kMaxFileBytes = 64u << 20;
    static constexpr size_t kMaxWordLength = 31;
    static constexpr size_t kMaxLinksPerWord = 4096;

    // data/thesaurus.txt in the program's data folder (DataFolder).
    static std::string DefaultPath();

    // Reads the file; on failure the thesaurus is empty and `error` says why
    // in one line (file name, line number).
    bool Load(const std::string& path, std::string& error);
    // The same for text in memory (the fuzzing harness and the tests).
    bool Parse(std::string_view text, std::string& error);

    bool IsLoaded() const { return !mNameStart.empty(); }
    int Size() const { return mNameStart.empty() ? 0 : static_cast<int>(mNameStart.size()) - 1; }
    // Index of `word` (lower case), or -1.
    int Find(std::string_view word) const;
    std::string_view Name(int index) const;
    // The links of a word's line.
    const Link* LinksBegin(int index) const { return mLinks.data() + mLinkStart[static_cast<size_t>(index)]; }
    const Link* LinksEnd(int index) const { return mLinks.data() + mLinkStart[static_cast<size_t>(index) + 1]; }
    // The words whose glosses name this word (Relation::GlossedBy).
    const Link* GlossedByBegin(int index) const {
        return mGlossedBy.data() + mGlossedByStart[static_cast<size_t>(index)];
    }
    const Link* GlossedByEnd(int index) const {
        return mGlossedBy.data() + mGlossedByStart[static_cast<size_t>(index) + 1];
    }
    // Both kinds together.
    int LinkCount(int index) const {
        return static_cast<int>((LinksEnd(index) - LinksBegin(index)) + (GlossedByEnd(index) - GlossedByBegin(index)));
    }

private:
    void Clear();
    struct Line {
        std::string_view text;
        int number;  // 1-based, for messages
    };
    bool ReadNames(std::string_view text, std::vector<Line>& lines, std::string& error);
    bool ReadLinks(const std::vector<Line>& lines, std::string& error);
    void AddGlossedBy();

    std::string mNames;                // every word, side by side
    std::vector<uint32_t> mNameStart;  // word i: mNames[mNameStart[i] .. mNameStart[i + 1])
    std::vector<uint32_t> mLinkStart;  // word i: mLinks[mLinkStart[i] .. mLinkStart[i + 1])
    std::vector<Link> mLinks;
    std::vector<uint32_t> mGlossedByStart;  // the same for mGlossedBy
    std::vector<Link> mGlossedBy;
};

#endif
