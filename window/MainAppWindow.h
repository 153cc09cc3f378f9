// MainAppWindow: the program's one window. A tool bar across the top and a
// tile of four panes below it: the original lyrics, the parody lyrics and
// two rhyme panels (RhymePanel). It owns the document (Document), the
// recent-file list, the two dictionaries and the syllable styling of the
// two current lines, and every command of the program is one of its
// callbacks.
#ifndef QUORVA_MAINAPPWINDOW_H
#define QUORVA_MAINAPPWINDOW_H

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Tile.H>

#include "AppSettings.h"
#include "DiskFileStamp.h"
#include "Document.h"
#include "ElasticCurrentLines.h"
#include "Fl_EntryButton.h"
#include "Fl_Entry_Menu_Button.h"
#include "Fl_RichTextDisplay.h"
#include "Fl_RichTextEditor.h"
#include "List.h"
#include "LyricSheet.h"
#include "SpellChecker.h"
#include "LyricsFile.h"
#include "RecoveryFile.h"
#include "RhymeColours.h"
#include "RelatedService.h"
#include "RestyleRows.h"
#include "RhymePanel.h"
#include "RhymeDictionary.h"
#include "RhymeService.h"
#include "SyllableDictionary.h"
#include "TextSize.h"
#include "WindowLayout.h"
#include "WindowShortcuts.h"

#include <memory>
#include <string>
#include <vector>

class DesktopServices;
class Fl_Box;
class FindBar;
class Fl_Menu_Bar;
class HelpWindow;
class ExportDialog;
struct FileChooserStart;
class SpellingLoader;
class SpellingMarks;
class RecoveryStore;
class StatusLine;
class Fl_Group;
class Fl_Input;
class Fl_Menu_Button;
class SongMeter;
class UserWordList;
class WordSyllablesDialog;
class WordListLoader;

// Icons shared by every window (loaded once by the first one).
extern Fl_PNG_Image* iconCut;
extern Fl_PNG_Image* iconCopy;
extern Fl_PNG_Image* iconPaste;
extern Fl_PNG_Image* iconReplace;
extern Fl_PNG_Image* iconRhyme;
extern Fl_PNG_Image* iconQuorva;
extern Fl_PNG_Image* iconQuorvaHeader;
extern Fl_Color ButtonHighlightColor;

class MainAppWindow : public Fl_Double_Window {
public:
    static constexpr const char* kStrikeThroughItem = "Strike-through";  // of the context menu

    // The remembered current line of one editor, as last styled.
    struct LineData {
        char* mpText;                      // the line with its newline; owned; null = none
        int mLineStart;                    // position of its first character
        std::vector<int> mPositions;       // syllable starts within the line (LineAnalysis::starts)
        int mNumSyllables;                 // -1 = not divided
        std::vector<AccentType> mAccents;  // stress mark of each syllable
        bool mOffRow = false;              // off the row the panes share: shown as no current line
    };

    std::string mAppPath;  // the folder holding data/, images/ and doc/ (DataFolder)
    List<char*> mRecentFiles;
    RhymeDictionary mRhymeDictionary{RhymeDictionary::EmptyList{}};           // filled by the word-list loader
    SyllableDictionary mSyllableDictionary{SyllableDictionary::EmptyList{}};  // filled by the word-list loader
    AppSettings mSettings;       // our own settings beyond config.dat; read before the window is built
    WindowShortcuts mShortcuts;  // the keys the window takes before its editors
    TextSize mTextSize;          // of the lyric panes and rhyme panels
    RhymeService mRhymeService{mRhymeDictionary};  // ranked and near rhymes for the panels
    LineData mOriginalLine;
    LineData mParodyLine;
    bool mRowHighlighting;
    bool mSyllableHighlighting;
    bool mUseColorTriads;
    int mRowColor[3];
    int mSylColor1[3];
    int mSylColor2[3];
    Fl_Double_Window* mpAboutWindow;
    Fl_Check_Button* mpRowSyncButton;
    Fl_Check_Button* mpSyllableHighlightButton;
    Fl_Check_Button* mpColorTriadButton;
    Fl_Check_Button* mpSyllableCountsButton;  // shows the meter gutters
    Fl_Button* mpRowColorButton;
    Fl_Button* mpSylColor1Button;
    Fl_Button* mpSylColor2Button;
    Fl_Entry_Menu_Button* mpRecentMenu;
    Fl_Tile* mpTile;
    Fl_RichTextEditor* mpActiveEditor;
    std::unique_ptr<SongMeter> mpSongMeter;             // song analysis, meter gutters and rhyme-scheme letters
    std::unique_ptr<UserWordList> mpUserWords;          // the user's own syllable divisions
    std::unique_ptr<WordSyllablesDialog> mpWordDialog;  // "Syllables of 'WORD'", while open
    ElasticCurrentLines mElasticLines{mSyllableDictionary, &mRhymeDictionary};  // the current lines' elastic syllables
    RestyleRows mRestyleRows[2];                  // where each pane's styling may be (original, parody)
    Fl_Menu_Button* mpSyllableOptions = nullptr;  // "Elastic syllables"

