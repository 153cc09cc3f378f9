// CommandLine: what the program was asked to do, read from its arguments
// with CLI11. Without options it opens its window (with FILE, if given);
// the printing modes need no display and print only their output.
#ifndef QUORVA_COMMANDLINE_H
#define QUORVA_COMMANDLINE_H

#include "ExportCommand.h"

#include <ostream>
#include <string>

class CommandLine {
public:
    enum class Mode {
        Window,      // open the window, with `file` when it is not empty
        Exit,        // already answered (help, version, or a usage error): exit with `exitCode`
        Rhymes,      // print the rhymes of `rhymesWord` (RhymesCommand), as JSON when `json`
        Report,      // print the song report of `file` (as JSON with `json`)
        Export,      // write the lyric sheet or plain text of `exportRequest.file`
        Related,     // print the words related to `relatedWord` (RelatedCommand), on `theme` when given
        TuneLyrics,  // print the sung lines of `tuneFile`, verse `verse` (TuneLyricsCommand)
    };

    Mode mode = Mode::Window;
    int exitCode = 0;
    std::string file;
    std::string rhymesWord;
    std::string relatedWord;
    std::string theme;                     // --theme: words, with --related or --rhymes
    std::string tuneFile;                  // --tune-lyrics TUNE, or --tune TUNE with --report
    int verse = 1;                         // --verse N: of the tune's lyrics, from 1
    bool json = false;                     // --json with --rhymes, --related or --report
    bool strongLanguage = false;           // --strong-language with --rhymes: crude words listed too
    bool trace = false;                    // --trace or QUORVA_TRACE: the syllable division's trace on stdout
    ExportCommand::Request exportRequest;  // --export and its options

    // Reads the arguments. Help and version text go to `out`; a usage
    // error goes to `err` with a short usage, and exit code 2.
    // QUORVA_TRACE set to anything but "" or "0" asks for the trace as --trace does.
    static CommandLine Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    static const int kUsageError = 2;
};

#endif
