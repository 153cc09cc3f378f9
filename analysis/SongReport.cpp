/*
 * Renders the song's line pairs as plain text or as JSON, from results that SongAnalysis already
 * holds. Both forms walk the pairs up to the end of the longer pane and take the rhyme verdict
 * from RhymeState and the totals from Summarize, so they agree with each other. The text form
 * escapes what it quotes from the song for the terminal, while the JSON form stores the text as it
 * is and leaves bad bytes to the final dump. Rhyme groups appear in the JSON alone.
 */
#include "SongReport.h"

#include "SongCounts.h"
#include "TerminalText.h"
#include "WordTokens.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

#include <algorithm>
#include <sstream>

namespace {

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : ", ") + w;
    return TerminalText::Escape(text);
}

// The weights are a parameter because a parody line is reported with its weights as sung to the
// original, which are not the ones in its own analysis.
nlohmann::json LineJson(const LineAnalysis& line, const std::string& weights) {
    return {{"text", line.text},         {"syllables", line.syllables}, {"shortest", line.shortest},
            {"longest", line.longest},   {"stress", line.stress},       {"weights", weights},
            {"lastWord", line.lastWord}, {"unknown", line.unknown}};
}

// The weights as they are sung: "da" weak, "DUM" strong, "dum" either; the
// syllables of one word joined by "-", words apart ("da-DUM da-DUM").
std::string Pattern(const LineAnalysis& line, const std::string& weights) {
    // `starts` holds the byte offset of each syllable. For "away now" with starts 0, 1, 5 and
    // weights "wSS", byte 0 holds no separator, which gives "-"; bytes 1 to 4 include the space,
    // which gives " "; the result is "da-DUM DUM". The loop ends with the shorter of the two
    // sequences.
    std::string pattern;
    for (size_t i = 0; i < weights.size() && i < line.starts.size(); i++) {
        if (i > 0) {
            bool sameWord = true;
            // The bounds keep the scan inside the text even if a start is negative or past its
            // end.
            for (int b = std::max(line.starts[i - 1], 0); b < line.starts[i] && b < static_cast<int>(line.text.size());
                 b++)
                sameWord &= !WordTokens::IsSeparator(line.text[static_cast<size_t>(b)]);
            pattern += sameWord ? "-" : " ";
        }
        pattern += weights[i] == 'S' ? "DUM" : weights[i] == 'w' ? "da" : "dum";
    }
    return pattern;
}

// The groups of a pane in order of first appearance, each with its sound
// and its words: line, the word, its rhyming part and syllables.
nlohmann::json GroupsJson(const RhymeGroups& groups, const SongAnalysis& song, SongAnalysis::Pane pane) {
    nlohmann::json list = nlohmann::json::array();
    // The group id alone is not enough as a key. After a blank line at index 4 the stanza number
    // is 5, so id 2 there and id 2 in the first stanza (number 0) become two entries.
    std::map<std::pair<int, int>, size_t> at;  // (first line of its stanza, group id) -> entry
    int stanza = 0;
    for (int l = 0; l < groups.LineCount(); l++) {
        const std::string& text = song.Line(pane, l).text;
        if (groups.Blank(l)) stanza = l + 1;  // a group of another stanza is another entry
        for (const RhymeGroups::Member& m : groups.Members(l)) {
            const auto key = std::make_pair(stanza, m.group);
            if (!at.count(key)) {
                // The size before the push is the index the new entry will have.
                at[key] = list.size();
                list.push_back({{"sound", groups.Sound(m.group)},
                                {"colour", groups.Slot(m.group)},
                                {"words", nlohmann::json::array()}});
            }
            // Member offsets are checked against the song's present text, and a word that would
            // end past it is left out; its group stays listed even if that leaves it without
            // words.
            const size_t end = static_cast<size_t>(m.start + m.length);
            if (end > text.size()) continue;
            // The rhyming part runs from `rhymeStart` to the end of the word: with start 4, length
            // 5 and rhymeStart 6, the word is bytes 4 to 8 and the rhyme bytes 6 to 8.
            list[at[key]]["words"].push_back(
                {{"line", l + 1},
                 {"word", text.substr(static_cast<size_t>(m.start), static_cast<size_t>(m.length))},
                 {"rhyme", text.substr(static_cast<size_t>(m.rhymeStart), end - static_cast<size_t>(m.rhymeStart))},
                 {"syllables", m.syllables}});
        }
    }
    return list;
}

// The count, and the range of sung counts when the line has one: "8 (7-8)".
std::string Count(const LineAnalysis& line) {
    std::string text = std::to_string(line.syllables);
    if (line.shortest != line.longest)
        text += " (" + std::to_string(line.shortest) + "-" + std::to_string(line.longest) + ")";
    return text;
}

}  // namespace

// The shorter pane's missing lines read as blank, so callers can index both panes up to this
// count.
int SongReport::PairCount() const {
    return std::max(mSong.LineCount(SongAnalysis::ORIGINAL), mSong.LineCount(SongAnalysis::PARODY));
}