    // The word lists are read on another thread while the window is built;
    // with `listsInBackground` the constructor returns before they are in
    // (the program shows the window at once), else once they are.
    explicit MainAppWindow(bool listsInBackground = false);
    ~MainAppWindow() override;

    // The parts tests and benchmarks look at most.
    Fl_RichTextEditor* OriginalEditor() const { return mpOriginalEditor; }
    Fl_RichTextEditor* ParodyEditor() const { return mpParodyEditor; }
    FindBar* FindBarWidget() const { return mpFindBar; }
    StatusLine* StatusLineWidget() const { return mpStatusLine; }
    SongMeter* Meter() const { return mpSongMeter.get(); }

    // The word lists (MainAppWindowWordLists.cpp). Until they are in, the
    // panes show their text unstyled and the status line says so; whatever
    // needs the lists waits for them (AwaitWordLists) or waits to be shown.
    bool WordListsReady() const { return mWordListsReady; }
    void AwaitWordLists();

    // Key presses the editors leave to the window run its shortcuts.
    int handle(int event) override;

    // The dialogs and choosers every window uses; FLTK's unless a test
    // puts in its own. The window does not own it.
    static void SetDesktop(DesktopServices* desktop);
    static DesktopServices& Desktop();

    // Building
    void setup();
    void setupToolbar();
    void setupAboutWindow();
    Fl_EntryButton* addMenuButton(int x, int y, int w, int h, const char* label, const char* iconFile, Fl_Align align);
    void updateBtnColors();

    // The document beside the panes' text: name, changed flag, notes, recovery schedule
    Document& Doc() { return mDocument; }
    const Document& Doc() const { return mDocument; }

    // Title and changed flag
    void SetWindowTitle(const char* fileName);
    void MarkFileChanged();
    void MarkFileUnchanged();
    // The panes' text as it is now is the saved one (after a save, an open
    // or a new document); undoing back to it clears the changed mark.
    void MarkPanesSaved();
    bool PanesAsSaved();

    // Document commands; the int results are 0 = done, 1 = not done.
    int CheckSave();
    void NewFile();
    void OpenFile(const char* path);
    void OpenFromCommandLine(const char* path);
    bool WriteFile(const char* path);
    // Writes the document under its name; `overwriteAgreed`: the user has
    // just agreed to replace that file, so a change on disk is not asked about.
    int WriteDocument(bool overwriteAgreed = false);
    int SaveFile();
    int SaveAs();
    FileChooserStart ChooserStart(bool withName) const;
    void HandleExit();
    static void fileNew_cb(Fl_Widget* w, void* window);
    static void fileClose_cb(Fl_Widget* w, void* window);
    static void fileOpen_cb(Fl_Widget* w, void* window);
    static void fileSave_cb(Fl_Widget* w, void* window);
    static void fileSaveAs_cb(Fl_Widget* w, void* window);
    static void fileExit_cb(Fl_Widget* w, void* window);
    // The window's own callback: the close box exits; Escape, which FLTK
    // also sends there when nothing in the window took it, does not.
    static void windowClose_cb(Fl_Widget* w, void* window);

