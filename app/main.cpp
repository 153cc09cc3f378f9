// Quorva: a desktop program for writing parody song lyrics.
#include "CommandLine.h"
#include "ExportCommand.h"
#include "MainAppWindow.h"
#include "RelatedCommand.h"
#include "RhymesCommand.h"
#include "ReportCommand.h"
#include "StandardOutput.h"
#include "WordListLoader.h"

#include "WordSyllable.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <iostream>

// A damaged syllable list ends the program; the user is told why first.
// The window reads its lists on another thread, which hands the message to
// the window's thread and waits there for the end.
static void ShowFormatError(const char* message) {
    if (WordListLoader::OnLoadingThread()) WordListLoader::FailOnLoadingThread(message);
    fl_message("%s", message);
}

int main(int argc, char** argv) {
    CommandLine command = CommandLine::Parse(argc, argv, std::cout, std::cerr);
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
    if (command.mode == CommandLine::Mode::Report)
        return StandardOutput::Finish(ReportCommand::Run(command.file, command.json, std::cout, std::cerr), std::cerr);

    Fl::option(Fl::OPTION_VISIBLE_FOCUS, false);
    WordSyllable::SetFormatErrorHook(ShowFormatError);  // before the dictionaries load
    // The window shows at once with the file's text; the word lists follow.
    MainAppWindow* window = new MainAppWindow(true);
    window->mSyllableDictionary.SetTrace(command.trace);  // quiet unless asked for
    if (!command.file.empty()) window->OpenFromCommandLine(command.file.c_str());
    window->show(1, argv);  // only the program name: no toolkit switches are parsed
    window->TellSettingsProblem();
    window->OfferRecovery();  // unsaved changes of a program that crashed or was killed
    return Fl::run();
}
