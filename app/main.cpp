// Quorva: a desktop program for writing parody song lyrics.
#include "CommandLine.h"
#include "ExportCommand.h"
#include "MainAppWindow.h"
#include "RelatedCommand.h"
#include "RhymesCommand.h"
#include "ReportCommand.h"
#include "StandardOutput.h"
#include "TuneLyricsCommand.h"

#include <FL/Fl.H>

#include <iostream>

// A command-line mode, run to its exit code.
static int RunMode(const CommandLine& command) {
    if (command.mode == CommandLine::Mode::Exit) return StandardOutput::Finish(command.exitCode, std::cerr);
    if (command.mode == CommandLine::Mode::Rhymes && !command.theme.empty())
        return StandardOutput::Finish(
            RelatedCommand::RunThemedRhymes(command.rhymesWord, command.theme, command.json, std::cout, std::cerr),
            std::cerr);
    if (command.mode == CommandLine::Mode::Related)
        return StandardOutput::Finish(
            RelatedCommand::RunRelated(command.relatedWord, command.theme, command.json, std::cout, std::cerr),
            std::cerr);
    if (command.mode == CommandLine::Mode::Rhymes)
        return StandardOutput::Finish(
            RhymesCommand::Run(command.rhymesWord, command.json, std::cout, std::cerr, "", command.strongLanguage),
            std::cerr);
    if (command.mode == CommandLine::Mode::Export) return ExportCommand::Run(command.exportRequest, std::cerr);
    if (command.mode == CommandLine::Mode::TuneLyrics)
        return StandardOutput::Finish(
            TuneLyricsCommand::Run(command.tuneFile, command.verse, command.json, std::cout, std::cerr), std::cerr);
    return StandardOutput::Finish(
        ReportCommand::Run(command.file, command.json, std::cout, std::cerr, "", command.tuneFile, command.verse),
        std::cerr);
}

int main(int argc, char** argv) {
    CommandLine command = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    // Out of memory ends a mode with one line and exit code 1, not an abort.
    if (command.mode != CommandLine::Mode::Window)
        return StandardOutput::Guarded([&command] { return RunMode(command); }, std::cerr);

    Fl::option(Fl::OPTION_VISIBLE_FOCUS, false);
    // The window shows at once with the file's text; the word lists follow.
    MainAppWindow* window = new MainAppWindow(true);
    window->mSyllableDictionary.SetTrace(command.trace);  // quiet unless asked for
    if (!command.file.empty()) window->OpenFromCommandLine(command.file.c_str());
    window->show(1, argv);  // only the program name: no toolkit switches are parsed
    window->TellSettingsProblem();
    window->OfferRecovery();  // unsaved changes of a program that crashed or was killed
    return Fl::run();
}
