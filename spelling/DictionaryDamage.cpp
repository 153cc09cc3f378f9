#include "DictionaryDamage.h"

#include "ListDamage.h"
#include "Utf8.h"
#include "WholeFile.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace {

// A line without its line end (LF or CRLF).
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// Calls `each(number, line)` for every line of `bytes`, numbered from 1.
template <typename Each>
void ForEachLine(const std::string& bytes, Each each) {
    size_t start = 0;
    for (int number = 1; start < bytes.size(); number++) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        each(number, Trimmed(std::string_view(bytes).substr(start, end - start)));
        start = end + 1;
    }
}

// The .aff's SET value ("UTF-8", "ISO8859-1"); "" when it names none.
std::string EncodingOf(const std::string& aff) {
    std::string encoding;
    ForEachLine(aff, [&](int, std::string_view line) {
        if (encoding.empty() && line.substr(0, 4) == "SET ") encoding = std::string(Trimmed(line.substr(4)));
    });
    return encoding;
}

// Why a line cannot be right in a dictionary's file; nullptr when it can be.
const char* LineFault(std::string_view line, bool utf8) {
    if (line.find('\0') != std::string_view::npos) return "a NUL byte";
    if (utf8 && !Utf8::IsValid(line.data(), line.size())) return "not UTF-8, as its .aff says the text is";
    return nullptr;
}

void CheckLines(const std::string& bytes, bool utf8, ListDamage& damage, int firstLine = 1) {
    ForEachLine(bytes, [&](int number, std::string_view line) {
        if (number < firstLine) return;
        if (const char* why = LineFault(line, utf8)) damage.Add(number, std::string(line), why);
    });
}

// The .dic's first line: its count of words, or -1 when it is no count.
long WordCount(const std::string& dic) {
    std::string_view first = Trimmed(std::string_view(dic).substr(0, dic.find('\n')));
    if (first.substr(0, 3) == "\xEF\xBB\xBF") first.remove_prefix(3);  // a byte-order mark
    if (first.empty() || first.size() > 9) return -1;
    for (char c : first)
        if (!isdigit(static_cast<unsigned char>(c))) return -1;
    return std::strtol(std::string(first).c_str(), nullptr, 10);
}

std::string DicDamage(const std::string& path, const std::string& dic, bool utf8) {
    ListDamage damage(path);
    const long counted = WordCount(dic);
    if (counted < 0) {
        damage.Add(1, dic.substr(0, dic.find('\n')), "no count of words on the first line");
        return damage.Message();
    }
    long words = 0;
    ForEachLine(dic, [&](int number, std::string_view line) {
        if (number > 1 && !line.empty()) words++;
    });
    // Hunspell's own dictionaries count their words closely; half of them
    // missing is a file cut short or overwritten, not a loose count.
    if (words < counted / 2)
        damage.Add(1, dic.substr(0, dic.find('\n')),
                   ("the count of words, but the file holds only " + std::to_string(words)).c_str());
    CheckLines(dic, utf8, damage, 2);
    return damage.Message();
}

}  // namespace

std::string DictionaryDamage::Of(const std::string& aff, const std::string& dic) {
    std::string affBytes, dicBytes, error;
    if (!WholeFile::Read(aff, affBytes, error)) return aff + ": " + error;
    if (!WholeFile::Read(dic, dicBytes, error, size_t(64) << 20)) return dic + ": " + error;
    const bool utf8 = EncodingOf(affBytes) == "UTF-8";
    ListDamage affDamage(aff);
    CheckLines(affBytes, utf8, affDamage);
    std::string message = affDamage.Message();
    const std::string dicMessage = DicDamage(dic, dicBytes, utf8);
    if (!message.empty() && !dicMessage.empty()) message += "\n";
    return message + dicMessage;
}
