// DesktopServices: what the main window asks of the desktop around it, the
// dialogs, the file and colour choosers, opening a link in the browser and
// ending the program. FltkDesktop is the real one; tests put in their own
// to answer the dialogs.
#ifndef QUORVA_DESKTOPSERVICES_H
#define QUORVA_DESKTOPSERVICES_H

#include "FileChooserStart.h"

class RecoveryOffer;

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // fl_choice: returns 0, 1 or 2 for the button picked (Escape gives 0).
    virtual int Choice(const char* question, const char* b0, const char* b1, const char* b2) = 0;
    // Choice whose Enter, as its Escape, gives 0: for a question where the
    // default answer must keep the window's text (CautiousQuestion).
    virtual int CautiousChoice(const char* question, const char* b0, const char* b1, const char* b2) {
        return Choice(question, b0, b1, b2);
    }
    virtual void Message(const char* text) = 0;
    virtual void Alert(const char* text) = 0;

    // The chosen path, owned by the chooser until its next use; null when
    // cancelled. `forSaving` lets the user type a new name.
    virtual const char* ChooseFile(const char* title, bool forSaving) = 0;

    // ChooseFile for a lyrics file or an export of one: opening at `start`
    // (the song's folder, a name filled in) with its filter beside all files.
    virtual const char* ChooseLyricsFile(const char* title, bool forSaving, const FileChooserStart& start) {
        (void)start;
        return ChooseFile(title, forSaving);
    }

    // fl_color_chooser in RGB mode; false when cancelled.
    virtual bool ChooseColor(const char* title, unsigned char& r, unsigned char& g, unsigned char& b) = 0;

    // fl_open_uri; on failure false, with the reason in `message`.
    virtual bool OpenUri(const char* uri, char* message, int messageSize) = 0;

    // The recovery copies of an offer in one list (RecoveryDialog), where
    // the user may discard some; the row to recover, or -1 for none.
    virtual int ChooseRecovery(RecoveryOffer& offer) = 0;

    virtual void Exit(int status) = 0;
};

#endif
