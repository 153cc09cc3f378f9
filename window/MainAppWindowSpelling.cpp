// MainAppWindow: spelling. Misspelt words of both panes get a wavy red
// underline; the context menu offers suggestions, "Add to dictionary",
// "Ignore", the "Check spelling" setting and the dictionary's language.
#include "MainAppWindowParts.h"

#include "ConfigFile.h"
#include "LyricForms.h"
#include "SettingKeys.h"
#include "SpellChecker.h"
#include "SpellingLoader.h"
#include "SpellingMarks.h"
#include "SpellingUnderline.h"
#include "UserFolders.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>

#include <cctype>
#include <clocale>
#include <cstdlib>

using namespace window_parts;

namespace {

// Also bounds the language codes of the context menu: 200 for the first dictionary, 215 for the
// sixteenth. BuildSpellingMenu reserves its label room from it.
const size_t kMaxLanguages = 16;
const double kSpellingCheckEvery = 0.01;  // seconds between looks at the reading thread

// What a spelling item of the context menu does: a suggestion by its number, or one of these.
enum SpellingItem : long { kAdd = 100, kIgnore, kToggle, kLanguage = 200 };

MainAppWindow* WindowOfEditor(Fl_Widget* editor) {
    return editor ? dynamic_cast<MainAppWindow*>(editor->top_window()) : nullptr;
}

// A variable that is set but empty counts as unset: with LC_ALL empty, LC_MESSAGES unset and LANG
// at "de_DE.UTF-8", LANG's value is returned. The text belongs to the environment, so callers must
// not free it.
const char* Locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

std::string MainAppWindow::PersonalSpellingPath() { return UserFolders::InConfig("spelling-words.txt"); }

// Both editors must exist by now, since each is given the draw callback here. The dictionaries are
// only listed; reading one is left to StartSpelling or LoadSpelling.
void MainAppWindow::setupSpelling() {
    mpSpellChecker = std::make_unique<SpellChecker>();
    mpSpellingMarks = std::make_unique<SpellingMarks>(*mpSpellChecker);
    // The user's own words are right, and so are lyric forms the word lists hold.
    mpSpellChecker->SetKnownForms(
        [this](const std::string& word) { return LyricForms::IsKnown(mSyllableDictionary, word); });
    std::string error;
    if (!mpSpellChecker->LoadPersonal(PersonalSpellingPath(), error))
        Desktop().Alert(("The words you added to the spelling dictionary could not be read (" + error +
                         "); they are marked as misspelt until the file can be read again.")
                            .c_str());
    mDictionaries = UsableDictionaries(SpellChecker::DefaultFolders());
    mSpellingAwaitsLists = true;  // read on another thread once the lists are in: see StartSpelling
    mpOriginalEditor->AddDrawCallback(spellingDraw_cb, this);
    mpParodyEditor->AddDrawCallback(spellingDraw_cb, this);
}

// Reads the dictionary at once, on the calling thread, and returns false when none is chosen or it
// cannot be read. The waiting flag, the timer and the loader go first: left in place, a pending
// background load could later replace the dictionary loaded here.
bool MainAppWindow::LoadSpelling(const std::vector<std::string>& folders) {
    mSpellingAwaitsLists = false;
    Fl::remove_timeout(spellingCheck_cb, this);
    mpSpellingLoader.reset();  // this choice wins over one being read
    mDictionaries = UsableDictionaries(folders);
    bool loaded = false;
    if (const SpellChecker::Dictionary* d = ChosenDictionary()) loaded = mpSpellChecker->Load(*d);
    if (!loaded) mpSpellChecker->Load({"", "", ""});  // none: nothing is misspelt
    mpSpellingMarks->Forget();
    RedrawPanes();
    return loaded;
}

// Dictionaries past the limit cannot be chosen by the saved setting or the locale either: of 20
// found, the first 16 are kept.
std::vector<SpellChecker::Dictionary> MainAppWindow::UsableDictionaries(const std::vector<std::string>& folders) {
    std::vector<SpellChecker::Dictionary> found = SpellChecker::FindDictionaries(folders);
    if (found.size() > kMaxLanguages) found.resize(kMaxLanguages);
    return found;
}

// The result points into mDictionaries, so it is good only until that vector is assigned again.
// Null means no dictionary has the chosen language.
const SpellChecker::Dictionary* MainAppWindow::ChosenDictionary() const {
    const std::string language =
        SpellChecker::ChooseLanguage(mDictionaries, mSettings.GetString(SettingKey::kSpellingLanguage, ""), Locale());
    for (const SpellChecker::Dictionary& d : mDictionaries)
        if (d.language == language) return &d;
    return nullptr;
}

// Works once: the flag is cleared even when there is no dictionary, so later calls from
// AwaitSpelling return at the first line.
void MainAppWindow::StartSpelling() {
    if (!mSpellingAwaitsLists) return;
    mSpellingAwaitsLists = false;
    const SpellChecker::Dictionary* d = ChosenDictionary();
    if (!d) return;  // none: nothing is misspelt
    mpSpellingLoader = std::make_unique<SpellingLoader>(*d);
    Fl::add_timeout(kSpellingCheckEvery, spellingCheck_cb, this);
}

// An FLTK timeout fires once, so it is set again for as long as the loader is reading. With the
// loader ready, or already gone, AwaitSpelling ends the polling.
void MainAppWindow::spellingCheck_cb(void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpSpellingLoader && !self->mpSpellingLoader->Ready())
        Fl::repeat_timeout(kSpellingCheckEvery, spellingCheck_cb, window);
    else self->AwaitSpelling();
}

