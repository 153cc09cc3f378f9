// ConfigFile: config.dat, the settings kept between runs. Line 1 holds the
// main window's geometry ("x y w h"); every further line is a recent file
// path, oldest first. Lines are read whole, whatever their length.
#ifndef QUORVA_CONFIGFILE_H
#define QUORVA_CONFIGFILE_H

#include <string>
#include <vector>

class ConfigFile {
public:
    struct Geometry {
        int x = 0, y = 0, w = 0, h = 0;
    };

    // "<folder>/Quorva/config/config.dat" under the local application-data
    // folder; empty when there is no such folder.
    static std::string DefaultPath();

    // Creates the folder that holds `path`, with its parents (mkdir -p).
    static bool MakeFolderFor(const std::string& path, std::string& error);

    // Writes the file safely; `recent` is oldest first.
    static bool Write(const std::string& path, const Geometry& geometry, const std::vector<std::string>& recent,
                      std::string& error);

    // Reads the file. False when it cannot be opened. `hasGeometry` tells
    // whether the four numbers were read; the paths come oldest first.
    static bool Read(const std::string& path, Geometry& geometry, bool& hasGeometry, std::vector<std::string>& recent);

    // Splits the bytes of a whole file.
    static void Parse(const std::string& content, Geometry& geometry, bool& hasGeometry,
                      std::vector<std::string>& recent);
};

#endif
