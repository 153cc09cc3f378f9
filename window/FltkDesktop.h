// FltkDesktop: the desktop services through FLTK's own dialogs.
#ifndef QUORVA_FLTKDESKTOP_H
#define QUORVA_FLTKDESKTOP_H

#include "DesktopServices.h"

// Shows the questions, messages, choosers and recovery offer that the program asks for through
// DesktopServices. It adds no fields of its own, so MainAppWindow.cpp keeps one static instance
// for all windows and returns to it when SetDesktop is given null.
class FltkDesktop : public DesktopServices {
public:
    int Choice(const char* question, const char* b0, const char* b1, const char* b2) override;
    int CautiousChoice(const char* question, const char* b0, const char* b1, const char* b2) override;
    void Message(const char* text) override;
    void Alert(const char* text) override;
    const char* ChooseFile(const char* title, bool forSaving) override;
    const char* ChooseLyricsFile(const char* title, bool forSaving, const FileChooserStart& start) override;
    bool ChooseColor(const char* title, unsigned char& r, unsigned char& g, unsigned char& b) override;
    bool OpenUri(const char* uri, char* message, int messageSize) override;
    int ChooseRecovery(RecoveryOffer& offer) override;
    void Exit(int status) override;
};

#endif