    // Recovery copies of unsaved changes (MainAppWindowRecovery.cpp)
    void OfferRecovery();
    void ScheduleRecoveryCopy();
    void WriteRecoveryCopy();
    void DiscardRecoveryCopy();
    static void recoveryTimer_cb(void* window);
    const RecoveryStore& Recovery() const { return *mpRecovery; }

    // The document's file on disk (MainAppWindowDisk.cpp): its stamp at
    // opening and saving, the checks before a save and on getting the focus.
    void RememberDiskState();
    bool MaySaveOverDisk(bool overwriteAgreed);
    void CheckDiskOnFocus();
    static void diskCheck_cb(void* window);

    // Recent files and config.dat
    void AddRecentFile(const char* path);
    static void fileOpenRecent_cb(Fl_Widget* w, void* path);
    void SaveConfig();
    void RestoreConfig();
    bool WriteConfig(std::string& message);
    void WriteConfigAfterChange();
    static void configTimer_cb(void* window);
    void resize(int x, int y, int w, int h) override;  // a moved or sized window is remembered
    double mConfigQuiet = 1.0;  // seconds after the window last moved before config.dat is written
    void LoadSettings();
    void SaveSettings();
    // Says, once, why the settings were not read; called once the window is shown.
    void TellSettingsProblem();

    // Editor coordination and the context menu
    void HandleFocusChange(Fl_RichTextEditor* editor);
    void InvokePopupMenu(Fl_RichTextEditor* editor);
    static void editorActive_cb(Fl_Widget* editor, void* window);
    static void textModified_cb(Fl_RichTextEditor* editor, void* window);
    static void cursorMoved_cb(Fl_RichTextEditor* editor, void* window);
    // The panes after a cursor moved in `moved`, from any source: the rows in step.
    void FollowCursorOf(Fl_RichTextEditor* moved);
    bool OffSharedRow(Fl_RichTextEditor* editor);
    Fl_RichTextEditor* mpLeadEditor = nullptr;  // the pane that moved last, whose row the other follows
    static void rowHighlight_cb(Fl_Widget* button, void* window);
    static void popup_cb(Fl_Widget* editor, void* item);

    // Rhyme panels (RhymePanel); their listings are shown in their displays
    RhymePanel& TopPanel() { return *mpRhymePanels[0]; }
    RhymePanel& BotPanel() { return *mpRhymePanels[1]; }
    Fl_RichTextDisplay* TopRhymes() const { return mpRhymePanels[0] ? mpRhymePanels[0]->Display() : nullptr; }
    Fl_RichTextDisplay* BotRhymes() const { return mpRhymePanels[1] ? mpRhymePanels[1]->Display() : nullptr; }
    static char* GetSelectedText(Fl_RichTextDisplay* display, int& start, int& end);
    int GetRhymes(Fl_RichTextDisplay* panel);
    void ReplaceWithRhyme(Fl_RichTextDisplay* panel);
    void CopyRhyme(Fl_RichTextDisplay* panel);
    std::string ChosenRhyme(Fl_RichTextDisplay* panel);
    // The rhyme options, kept in mSettings ("commonWordsFirst", "nearRhymes").
    RhymeFinder::Options GetRhymeOptions() const;
    void SetRhymeOption(const char* key, bool on);
    static void rhymeOption_cb(Fl_Widget* menu, void* window);  // of either panel's options menu

    // Syllable highlighting and the syllable band
    void getCurrentLine(Fl_RichTextEditor* editor, LineData& line);
    void StyleCurrentLine();
    // Styles one current line; `compared`: its clashes with the other pane's line are red.
    void styleSingleLine(Fl_RichTextEditor* editor, LineData& line, bool compared);
    void TakeDivision(LineData& line, const LineAnalysis& analysis);
    void unstyleSingleLine(Fl_RichTextEditor* editor);
    void UnstyleCurrentLine();
    void UnstyleAfterChange(Fl_RichTextEditor* changed);
    Fl_Color GetColorBySyllableNum(int i);
    void DrawSyllableOverlay(Fl_RichTextEditor* editor);
    static void draw_cb(Fl_RichTextDisplay* display, void* window);
    static void syllableHighlight_cb(Fl_Widget* w, void* window);
    static void colorBtn_cb(Fl_Widget* w, void* window);
    static void colorTriad_cb(Fl_Widget* w, void* window);
    static void colorTriadHelp_cb(Fl_Widget* w, void* window);
    // The colours and "Use color triads" in our settings file (ColorSetting)
    void RestoreHighlightColors();
    void StoreHighlightColors();