// Finishes the background load, starting it first if nothing has yet. BuildSpellingMenu calls this
// without asking Ready(), so InstallInto can be reached while the dictionary is still being read.
// Without a loader there is nothing to install, and repeated calls are harmless.
void MainAppWindow::AwaitSpelling() {
    StartSpelling();
    Fl::remove_timeout(spellingCheck_cb, this);
    if (!mpSpellingLoader) return;
    mpSpellingLoader->InstallInto(*mpSpellChecker);
    // Copied out because the loader is destroyed on the next line. It is destroyed before the
    // message is shown, so a call arriving while the message is up finds no loader and returns.
    const std::string damage = mpSpellingLoader->Damage();
    mpSpellingLoader.reset();
    if (!damage.empty())
        Desktop().Message(
            ("The spelling dictionary is damaged, so some words may be marked wrongly:\n" + damage).c_str());
    mpSpellingMarks->Forget();
    RedrawPanes();
}

// Two layers remember results: the checker its answers, the marks their spans. Both are dropped,
// since marks worked out again from old answers would show the old state. Does nothing before
// setupSpelling has run.
void MainAppWindow::SpellingWordsChanged() {
    if (!mpSpellChecker) return;
    mpSpellChecker->ForgetAnswers();
    mpSpellingMarks->Forget();
    RedrawPanes();
}

// Can be false while the setting is true: without a loaded dictionary there is nothing to check
// against.
bool MainAppWindow::SpellingOn() const {
    return mpSpellChecker && mpSpellChecker->Loaded() && mSettings.GetBool(SettingKey::kCheckSpelling, true);
}

// The marks are kept, as switching does not change which words are right; spellingDraw_cb asks
// SpellingOn at each drawing.
void MainAppWindow::SetSpellingOn(bool on) {
    mSettings.SetBool(SettingKey::kCheckSpelling, on);
    SaveSettings();
    RedrawPanes();
}

void MainAppWindow::RedrawPanes() {
    if (mpOriginalEditor) mpOriginalEditor->redraw();
    if (mpParodyEditor) mpParodyEditor->redraw();
}

// Hands over the pane's present lines on each call, so the spans read afterwards belong to the
// text as it is now. Pane 0 is the original; any other editor counts as pane 1.
const SpellingMarks& MainAppWindow::SpellingOf(Fl_RichTextEditor* editor) {
    const int pane = editor == mpOriginalEditor ? 0 : 1;
    mpSpellingMarks->SetLines(pane, editor->Lines());
    return *mpSpellingMarks;
}

