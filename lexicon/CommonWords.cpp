#include "CommonWords.h"

#include <fstream>
#include <sstream>

bool CommonWords::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line, word, rank;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        if (fields >> word >> rank && rank != "-") mWords.insert(word);
    }
    mLoaded = true;
    return true;
}

bool CommonWords::Contains(const char* word, int length) const {
    if (!mLoaded) return true;
    std::string key(word, static_cast<size_t>(length));
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return mWords.count(key) > 0;
}
