// A scratch folder for file tests, removed with everything in it.
#ifndef QUORVA_TEST_TEMPFOLDER_H
#define QUORVA_TEST_TEMPFOLDER_H

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/quorva-app-XXXXXX";
        mPath = mkdtemp(pattern);
    }
    ~TempFolder() {
        // Entries of a folder without write permission cannot be deleted, so the permission is
        // restored first for tests that leave read-only folders behind.
        std::string cmd = "chmod -R u+w '" + mPath + "' 2>/dev/null; rm -rf '" + mPath + "'";
        (void)!system(cmd.c_str());
    }
    const std::string& Path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + "/" + name; }

    std::string Put(const std::string& name, const std::string& bytes) const {
        std::string p = *this / name;
        FILE* f = fopen(p.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return p;
    }
    // Names come in the order readdir gives them, which is unspecified, so sort them before
    // comparing with a list.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        DIR* d = opendir(mPath.c_str());
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
        return names;
    }

private:
    std::string mPath;
};

inline std::string ReadBytes(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    // A marker instead of an empty string keeps an absent file apart from an empty one.
    if (!f) return "<missing>";
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    return s;
}

#endif
