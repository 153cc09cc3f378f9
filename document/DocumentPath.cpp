/*
 * Gives a path one absolute spelling, whether or not the file exists. Absolute puts the current
 * folder before a relative path, splits off the last step and asks realpath about the folder
 * alone, so a link in the last step stays unresolved. If that fails, or the last step is "." or
 * "..", Lexical works from the text instead.
 */
#include "DocumentPath.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

std::string CurrentFolder() {
    char here[PATH_MAX];
    return getcwd(here, sizeof here) ? here : "/";
}

// Takes out ".", ".." and empty steps by the text alone.
std::string Lexical(const std::string& absolute) {
    std::vector<std::string> steps;
    size_t pos = 0;
    while (pos <= absolute.size()) {
        size_t slash = absolute.find('/', pos);
        if (slash == std::string::npos) slash = absolute.size();
        std::string step = absolute.substr(pos, slash - pos);
        if (step == "..") {
            // A ".." at the root has nothing to take away: "/../a" gives "/a".
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        pos = slash + 1;
    }
    std::string out;
    for (const std::string& step : steps) out += "/" + step;
    return out.empty() ? "/" : out;
}

}  // namespace

std::string DocumentPath::Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::string absolute = IsAbsolute(path) ? path : CurrentFolder() + "/" + path;
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    size_t slash = absolute.rfind('/');
    std::string folder = slash == 0 ? "/" : absolute.substr(0, slash);
    std::string name = absolute.substr(slash + 1);
    // ".." after a link means the link target's parent: the system decides.
    char real[PATH_MAX];
    if (name != "." && name != ".." && realpath(folder.c_str(), real)) {
        std::string resolved = real;
        // The root already is a slash, so it is left out here; "/a" would otherwise become "//a".
        return (resolved == "/" ? "" : resolved) + "/" + name;
    }
    return Lexical(absolute);
}
