#include "Thesaurus.h"

#include "DataFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

bool IsWord(std::string_view word) {
    if (word.empty() || word.size() > Thesaurus::kMaxWordLength) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool RelationOfTag(char tag, Thesaurus::Relation& relation) {
    static const char kTags[] = "sholdptg";
    const char* at = std::char_traits<char>::find(kTags, sizeof kTags - 1, tag);
    if (!at) return false;
    relation = static_cast<Thesaurus::Relation>(at - kTags);
    return true;
}

std::string LineError(int number, const std::string& what) { return "line " + std::to_string(number) + ": " + what; }

}  // namespace

std::string Thesaurus::DefaultPath() { return DataFolder::ForThisProgram() + "/data/thesaurus.txt"; }

bool Thesaurus::Load(const std::string& path, std::string& error) {
    Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || static_cast<unsigned long long>(size) > kMaxFileBytes) {
        error = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB or unreadable";
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(&text[0], size)) {
        error = path + ": cannot be read";
        return false;
    }
    if (!Parse(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool Thesaurus::Parse(std::string_view text, std::string& error) {
    Clear();
    if (text.size() > kMaxFileBytes) {
        error = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    std::vector<Line> lines;
    if (!ReadNames(text, lines, error) || !ReadLinks(lines, error)) {
        Clear();
        return false;
    }
    if (lines.empty()) {
        error = "no words";
        return false;
    }
    AddGlossedBy();
    return true;
}

void Thesaurus::Clear() {
    mNames.clear();
    mNameStart.clear();
    mLinkStart.clear();
    mLinks.clear();
}

// First pass: the head word of every line, checked for its form and order.
bool Thesaurus::ReadNames(std::string_view text, std::vector<Line>& lines, std::string& error) {
    int number = 0;
    std::string_view previous;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::string_view word = line.substr(0, line.find(' '));
        if (!IsWord(word)) {
            error = LineError(number, "not a word of lower-case letters (at most 31)");
            return false;
        }
        if (!lines.empty() && word <= previous) {
            error = LineError(number, "\"" + std::string(word) + "\" is out of order or repeated");
            return false;
        }
        previous = word;
        lines.push_back({line, number});
        mNameStart.push_back(static_cast<uint32_t>(mNames.size()));
        mNames.append(word);
    }
    mNameStart.push_back(static_cast<uint32_t>(mNames.size()));
    return true;
}

// Second pass: the groups of each line, every word found among the heads.
bool Thesaurus::ReadLinks(const std::vector<Line>& lines, std::string& error) {
    mLinkStart.reserve(lines.size() + 1);
    for (const Line& line : lines) {
        mLinkStart.push_back(static_cast<uint32_t>(mLinks.size()));
        size_t firstLink = mLinks.size();
        std::string_view rest = line.text.substr(std::min(line.text.size(), line.text.find(' ')));
        while (!rest.empty()) {
            rest.remove_prefix(1);  // the blank before a group
            std::string_view group = rest.substr(0, rest.find(' '));
            rest.remove_prefix(group.size());
            Relation relation;
            if (group.size() < 3 || group[1] != ':' || !RelationOfTag(group[0], relation)) {
                error = LineError(line.number, "a group is not tag:words");
                return false;
            }
            group.remove_prefix(2);
            while (true) {
                std::string_view word = group.substr(0, group.find(','));
                int index = Find(word);
                if (index < 0) {
                    error = LineError(line.number, "\"" + std::string(word.substr(0, kMaxWordLength)) +
                                                       "\" has no line of its own");
                    return false;
                }
                if (mLinks.size() - firstLink >= kMaxLinksPerWord) {
                    error = LineError(line.number, "more than " + std::to_string(kMaxLinksPerWord) + " words");
                    return false;
                }
                mLinks.push_back({static_cast<uint32_t>(index), relation});
                if (word.size() == group.size()) break;
                group.remove_prefix(word.size() + 1);
            }
        }
    }
    mLinkStart.push_back(static_cast<uint32_t>(mLinks.size()));
    return true;
}

// Adds, to each word, the words whose glosses name it: coffee's glosses
// name beans, so bean gets coffee. Links keep their order per word.
void Thesaurus::AddGlossedBy() {
    size_t count = static_cast<size_t>(Size());
    std::vector<uint32_t> extra(count + 1, 0);
    for (size_t i = 0; i < count; ++i)
        for (const Link* l = LinksBegin(static_cast<int>(i)); l != LinksEnd(static_cast<int>(i)); ++l)
            if (l->relation == Relation::Gloss) ++extra[l->word];
    std::vector<uint32_t> start(count + 1, 0);
    for (size_t i = 0; i < count; ++i)
        start[i + 1] = start[i] + (mLinkStart[i + 1] - mLinkStart[i]) + extra[i];
    std::vector<Link> links(start[count]);
    std::vector<uint32_t> fill(count);
    for (size_t i = 0; i < count; ++i) {
        std::copy(mLinks.begin() + mLinkStart[i], mLinks.begin() + mLinkStart[i + 1], links.begin() + start[i]);
        fill[i] = start[i] + (mLinkStart[i + 1] - mLinkStart[i]);
    }
    for (size_t i = 0; i < count; ++i)
        for (uint32_t k = mLinkStart[i]; k < mLinkStart[i + 1]; ++k)
            if (mLinks[k].relation == Relation::Gloss)
                links[fill[mLinks[k].word]++] = {static_cast<uint32_t>(i), Relation::GlossedBy};
    mLinks.swap(links);
    mLinkStart.swap(start);
}

int Thesaurus::Find(std::string_view word) const {
    int lo = 0, hi = Size() - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        std::string_view name = Name(mid);
        if (name == word) return mid;
        if (name < word) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

std::string_view Thesaurus::Name(int index) const {
    size_t i = static_cast<size_t>(index);
    return std::string_view(mNames).substr(mNameStart[i], mNameStart[i + 1] - mNameStart[i]);
}
