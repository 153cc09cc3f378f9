// RecoveryDialog: "Recover Unsaved Changes": the copies of a RecoveryOffer
// in one list, however many there are. The user recovers one, opens the
// recovery folder, discards the selected copies (damaged ones too, after a
// question) or keeps them all for the next start. Questions and the folder
// go through the desktop services, so tests answer them.
#ifndef QUORVA_RECOVERYDIALOG_H
#define QUORVA_RECOVERYDIALOG_H

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Multi_Browser.H>

#include <cstddef>
#include <string>
#include <vector>

class DesktopServices;
class RecoveryOffer;

class RecoveryDialog : public Fl_Double_Window {
public:
    RecoveryDialog(RecoveryOffer& offer, DesktopServices& desktop);

    // The buttons. Recover and Keep All hide the dialog; so does
    // discarding the last copy.
    bool Recover();
    void OpenFolder();
    void SelectDamaged();
    void DiscardSelected();
    void KeepAll();

    // The row of the offer to recover once the dialog is hidden; -1 for none.
    int Chosen() const { return mChosen; }
    // The rows selected in the list, from 0.
    std::vector<size_t> Selected() const;
    const std::string& Message() const { return mMessage; }

    Fl_Box* mpIntro;
    Fl_Multi_Browser* mpList;
    Fl_Box* mpMessageBox;
    Fl_Button* mpRecoverButton;
    Fl_Button* mpFolderButton;
    Fl_Button* mpSelectDamagedButton;
    Fl_Button* mpDiscardButton;
    Fl_Button* mpKeepButton;

    // The buttons that need a selection follow it.
    void UpdateButtons();

private:
    void Fill();
    void ShowMessage(const std::string& text);

    RecoveryOffer& mOffer;
    DesktopServices& mDesktop;
    int mChosen = -1;
    std::string mIntro;
    std::string mMessage;
};

#endif