// An empty result means there is no verdict: the line has no letter, no last word or no partner.
std::string SongReport::RhymeState(int index) const {
    const SchemeMark& mark = mSong.Mark(SongAnalysis::PARODY, index);
    if (!mark.letter || mSong.Line(SongAnalysis::PARODY, index).lastWord.empty()) return "";
    // This comes before the partner test because a broken line has a partner too, the line it
    // fails to rhyme with; the other way round it would read as kept.
    if (mark.broken) return "broken";
    return mark.partner >= 0 ? "kept" : "";
}

// `fit` and `offByCount` add up to `pairs`. Broken rhymes are counted apart from them, so one pair
// can both fit and be broken.
SongReport::Summary SongReport::Summarize() const {
    Summary s;
    for (int i = 0; i < PairCount(); i++) {
        // Only a pair blank on both sides is skipped; a line facing a blank one still counts as a
        // pair.
        if (mSong.Line(SongAnalysis::ORIGINAL, i).blank && mSong.Line(SongAnalysis::PARODY, i).blank) continue;
        s.pairs++;
        if (mSong.CountDiffers(i)) s.offByCount++;
        else s.fit++;
        if (mSong.Mark(SongAnalysis::PARODY, i).broken) s.brokenRhymes++;
    }
    return s;
}

std::string SongReport::Text() const {
    std::ostringstream out;
    for (int i = 0; i < PairCount(); i++) {
        const LineAnalysis& original = mSong.Line(SongAnalysis::ORIGINAL, i);
        const LineAnalysis& parody = mSong.Line(SongAnalysis::PARODY, i);
        out << "Line " << i + 1;
        if (original.blank && parody.blank) {
            // Blank pairs keep their number, so the numbers printed match the lines of the panes.
            out << ": blank\n";
            continue;
        }
        const char letter = mSong.Mark(SongAnalysis::ORIGINAL, i).letter;
        if (letter) out << " [" << letter << "]";
        // The difference is between the plain counts, whereas CountDiffers looks at the ranges. An
        // original of 8 (7-8) against a parody of 7 prints "parody -1 syllables, ranges meet", and
        // the summary counts it as a fit.
        const int difference = parody.syllables - original.syllables;
        if (difference) out << " parody " << (difference > 0 ? "+" : "") << difference << " syllables";
        if (difference && !mSong.CountDiffers(i)) out << ", ranges meet";
        out << "\n";
        out << "  original " << Count(original) << " " << original.stress << "  " << TerminalText::Escape(original.text)
            << "\n";
        out << "  parody   " << Count(parody) << " " << parody.stress << "  " << TerminalText::Escape(parody.text)
            << "\n";
        const std::string rhyme = RhymeState(i);
        if (rhyme == "kept") {
            out << "  rhyme kept\n";
        } else if (rhyme == "broken") {
            // A broken mark is set only when the parody has another line of that letter, so the
            // partner here is a real line and not -1.
            const int partner = mSong.Mark(SongAnalysis::PARODY, i).partner;
            out << "  rhyme broken: \"" << TerminalText::Escape(parody.lastWord) << "\" should rhyme with line "
                << partner + 1 << " (\"" << TerminalText::Escape(mSong.Line(SongAnalysis::PARODY, partner).lastWord)
                << "\")\n";
        }
        if (!original.unknown.empty()) out << "  unknown in original: " << Join(original.unknown) << "\n";
        if (!parody.unknown.empty()) out << "  unknown in parody: " << Join(parody.unknown) << "\n";
        // The parody's weights depend on the original line it is sung to, so they are worked out
        // for each pair and not read from the parody's analysis.
        const std::string parodyWeights = PairComparison::SungWeights(original, parody);
        if (!original.weights.empty()) out << "  original sung " << Pattern(original, original.weights) << "\n";
        if (!parodyWeights.empty()) out << "  parody sung   " << Pattern(parody, parodyWeights) << "\n";
    }
    const Summary s = Summarize();
    out << "Summary: " << s.pairs << " line pairs, " << s.fit << " fit, " << s.offByCount << " off by count, "
        << s.brokenRhymes << " broken rhyme" << (s.brokenRhymes == 1 ? "" : "s") << "\n";
    out << "Original: " << SongCounts::Describe(SongCounts::Of(mSong, SongAnalysis::ORIGINAL)) << "\n";
    out << "Parody: " << SongCounts::Describe(SongCounts::Of(mSong, SongAnalysis::PARODY)) << "\n";
    return out.str();
}

