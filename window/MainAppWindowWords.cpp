// MainAppWindow: the user's own word list and the "Syllables of 'WORD'"
// dialog of the context menu.
#include "MainAppWindowParts.h"

#include "SongMeter.h"
#include "UserFolders.h"
#include "UserWordList.h"
#include "Utf8.h"
#include "WordFolding.h"
#include "WordSyllablesDialog.h"

#include <FL/Fl.H>

#include <iostream>

using namespace window_parts;

namespace {

bool IsLetter(const Character* c) { return c && Utf8::IsLetter(c->CodePoint()); }

// The run of letters around node `c`, or "", as the word lists spell it:
// an accented word is offered without its accents ("café" as "cafe"),
// which is also how it is looked up.
std::string WordAround(Character* c) {
    if (!IsLetter(c)) return "";
    Character* first = c;
    while (IsLetter(first->mpPrev)) first = first->mpPrev;
    std::string word;
    for (Character* k = first; IsLetter(k); k = k->mpNext) k->AppendBytes(word);
    return WordFolding(word.c_str()).Text();
}

}  // namespace

std::string MainAppWindow::UserWordsPath() { return UserFolders::InConfig("userwords.txt"); }

// Loaded after the shipped list, so the user's divisions take precedence.
void MainAppWindow::loadUserWords() {
    mpUserWords = std::make_unique<UserWordList>(UserWordsPath());
    if (!mpUserWords->Path().empty()) mpUserWords->Load(mSyllableDictionary, std::cerr);
}

std::string MainAppWindow::WordAt(Fl_RichTextEditor* editor, int x, int y) {
    bool past = false;
    std::string word;
    if (x >= editor->x() && y >= editor->y()) {
        int pos = editor->ConvertPixelToCharPos(x, y, past);
        if (!past) word = WordAround(editor->GetChar(pos));
    }
    if (word.empty()) word = WordAround(editor->mpCurrentChar);
    if (word.empty() && editor->mpCurrentChar) word = WordAround(editor->mpCurrentChar->mpNext);
    return word;
}

void MainAppWindow::wordSyllables_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (!self->mMenuWord.empty()) self->OpenWordDialog(self->mMenuWord);
}

void MainAppWindow::OpenWordDialog(const std::string& word) {
    AwaitWordLists();  // the division shown and the user's list come with them
    int starts[SyllableDictionary::MAX_WORD_SYLLABLES];
    int count = 0, accent = -1;
    mSyllableDictionary.GetSyllableDivisions(word.c_str(), starts, count, accent);
    std::string division;
    for (int i = 0, next = 0; i < static_cast<int>(word.size()); i++) {
        while (next < count && starts[next] <= i) {
            if (starts[next] == i && i > 0) division += '.';
            next++;
        }
        division += word[static_cast<size_t>(i)];
    }
    const bool known = mSyllableDictionary.IsListed(word.c_str()) || mRhymeDictionary.GetWord(word.c_str());
    const int stressed = accent >= 0 && accent < count ? accent + 1 : 1;
    mpWordDialog = std::make_unique<WordSyllablesDialog>(
        word, division, stressed, known,
        [this](const std::string& line, std::string& error) { return SaveUserWord(line, error); });
    mpWordDialog->show();
}

bool MainAppWindow::SaveUserWord(const std::string& line, std::string& error) {
    if (mpUserWords->Path().empty()) {
        error = "There is no config folder to keep the word list in.";
        return false;
    }
    const bool saved = mpUserWords->Put(mSyllableDictionary, line, error);
    // Even when the file could not be written the word is in use for this run.
    mpSongMeter->Reanalyse();
    if (mpRhymeColours) mpRhymeColours->Reread();  // the rhyming syllables may divide otherwise
    SpellingWordsChanged();                        // a word of the user's list is spelt right
    RestyleAndRedraw();
    return saved;
}