    // Shortcut keys and the text size
    void setupShortcuts();
    void ApplyTextSize();
    void ChangeTextSize(bool (TextSize::*change)());

    // Meter gutters, rhyme-scheme letters and the room for the syllable band
    static constexpr int kBandRoom = 18;  // pixels below the current row: the band is 16 high
    void setupSongMeter();
    void ReserveBandRoom();
    void ShowGutterTooltip(int x, int y);
    static void gutterDraw_cb(Fl_RichTextDisplay* display, void* window);
    static void syllableCounts_cb(Fl_Widget* w, void* window);

    // The "Elastic syllables" setting (ElasticSetting), in a small menu
    // beside "Syllable counts"
    Fl_Menu_Button* buildSyllableOptionsMenu(int x, int y);
    void SetElasticSyllables(bool on);
    // The "Weigh one-syllable words" setting, in the same menu.
    void SetWeighSyllables(bool on);
    void TickSyllableOption(const char* label, bool on);
    static void syllableOptions_cb(Fl_Widget* w, void* window);

    // The user's word list and the "Syllables of 'WORD'" dialog
    static std::string UserWordsPath();
    void loadUserWords();
    // The word under a window point in the editor, else the word at its cursor; "" for none.
    std::string WordAt(Fl_RichTextEditor* editor, int x, int y);
    void OpenWordDialog(const std::string& word);
    bool SaveUserWord(const std::string& line, std::string& error);
    static void wordSyllables_cb(Fl_Widget* w, void* window);

    // Find and Replace in the pane with the focus, and the status line
    // (MainAppWindowFind.cpp)
    void setupBottomBars();
    void LayoutBottomBars();
    void OpenFindBar(bool inReplace);
    void CloseFindBar();
    void FindInPane(bool forward);
    void ReplaceInPane();
    void ReplaceAllInPane();
    void UndoInPane(bool undo);  // Ctrl+Z (or Ctrl+Y) in the find bar after a replacement
    void UpdateStatusLine();
    void SetCountsShown(bool shown);
    static void findDraw_cb(Fl_RichTextDisplay* display, void* window);
    // The Export menu: a PDF lyric sheet, printed, or the parody as plain text
    void setupExportMenu(Fl_Menu_Button* menu);
    void OpenExportDialog(bool print);
    bool RenderSheet(const LyricSheet::Options& options, std::string& pdf, std::string& error);
    void ExportPlainText();
    void KeepSheetChoices(const LyricSheet::Options& chosen);
    static void exportPdf_cb(Fl_Widget* w, void* window);
    static void print_cb(Fl_Widget* w, void* window);
    static void exportText_cb(Fl_Widget* w, void* window);
    Fl_Menu_Button* mpExportMenu = nullptr;
    std::unique_ptr<ExportDialog> mpExportDialog;  // while open
    std::string mPrintCommand = "lp";              // the spooler's command; tests put in their own