// Blank pairs get an entry here too, although the summary leaves them out. The library sorts
// object keys by name, so the output does not follow the order in which they are written below.
std::string SongReport::Json() const {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < PairCount(); i++) {
        const PairComparison pair = mSong.Compare(i);
        // The second comparison supplies only "weightClashes"; the difference, the fit and
        // "clashes" come from the one by stress.
        const PairComparison weighed = mSong.Compare(i, PairComparison::By::kWeights);
        const LineAnalysis& original = mSong.Line(SongAnalysis::ORIGINAL, i);
        const LineAnalysis& parody = mSong.Line(SongAnalysis::PARODY, i);
        // The letter goes into the JSON as a string of one character, since the library would
        // write a bare char as a number.
        const char letter = mSong.Mark(SongAnalysis::ORIGINAL, i).letter;
        const std::string rhyme = RhymeState(i);
        // "rhymeWith" follows the mark alone, so a parody line without a last word can name a line
        // there while "rhymeKept" is null.
        const int partner = mSong.Mark(SongAnalysis::PARODY, i).partner;
        lines.push_back({{"line", i + 1},
                         {"original", LineJson(original, original.weights)},
                         {"parody", LineJson(parody, PairComparison::SungWeights(original, parody))},
                         {"letter", letter ? std::string(1, letter) : std::string()},
                         {"countDifference", pair.countDifference},
                         {"fits", pair.fits},
                         {"clashes", pair.clashes},
                         {"weightClashes", weighed.clashes},
                         {"rhymeKept", rhyme.empty() ? nlohmann::json(nullptr) : nlohmann::json(rhyme == "kept")},
                         {"rhymeWith", partner >= 0 ? nlohmann::json(partner + 1) : nlohmann::json(nullptr)}});
    }
    const Summary s = Summarize();
    auto countsJson = [this](SongAnalysis::Pane pane) {
        const PaneCounts counts = SongCounts::Of(mSong, pane);
        return nlohmann::json{{"lines", counts.lines}, {"words", counts.words}, {"syllables", counts.syllables}};
    };
    nlohmann::json report = {
        {"lines", lines},
        {"summary",
         {{"pairs", s.pairs}, {"fit", s.fit}, {"offByCount", s.offByCount}, {"brokenRhymes", s.brokenRhymes}}},
        {"counts", {{"original", countsJson(SongAnalysis::ORIGINAL)}, {"parody", countsJson(SongAnalysis::PARODY)}}}};
    // The key is present only when the groups of both panes are set, so a reader of the JSON must
    // allow for its absence.
    if (mpGroups[0] && mpGroups[1])
        report["rhymeGroups"] = {{"original", GroupsJson(*mpGroups[0], mSong, SongAnalysis::ORIGINAL)},
                                 {"parody", GroupsJson(*mpGroups[1], mSong, SongAnalysis::PARODY)}};
    // Any byte that is not UTF-8 becomes U+FFFD: the output is valid JSON
    // whatever the file holds.
    return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// This text is written by hand, so a key added or changed in Json, LineJson or GroupsJson has to
// be changed here as well. It is a string literal, which callers must not free.
const char* SongReport::JsonKeysHelp() {
    return "JSON of --report --json: {\"lines\": [...], \"summary\": {...}, \"counts\": {...}}.\n"
           "  Each line: \"line\" (from 1), \"original\" and \"parody\" (each {\"text\", \"syllables\",\n"
           "  \"shortest\" and \"longest\" (the fewest and most syllables it may be sung with, where\n"
           "  elastic words such as every or hour drop or add one; both equal \"syllables\" without),\n"
           "  \"stress\" (u unstressed, S stressed syllable of a longer word, s stressed one-syllable\n"
           "  word), \"weights\" (each syllable's weight as sung: S strong, w weak, x either; the\n"
           "  parody's as sung to the original), \"lastWord\", \"unknown\" (words in neither word\n"
           "  list)}), \"letter\" (rhyme-scheme\n"
           "  letter of the original line, \"\" for none), \"countDifference\" (parody minus original),\n"
           "  \"fits\" (the two lines' ranges from shortest to longest meet), \"clashes\" (sung syllable\n"
           "  positions from 0 marked red), \"weightClashes\" (the same, every syllable weighed: a\n"
           "  strong syllable against a weak one), \"rhymeKept\" (true, false, or null when\n"
           "  there is nothing to rhyme with), \"rhymeWith\" (a line number to rhyme with, or null).\n"
           "  \"summary\": \"pairs\", \"fit\" (pairs whose ranges meet), \"offByCount\", \"brokenRhymes\".\n"
           "  \"counts\": \"original\" and \"parody\", each {\"lines\" (lines with a word), \"words\",\n"
           "  \"syllables\"}.\n"
           "  \"rhymeGroups\": \"original\" and \"parody\", each a list of the words that rhyme within a\n"
           "  stanza (end and internal rhymes, multisyllabic ones by their vowels), one entry a group\n"
           "  and stanza: {\"sound\" (\"P\" and the phones from the stress, or \"M\" and the vowels),\n"
           "  \"colour\" (its colour in the window, 0-9), \"words\" (each {\"line\", \"word\", \"rhyme\"\n"
           "  (the rhyming syllables), \"syllables\"})}.\n"
           "  Bytes of the file that are not UTF-8 come out as U+FFFD. In the text report, control\n"
           "  characters and such bytes are shown as \\xHH (C1 controls as \\u0080 to \\u009f).\n";
}
