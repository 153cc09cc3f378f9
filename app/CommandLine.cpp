#include "CommandLine.h"

#include "SongReport.h"
#include "Version.h"

#include <CLI/CLI.hpp>

namespace {

const char kUsage[] = "Usage: quorva [OPTIONS] [FILE]";

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine result;
    CLI::App app("Quorva " QUORVA_VERSION ": write parody song lyrics line for line beside the original.",
                 "quorva");
    app.set_version_flag("--version", "quorva " QUORVA_VERSION);
    app.add_option("FILE", result.file, "Lyrics file to open in the window");
    CLI::Option* rhymes = app.add_option("--rhymes", result.rhymesWord,
                                         "Print the rhymes of WORD as the rhyme panel lists them, then exit "
                                         "(exit code 1 when WORD is not in the dictionary)");
    rhymes->type_name("WORD");
    bool report = false;
    CLI::Option* reportFlag =
        app.add_flag("--report", report,
                     "Print every line pair of FILE: both texts, syllable counts, stress patterns, rhyme-scheme "
                     "letter, whether the parody keeps the rhyme, unknown words; then a summary. Exit 1 when FILE "
                     "cannot be read, 2 when it is not a lyrics file");
    reportFlag->excludes(rhymes);
    // One --json for both printing modes; without either it is a usage error (below).
    CLI::Option* json = app.add_flag("--json", result.json, "With --rhymes or --report: print JSON (report keys below)");
    app.footer(std::string("Without options Quorva opens its window, with FILE when one is given.\n\n") +
               SongReport::JsonKeysHelp());

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        result.mode = Mode::Exit;
        return result;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        result.mode = Mode::Exit;
        return result;
    } catch (const CLI::ParseError& e) {
        err << "quorva: " << e.what() << "\n" << kUsage << "\nTry 'quorva --help' for more information.\n";
        result.mode = Mode::Exit;
        result.exitCode = kUsageError;
        return result;
    }
    if (*json && !*rhymes && !report) {
        err << "quorva: --json needs --rhymes or --report\n" << kUsage << "\nTry 'quorva --help' for more information.\n";
        result.mode = Mode::Exit;
        result.exitCode = kUsageError;
        return result;
    }
    if (report) {
        if (result.file.empty()) {
            err << "quorva: --report needs a FILE\n" << kUsage << "\nTry 'quorva --help' for more information.\n";
            result.mode = Mode::Exit;
            result.exitCode = kUsageError;
        } else {
            result.mode = Mode::Report;
        }
        return result;
    }
    if (*rhymes) result.mode = Mode::Rhymes;
    return result;
}