void MainAppWindow::spellingDraw_cb(Fl_RichTextDisplay* display, void* window) {
    MainAppWindow* self = WindowOf(window);
    // The lyric forms it accepts come from the word lists: none marked before.
    if (!self->SpellingOn() || !self->mWordListsReady) return;
    Fl_RichTextEditor* editor = static_cast<Fl_RichTextEditor*>(display);
    SpellingUnderline::Draw(editor, self->SpellingOf(editor), editor == self->mpOriginalEditor ? 0 : 1);
}

// ---------------------------------------------------------------- context menu

bool MainAppWindow::FindMisspelt(Fl_RichTextEditor* editor, int x, int y) {
    // Cleared before any early return, so a menu opened on a correct word cannot act on the word
    // of an earlier menu.
    mMenuMisspelt = MisspeltWord();
    if (!SpellingOn() || !mWordListsReady) return false;
    Character* c = nullptr;
    bool past = false;
    if (x >= editor->x() && y >= editor->y()) {
        int pos = editor->ConvertPixelToCharPos(x, y, past);
        if (!past) c = editor->GetChar(pos);
    }
    // A point left of or above the editor, or past the text, names no character; the one at the
    // cursor is used instead.
    if (!c) c = editor->mpCurrentChar;
    int line, column;
    if (!c || !SpellingUnderline::Locate(editor, c, line, column)) return false;
    const int pane = editor == mpOriginalEditor ? 0 : 1;
    // Spans are a first byte and a byte count. For {5, 4} the word fills bytes 5 to 8, and columns
    // 5 to 9 match, 9 being just after it. Where two spans could match, the earlier one wins.
    for (const SpellChecker::Span& span : SpellingOf(editor).Line(pane, line)) {
        // The character under the mouse, or the one the cursor stands after.
        if (column < span.first || column > span.first + span.second) continue;
        const std::string& text = editor->Line(line);
        mMenuMisspelt = {
            editor, line, span, text.substr(static_cast<size_t>(span.first), static_cast<size_t>(span.second)), {}};
        mMenuMisspelt.suggestions = mpSpellChecker->Suggest(mMenuMisspelt.word);
        return true;
    }
    return false;
}

void MainAppWindow::BuildSpellingMenu(Fl_RichTextEditor* editor, int x, int y) {
    AwaitSpelling();  // its items tell the dictionary's state
    mSpellingMenu.clear();
    mSpellingLabels.clear();
    // Menu items keep pointers into these strings, so the vector must not grow past its reserve.
    // The 4 covers Add, Ignore, Check spelling and the language heading; "(no suggestions)" takes
    // a suggestion's place. A new item needs more room here.
    mSpellingLabels.reserve(SpellChecker::kMaxSuggestions + kMaxLanguages + 4);  // labels stay put
    auto item = [this](const std::string& label, long code, int flags) {
        mSpellingLabels.push_back(label);
        Fl_Menu_Item it{};
        it.text = mSpellingLabels.back().c_str();
        it.callback_ = spellingItem_cb;
        it.user_data_ = reinterpret_cast<void*>(code);
        it.flags = flags;
        mSpellingMenu.push_back(it);
    };
    if (FindMisspelt(editor, x, y)) {
        // Code -1 matches no branch of RunSpellingItem.
        if (mMenuMisspelt.suggestions.empty()) item("(no suggestions)", -1, FL_MENU_INACTIVE);
        for (size_t i = 0; i < mMenuMisspelt.suggestions.size(); ++i)
            item(mMenuMisspelt.suggestions[i], static_cast<long>(i), 0);
        item("Add '" + mMenuMisspelt.word + "' to dictionary", kAdd, 0);
        item("Ignore '" + mMenuMisspelt.word + "'", kIgnore, FL_MENU_DIVIDER);
    }
    const bool dictionary = mpSpellChecker && !mDictionaries.empty();
    item(dictionary ? std::string("Check spelling")
                    : std::string("Check spelling (no dictionary: install ") + SpellChecker::kDictionaryPackage + ")",
         kToggle, FL_MENU_TOGGLE | (SpellingOn() ? FL_MENU_VALUE : 0) | (dictionary ? 0 : FL_MENU_INACTIVE));
    if (mDictionaries.size() > 1) {
        item("Spelling language", 0, FL_SUBMENU);
        // The heading was made with code 0, which RunSpellingItem would take for the first
        // suggestion, so it must not have a callback.
        mSpellingMenu.back().callback_ = nullptr;
        for (size_t i = 0; i < mDictionaries.size(); ++i)
            item(mDictionaries[i].language, kLanguage + static_cast<long>(i),
                 FL_MENU_RADIO | (mDictionaries[i].language == mpSpellChecker->Language() ? FL_MENU_VALUE : 0));
        mSpellingMenu.push_back(Fl_Menu_Item{});  // the submenu's end
    }
}

