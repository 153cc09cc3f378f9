/*
 * Turns the program's arguments into a CommandLine value that says which mode to run and with
 * what. CLI11 writes the option values straight into the result; which options may go together is
 * then checked by hand, in order, and the first broken rule is the one reported. Nothing here ends
 * the process: help, version and usage errors print to the streams passed in and come back as
 * Mode::Exit. The early returns for a mode skip the checks below them, so the order of the checks
 * is part of the behaviour.
 */
#include "CommandLine.h"

#include "SongReport.h"
#include "TerminalText.h"
#include "TuneLyricsCommand.h"
#include "TuneReport.h"
#include "Version.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <cstring>

namespace {

// An exit with a message and the short usage on `err`.
CommandLine UsageError(std::ostream& err, const std::string& message) {
    // The message can hold text from the command line, as CLI11's parse errors do, so it is passed
    // through Escape before it reaches the terminal.
    err << "quorva: " << TerminalText::Escape(message)
        << "\nUsage: quorva [OPTIONS] [FILE]\nTry 'quorva --help' for more information.\n";
    // Starts from a fresh value, so nothing of the half-read command line reaches the caller along
    // with the error.
    CommandLine result;
    result.mode = CommandLine::Mode::Exit;
    result.exitCode = CommandLine::kUsageError;
    return result;
}

bool TraceAskedByEnvironment() {
    // Unset, empty and exactly "0" mean off; any other value turns the trace on, even "no" or
    // "00". Parse joins this with --trace by "or", so the variable can add the trace but not take
    // it away.
    const char* value = getenv("QUORVA_TRACE");
    return value && value[0] && strcmp(value, "0") != 0;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // The options below keep references to the fields of this object and to the locals report,
    // exportSheet and paper, so these must outlive app.parse.
    CommandLine result;
    CLI::App app("Quorva " QUORVA_VERSION ": write parody song lyrics line for line beside the original.", "quorva");
    app.set_version_flag("--version", "quorva " QUORVA_VERSION);
    app.add_option("FILE", result.file, "Lyrics file to open in the window");
    // Long descriptions go on lines of their own under the option: CLI11
    // indents each line after a newline to the description column.
    app.get_formatter()->column_width(24);
    // The returned pointers are kept for the checks after parsing: *rhymes tells whether the
    // option was given, whatever its value.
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
                                     "With --rhymes, --related or --report (or\n"
                                     "--tune-lyrics): print JSON (keys below)");
    CLI::Option* strong = app.add_flag("--strong-language", result.strongLanguage,
                                       "With --rhymes: list crude words too (slurs\n"
                                       "never are)");
    app.add_flag("--trace", result.trace,
                 "Print the syllable division's trace on stdout\n"
                 "while the window runs (also QUORVA_TRACE=1)");
    bool exportSheet = false;
    // Kept as plain text until the export branch, where the name is turned into a size or refused.
    std::string paper;
    // The order is relied on below by index: 0 is --pdf, 1 --text, 4 --title and 5 --paper. A new
    // option belongs at the end, or those indices must change with it. Being in this array also
    // makes an option an error without --export.
    CLI::Option* exportOptions[] = {
        app.add_option("--pdf", result.exportRequest.pdf, "With --export: the PDF lyric sheet to write")
            ->type_name("OUT"),
        app.add_option("--text", result.exportRequest.text, "With --export: the parody as plain text")
            ->type_name("OUT"),
        app.add_flag("--side-by-side", result.exportRequest.sheet.sideBySide,
                     "With --pdf: original and parody side by side\n"
                     "(else the parody alone)"),
        app.add_flag("--syllable-counts", result.exportRequest.sheet.syllableCounts,
                     "With --pdf: each line's syllable count in the\nmargin"),
        app.add_option("--title", result.exportRequest.sheet.title, "With --pdf: the sheet's title (else FILE's name)")
            ->type_name("TEXT"),
        app.add_option("--paper", paper, "With --pdf: a4 or letter (else by the locale)")->type_name("SIZE"),
    };
    CLI::Option* tuneLyrics = app.add_option("--tune-lyrics", result.tuneFile,
                                             "Print the sung lines of TUNE (MusicXML, .mxl,\n"
                                             "MIDI or karaoke), each syllable with its notes:\n"
                                             "pitch, bar and beat, length, beat strength;\n"
                                             "then exit (1 when TUNE cannot be read or has\n"
                                             "no words)");
    tuneLyrics->type_name("TUNE");
    // Writes to the same field as --tune-lyrics. The two never compete for it in an accepted
    // command line, because the checks below refuse them together.
    CLI::Option* tune = app.add_option("--tune", result.tuneFile,
                                       "With --report: each line's notes in TUNE,\n"
                                       "whether the parody fits them, and its beat\n"
                                       "clashes (else the tune FILE names, if any)");
    tune->type_name("TUNE");
    CLI::Option* verse = app.add_option("--verse", result.verse,
                                        "With --tune-lyrics or --tune: the verse of a\n"
                                        "score's lyrics (from 1; else 1)");
    verse->type_name("N");
    app.add_flag("--export", exportSheet,
                 "Write FILE as a PDF lyric sheet (--pdf OUT)\n"
                 "and/or its parody as plain text (--text OUT),\n"
                 "then exit; nothing is printed but errors");
    // The descriptions of the JSON keys come from the classes named for each output, so the help
    // text holds no second copy here.
    app.footer(std::string("Without options Quorva opens its window, with FILE when one is given.\n\n") +
               SongReport::JsonKeysHelp() + TuneReport::JsonKeysHelp() + TuneLyricsCommand::JsonKeysHelp());