    // Spelling (MainAppWindowSpelling.cpp): the "checkSpelling" and
    // "spellingLanguage" settings, marks and the context menu's items
    struct MisspeltWord {
        Fl_RichTextEditor* editor = nullptr;
        int line = 0;
        SpellChecker::Span span;
        std::string word;
        std::vector<std::string> suggestions;
    };
    static std::string PersonalSpellingPath();
    void setupSpelling();
    bool LoadSpelling(const std::vector<std::string>& folders);  // false: no dictionary there
    // The chosen dictionary of the usual folders is read on another thread
    // once the word lists are in (no marks are drawn before); a menu that
    // needs it waits for it.
    void StartSpelling();
    static std::vector<SpellChecker::Dictionary> UsableDictionaries(const std::vector<std::string>& folders);
    const SpellChecker::Dictionary* ChosenDictionary() const;  // of mDictionaries; nullptr: none
    void AwaitSpelling();
    static void spellingCheck_cb(void* window);
    bool SpellingOn() const;
    void SetSpellingOn(bool on);
    void SpellingWordsChanged();                                 // the user's word list changed
    const SpellingMarks& SpellingOf(Fl_RichTextEditor* editor);  // brought up to date
    // The misspelt word under a window point, else at the cursor, into mMenuMisspelt.
    bool FindMisspelt(Fl_RichTextEditor* editor, int x, int y);
    // The context menu's spelling items for a window point, into mSpellingMenu.
    void BuildSpellingMenu(Fl_RichTextEditor* editor, int x, int y);
    void RunSpellingItem(long code);
    void ReplaceMisspelt(const std::string& replacement);
    void RedrawPanes();
    static void spellingDraw_cb(Fl_RichTextDisplay* display, void* window);
    static void spellingItem_cb(Fl_Widget* editor, void* data);
    std::unique_ptr<SpellChecker> mpSpellChecker;
    std::unique_ptr<SpellingMarks> mpSpellingMarks;
    std::vector<SpellChecker::Dictionary> mDictionaries;
    bool mSpellingAwaitsLists = false;                 // the usual dictionary is read once the word lists are in
    std::unique_ptr<SpellingLoader> mpSpellingLoader;  // while it is read
    MisspeltWord mMenuMisspelt;
    std::vector<Fl_Menu_Item> mSpellingMenu;
    std::vector<std::string> mSpellingLabels;

    // Rhyme colours (MainAppWindowRhymeColours.cpp): the "rhymeColours"
    // setting, a toggle in each rhyme options menu
    void setupRhymeColours();
    void UpdateRhymeColours();  // after the current lines are styled
    void SetRhymeColours(bool on);
    void SyncRhymeColoursMenus();
    static void rhymeColours_cb(Fl_Widget* menu, void* window);
    static void rhymeColoursDraw_cb(Fl_RichTextDisplay* display, void* window);
    std::unique_ptr<RhymeColours> mpRhymeColours;
    // Layout (MainAppWindowLayout.cpp): the tool bar's sections flow into
    // rows, the panes share the width by their dividers (WindowLayout) and
    // the rhyme column can be hidden; the shares and the column are kept in
    // mSettings.
    void setupLayout();
    void LayoutWindow();
    void ShowRhymeColumn(bool shown);
    void PlaceThemeRow();
    bool RhymeColumnShown() const { return mRhymeColumnShown; }
    static void tile_cb(Fl_Widget* w, void* window);
    Fl_Group* mpToolbar = nullptr;
    std::vector<Fl_Group*> mToolbarSections;
    Fl_Box* mpLogo = nullptr;
    std::unique_ptr<Fl_Image> mpShrunkLogo;  // the logo at the width there is room for
    Fl_Group* mpOriginalPane = nullptr;
    Fl_Group* mpParodyPane = nullptr;
    WindowLayout::PaneShares mPaneShares;
    bool mRhymeColumnShown = true;

    // Tool bar, About window and help
    static void helpAbout_cb(Fl_Widget* w, void* window);
    static void closeAboutWindow_cb(Fl_Widget* w, void* window);
    static void helpHelp_cb(Fl_Widget* w, void* window);
    static void goToWebsite_cb(Fl_Widget* w, void* url);

    // The menu bar (MainAppWindowMenu.cpp): built from MenuTable, each item
    // running its key's or control's own action
    void setupMenuBar();
    void RunMenuItem(int index);  // an index into MenuTable::Items()
    void RunPaneKey(int shortcut);
    void RunControl(int control);
    bool WindowKeyIsOn(int command) const;
    bool ControlIsOn(int control);
    void SyncMenuBar();  // the check marks as the controls are
    void RebuildRecentSubmenu();
    void ShowKeys();
    static void menuItem_cb(Fl_Widget* bar, void* index);
    Fl_Menu_Bar* mpMenuBar = nullptr;

    // The help page in a window of our own (MainAppWindowHelp.cpp); the
    // "helpInBrowser" setting hands it to the browser instead.
    void OpenHelp();
    void OpenHelpInBrowser();
    std::string HelpPagePath() const;
    static void helpInBrowser_cb(Fl_Widget* w, void* window);
    std::unique_ptr<HelpWindow> mpHelpWindow;

    // An RGB triple as an FLTK colour (black is FL_BLACK).
    static Fl_Color ToFlColor(const int rgb[3]);

