#include "FltkDesktop.h"

#include "CautiousQuestion.h"
#include "RecoveryDialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_ask.H>
#include <FL/filename.H>
#include <cstdio>
#include <cstdlib>

namespace {

// One chooser serves the whole run, so the folder last visited is kept.
Fl_Native_File_Chooser* sChooser = nullptr;

void DeleteChooser() {
    delete sChooser;
    sChooser = nullptr;
}

}  // namespace

// Shows the file chooser; the path belongs to the chooser until its next use.
// `start` null: all files, no name, the folder last visited.
const char* NativeFileChooser(const char* title, bool forSaving, const FileChooserStart* start) {
    if (!sChooser) {
        sChooser = new Fl_Native_File_Chooser(Fl_Native_File_Chooser::BROWSE_FILE);
        atexit(DeleteChooser);
    }
    sChooser->title(title);
    // Saving needs the dialog in which a new name can be typed; the program
    // asks about overwriting itself.
    sChooser->type(forSaving ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE : Fl_Native_File_Chooser::BROWSE_FILE);
    sChooser->options(Fl_Native_File_Chooser::NO_OPTIONS);
    const std::string filters = start ? start->Filters(forSaving) : "*";
    sChooser->filter(filters.c_str());
    if (start && !start->folder.empty()) sChooser->directory(start->folder.c_str());
    sChooser->preset_file(start && !start->name.empty() ? start->name.c_str() : nullptr);
    switch (sChooser->show()) {
        case -1:
            fprintf(stderr, "ERROR: %s\n", sChooser->errmsg());
            return nullptr;
        case 1:
            return nullptr;
        default:
            return sChooser->filename();
    }
}

int FltkDesktop::Choice(const char* question, const char* b0, const char* b1, const char* b2) {
    return fl_choice("%s", b0, b1, b2, question);
}

int FltkDesktop::CautiousChoice(const char* question, const char* b0, const char* b1, const char* b2) {
    return CautiousQuestion(question, b0, b1, b2).Ask();
}

void FltkDesktop::Message(const char* text) { fl_message("%s", text); }

void FltkDesktop::Alert(const char* text) { fl_alert("%s", text); }

const char* FltkDesktop::ChooseFile(const char* title, bool forSaving) {
    return NativeFileChooser(title, forSaving, nullptr);
}

const char* FltkDesktop::ChooseLyricsFile(const char* title, bool forSaving, const FileChooserStart& start) {
    return NativeFileChooser(title, forSaving, &start);
}

bool FltkDesktop::ChooseColor(const char* title, unsigned char& r, unsigned char& g, unsigned char& b) {
    return fl_color_chooser(title, r, g, b, 0) == 1;
}

bool FltkDesktop::OpenUri(const char* uri, char* message, int messageSize) {
    return fl_open_uri(uri, message, messageSize) != 0;
}

void FltkDesktop::Exit(int status) { exit(status); }

int FltkDesktop::ChooseRecovery(RecoveryOffer& offer) {
    RecoveryDialog dialog(offer, *this);
    dialog.position((Fl::w() - dialog.w()) / 2, (Fl::h() - dialog.h()) / 2);
    dialog.show();
    while (dialog.shown()) Fl::wait();
    return dialog.Chosen();
}