// Reads the code against mMenuMisspelt and mDictionaries as BuildSpellingMenu left them: 2 is the
// third suggestion, 203 the fourth dictionary. Suggestions must stay fewer than 100 or their codes
// would run into kAdd.
void MainAppWindow::RunSpellingItem(long code) {
    if (code >= 0 && code < static_cast<long>(mMenuMisspelt.suggestions.size())) {
        ReplaceMisspelt(mMenuMisspelt.suggestions[static_cast<size_t>(code)]);
    } else if (code == kAdd || code == kIgnore) {
        std::string error;
        if (code == kIgnore) mpSpellChecker->Ignore(mMenuMisspelt.word);
        else if (!ConfigFile::MakeFolderFor(PersonalSpellingPath(), error) ||
                 !mpSpellChecker->AddToPersonal(mMenuMisspelt.word, error))
            Desktop().Alert(("The word is right for now, but could not be kept: " + error).c_str());
        // The remembered spans still hold the word as misspelt, so they go before the redraw.
        mpSpellingMarks->Forget();
        RedrawPanes();
    } else if (code == kToggle) {
        SetSpellingOn(!SpellingOn());
    } else if (code >= kLanguage && code < kLanguage + static_cast<long>(mDictionaries.size())) {
        // Stored before LoadSpelling, which finds its dictionary through this setting.
        mSettings.SetString(SettingKey::kSpellingLanguage,
                            mDictionaries[static_cast<size_t>(code - kLanguage)].language);
        SaveSettings();
        LoadSpelling(SpellChecker::DefaultFolders());
    }
}

// Finds the word again from its line and byte span, so the text must not have changed since
// FindMisspelt recorded them.
void MainAppWindow::ReplaceMisspelt(const std::string& replacement) {
    Fl_RichTextEditor* editor = mMenuMisspelt.editor;
    if (!editor) return;
    // The span's first and last characters, by its line and bytes.
    Character* first = nullptr;
    Character* last = nullptr;
    int line = 0, column = 0;
    for (Character* c = editor->mpFirstChar; c && line <= mMenuMisspelt.line; c = c->mpNext) {
        if (c->mChar == '\n') {
            line++;
            column = 0;
            continue;
        }
        const int start = mMenuMisspelt.span.first;
        // Columns count bytes, not characters. In "é teh" the é takes 2 bytes and the blank 1, so
        // the span {3, 3} starts at the t in column 3 and ends with the h in column 5.
        if (line == mMenuMisspelt.line && column >= start && column < start + mMenuMisspelt.span.second) {
            if (!first) first = c;
            last = c;
        }
        column += c->Length();
    }
    if (!first) return;
    {
        Fl_RichTextEditor::Action replace(editor);
        editor->SelectText(first, last);
        editor->InsertText(replacement.c_str());  // replaces the selection, as one undo step
    }
    // The recorded span no longer describes the line once the replacement is in, so it must not be
    // used a second time.
    mMenuMisspelt = MisspeltWord();
}

void MainAppWindow::spellingItem_cb(Fl_Widget* editor, void* data) {
    if (MainAppWindow* self = WindowOfEditor(editor)) self->RunSpellingItem(reinterpret_cast<long>(data));
}
