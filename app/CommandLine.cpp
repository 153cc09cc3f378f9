/*
 * Turns the program's arguments into a CommandLine that says what to do next. CLI11 fills the
 * result's fields while it parses, then the rules about which options go together are checked by
 * hand, and last the mode is chosen. Help and version text goes to `out`, usage errors to `err`;
 * nothing here ends the process, so the caller must act on the returned mode and exit code.
 */
#include "CommandLine.h"

#include "SongReport.h"
#include "TerminalText.h"
#include "Version.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <cstring>

namespace {

// An exit with a message and the short usage on `err`.
CommandLine UsageError(std::ostream& err, const std::string& message) {
    err << "quorva: " << TerminalText::Escape(message)
        << "\nUsage: quorva [OPTIONS] [FILE]\nTry 'quorva --help' for more information.\n";
    CommandLine result;
    result.mode = CommandLine::Mode::Exit;
    result.exitCode = CommandLine::kUsageError;
    return result;
}

// Unset, empty and exactly "0" mean no; any other value, even "no" or "00", turns the trace on.
bool TraceAskedByEnvironment() {
    const char* value = getenv("QUORVA_TRACE");
    return value && value[0] && strcmp(value, "0") != 0;
}

}  // namespace

// The options hold references to fields of `result` and to the local `report`, so these must stay
// alive and in place until app.parse has run.
CommandLine CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine result;
    CLI::App app("Quorva " QUORVA_VERSION ": write parody song lyrics line for line beside the original.",
                 "quorva");
    app.set_version_flag("--version", "quorva " QUORVA_VERSION);
    app.add_option("FILE", result.file, "Lyrics file to open in the window");
    // Long descriptions go on lines of their own under the option: CLI11
    // indents each line after a newline to the description column.
    app.get_formatter()->column_width(24);
    CLI::Option* rhymes = app.add_option("--rhymes", result.rhymesWord,
                                         "Print the rhymes of WORD as the rhyme panel\n"
                                         "lists them, then exit (exit code 1 when WORD\n"
                                         "is not in the dictionary)");
    rhymes->type_name("WORD");
    CLI::Option* related = app.add_option("--related", result.relatedWord,
                                          "Print the words related to WORD in meaning,\n"
                                          "closest first, with syllables and stress,\n"
                                          "then exit (exit code 1 when WORD is not in\n"
                                          "the thesaurus)");
    related->type_name("WORD");
    CLI::Option* theme = app.add_option("--theme", result.theme,
                                        "With --rhymes: the rhymes related to WORDS\n"
                                        "first, marked; with --related: the words\n"
                                        "also related to WORDS first");
    theme->type_name("WORDS");
    bool report = false;
    app.add_flag("--report", report,
                 "Print every line pair of FILE: both texts,\n"
                 "syllable counts, stress patterns, rhyme-scheme\n"
                 "letter, whether the parody keeps the rhyme,\n"
                 "unknown words; then a summary. Exit 1 when\n"
                 "FILE cannot be read or no word lists are\n"
                 "found, 2 when it is not a lyrics file");
    // One --json for every printing mode; without one it is a usage error (below).
    CLI::Option* json = app.add_flag("--json", result.json,
                                     "With --rhymes, --related or --report: print\n"
                                     "JSON (report keys below)");
    app.add_flag("--trace", result.trace,
                 "Print the syllable division's trace on stdout\n"
                 "while the window runs (also QUORVA_TRACE=1)");
    app.footer(std::string("Without options Quorva opens its window, with FILE when one is given.\n\n") +
               SongReport::JsonKeysHelp());

    try {
        // CLI11 reports help and version requests as exceptions derived from ParseError, so their
        // handlers must come before the general one; otherwise --help would end as a usage error.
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
        return UsageError(err, e.what());
    }
    // Checked here rather than by CLI11, whose "Excludes:" notes would crowd the help text.
    result.trace = result.trace || TraceAskedByEnvironment();
    // An option tests true when it was given on the command line. The first check that fails is
    // the one reported: --report with --theme passes the first three and stops at the fourth,
    // since --theme needs one of the two word lookups.
    if (*rhymes && report) return UsageError(err, "--rhymes and --report cannot be used together");
    if (*related && (*rhymes || report)) return UsageError(err, "--related cannot be used with --rhymes or --report");
    if (*json && !*rhymes && !*related && !report) return UsageError(err, "--json needs --rhymes, --related or --report");
    if (*theme && !*rhymes && !*related) return UsageError(err, "--theme needs --rhymes or --related");
    // Report mode is settled first and returns, because it alone requires FILE.
    if (report) {
        if (result.file.empty()) return UsageError(err, "--report needs a FILE");
        result.mode = Mode::Report;
        return result;
    }
    // The checks above let at most one of the two through, so the order of these lines does not
    // matter. With neither, the mode stays as CommandLine was created.
    if (*rhymes) result.mode = Mode::Rhymes;
    if (*related) result.mode = Mode::Related;
    return result;
}