    // The song's theme and the words on it (MainAppWindowTheme.cpp): the
    // Theme field, the rhymes on the theme first ("themeRanking" setting)
    // and a panel's "Words like WORD".
    Fl_Input* mpThemeField = nullptr;  // a row at the top of the upper rhyme panel
    RelatedService mRelated{mRhymeDictionary, mRhymeService};
    void setupThemeField();
    void ShowThemeOfFrame();
    bool ThemeAsSaved() const;
    void ThemeChanged();
    bool ThemeRankingOn() const;
    std::vector<std::string> ThemeWords();
    void AddThemedRhymes(Word& word, const std::string& stress, std::string& listing,
                         std::vector<RhymeListing::Mark>& marks);
    int ShowWordsLike(Fl_RichTextDisplay* panel);
    void ShowListing(Fl_RichTextDisplay* panel, const std::string& text, const std::vector<RhymeListing::Mark>& marks);
    static void themeField_cb(Fl_Widget* w, void* window);

private:
    // Reached from outside through the accessors above.
    Fl_RichTextEditor* mpOriginalEditor;
    Fl_RichTextEditor* mpParodyEditor;
    std::unique_ptr<RhymePanel> mpRhymePanels[2];  // the upper and the lower rhyme panel
    FindBar* mpFindBar = nullptr;                  // under the panes while finding; a child of the window
    StatusLine* mpStatusLine = nullptr;            // under everything; a child of the window

    int ClearDocument();
    void EmptyDocument();
    void KeepFileFrame(const LyricsFile::Contents& contents);
    void TellWhatWasChangedOnOpening(const LyricsFile::Contents& contents);
    LyricsFile::Contents DocumentContents() const;
    bool RestoreRecoveryCopy(const std::string& path, const RecoveryFile::Copy& copy);
    void ClearLine(LineData& line);
    void LoadPanes(const std::string& original, const std::string& parody);
    void RebuildRecentMenu();
    Fl_Group* buildLyricsPane(int x, const char* header, Fl_RichTextEditor*& editor);
    void SyncRhymeOptionsMenus();
    std::string SlotStress(int chosenStart, Word* chosen);
    RhymePanel::Shown& ShownIn(Fl_RichTextDisplay* panel);
    RhymePanel* PanelOfMenu(Fl_Widget* menu);
    void ListRhymes(Fl_RichTextDisplay* panel, Word& word, const std::string& text, const std::string& stress);
    void RefreshRhymeListings();
    void configureEditor(Fl_RichTextEditor* editor);
    void SetRowColorOfEditors();
    void RestyleAndRedraw();
    void setupDesktopIdentity();
    std::string ImagePath(const char* relative) const;
    Fl_PNG_Image* OwnImage(const char* relative);

    std::vector<Fl_PNG_Image*> mOwnedImages;  // the window's own icons, freed with it

    std::string mTitle;     // the window keeps its own copy of the title
    std::string mMenuWord;  // the word the context menu offers to divide
    std::string mMenuWordLabel;
    std::string mGutterTip;  // the tooltip shown over a gutter row
    int mGutterTipRow = -1;
    Fl_RichTextEditor* mpGutterTipEditor = nullptr;

    Document mDocument;  // name, changed flag and what the file holds beside the two panes

    bool mRestoringConfig = false;  // config.dat is being read: nothing to write
    bool mConfigFailed = false;     // a failed write of config.dat was told; until one succeeds
    std::string mSettingsProblem;   // why the settings file was not read; told once
    void ReloadFromDisk();
    bool KeepChangesInRecoveryCopy(std::string& error);
    void TellOfUnfinishedSave();

    DiskFileStamp mDiskStamp;   // the file as opened or last saved
    DiskFileStamp mAskedStamp;  // the changed file the user was last asked about

    void StartWordLists();
    void InstallWordLists();
    static void wordListsCheck_cb(void* window);
    std::unique_ptr<WordListLoader> mpWordListLoader;  // while the lists are read
    bool mWordListsReady = false;

    std::unique_ptr<RecoveryStore> mpRecovery;
    bool mRecoveryFailed = false;  // told once, until a copy is written again
};

#endif