    // CLI11 reports help and version by throwing, and both exception types derive from ParseError.
    // Their handlers must stand before the general one, or --help would end as a usage error.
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
        return UsageError(err, e.what());
    }
    // Checked here rather than by CLI11, whose "Excludes:" notes would crowd the help text.
    result.trace = result.trace || TraceAskedByEnvironment();
    if (*rhymes && report) return UsageError(err, "--rhymes and --report cannot be used together");
    if (*related && (*rhymes || report)) return UsageError(err, "--related cannot be used with --rhymes or --report");
    if (*tuneLyrics && (*rhymes || *related || report || exportSheet))
        return UsageError(err, "--tune-lyrics cannot be used with another mode");
    // With --tune-lyrics this also fires for lack of --report, since that pair was refused just
    // above.
    if (*tune && (!report || *tuneLyrics)) return UsageError(err, "--tune needs --report");
    if (*verse && !*tuneLyrics && !*tune) return UsageError(err, "--verse needs --tune-lyrics or --tune");
    // Tested only when the option was given. With a tune, --verse 0 ends here; without one, the
    // check above answers first.
    if (*verse && result.verse < 1) return UsageError(err, "--verse must be 1 or more");
    // Leaves before the --json check, which does not list this mode though --json is allowed with
    // it.
    if (*tuneLyrics) {
        result.mode = Mode::TuneLyrics;
        return result;
    }
    if (*json && !*rhymes && !*related && !report)
        return UsageError(err, "--json needs --rhymes, --related or --report");
    if (*theme && !*rhymes && !*related) return UsageError(err, "--theme needs --rhymes or --related");
    if (*strong && !*rhymes) return UsageError(err, "--strong-language needs --rhymes");
    // Pairs among --rhymes, --related and --report were refused above, so a sum over 1 means
    // --export plus one of them: --export with --rhymes gives 2, --export alone gives 1.
    const int exportModes = (*rhymes ? 1 : 0) + (*related ? 1 : 0) + (report ? 1 : 0) + (exportSheet ? 1 : 0);
    if (exportModes > 1) return UsageError(err, "--export cannot be used with --rhymes, --related or --report");
    if (!exportSheet) {
        // The sheet options mean nothing without --export, so they are refused by name rather than
        // silently ignored.
        for (CLI::Option* option : exportOptions)
            if (*option) return UsageError(err, option->get_name() + " needs --export");
    } else {
        if (*json) return UsageError(err, "--json needs --rhymes, --related or --report");
        if (result.file.empty()) return UsageError(err, "--export needs a FILE");
        ExportCommand::Request& request = result.exportRequest;
        // An output given with an empty name is refused even if the other is fine: the check after
        // this one would let an empty --pdf pass as soon as --text has a name.
        for (CLI::Option* output : {exportOptions[0], exportOptions[1]})
            if (*output && output->as<std::string>().empty())
                return UsageError(err, output->get_name() + " needs a file name");
        if (request.pdf.empty() && request.text.empty())
            return UsageError(err, "--export needs --pdf OUT or --text OUT");
        request.file = result.file;
        // Asks whether the option was there, not whether the text is empty, so an empty title
        // given on purpose can be told from none.
        request.titleGiven = exportOptions[4]->count() > 0;
        // The size from the environment is set first and stands unless --paper is given; FromName
        // then overwrites it, and a name it does not accept is a usage error.
        request.sheet.paper = PaperSize::FromEnvironment();
        if (*exportOptions[5] && !PaperSize::FromName(paper, request.sheet.paper))
            return UsageError(err, "--paper must be a4 or letter");
        result.mode = Mode::Export;
        return result;
    }
    if (report) {
        if (result.file.empty()) return UsageError(err, "--report needs a FILE");
        result.mode = Mode::Report;
        return result;
    }
    // Both cannot hold here, so the order of these two lines does not matter. With neither, the
    // mode keeps its default, and the window opens, as the footer says.
    if (*rhymes) result.mode = Mode::Rhymes;
    if (*related) result.mode = Mode::Related;
    return result;
}
