// MainAppWindow: the song's theme (the Theme field, kept in the lyrics file
// by SongTheme), the rhymes on the theme put first in the rhyme panels, and
// a panel's "Words like WORD" listing of the related words.
#include "MainAppWindowParts.h"

#include "RelatedCommand.h"
#include "RelatedListing.h"
#include "SettingKeys.h"
#include "SongTheme.h"
#include "ThemedListing.h"
#include "ThemedRhymes.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

using namespace window_parts;

namespace {

// Theme words ranked by: a few words say what a song is about; more only thin the ranking.
const size_t kMaxThemeWords = 8;
// Words a "Words like WORD" listing shows.
const size_t kMaxWordsLike = 80;

}  // namespace

// ---------------------------------------------------------------- the Theme field

// A row of its own at the top of the upper rhyme panel, beside the rhymes
// it ranks; the whole row can be moved elsewhere as one group.
void MainAppWindow::setupThemeField() {
    Fl_Group* previous = Fl_Group::current();
    Fl_RichTextDisplay* listing = TopRhymes();
    Fl_Group* pane = listing->parent();
    const int x = listing->x(), y = listing->y(), w = listing->w(), h = 24;
    listing->resize(x, y + h, w, listing->h() - h);
    pane->begin();
    Fl_Group* row = new Fl_Group(x, y, w, h);
    row->box(FL_FLAT_BOX);
    mpThemeField = new Fl_Input(x + 52, y + 1, w - 54, h - 2, "Theme:");
    mpThemeField->labelsize(12);
    mpThemeField->textsize(12);
    mpThemeField->maximum_size(static_cast<int>(SongTheme::kMaxBytes));
    mpThemeField->tooltip(
        "A few words the song is about (coffee, mornings): rhymes on the theme are listed first, and "
        "\"Words like\" ranks by it. Left empty, the parody's own words serve. Saved with the song.");
    mpThemeField->when(FL_WHEN_CHANGED);
    mpThemeField->callback(themeField_cb, this);
    row->resizable(mpThemeField);
    row->end();
    pane->end();
    Fl_Group::current(previous);
}

// The theme lives in the notes before the first section (the document's frame), so
// every save, recovery copy and export writes it with the panes.
void MainAppWindow::ShowThemeOfFrame() {
    const std::string theme = mDocument.Theme();
    if (mpThemeField && theme != SongTheme::Clean(mpThemeField->value())) mpThemeField->value(theme.c_str());
    if (!theme.empty()) mRelated.StartLoading();  // it will be wanted soon
}

bool MainAppWindow::ThemeAsSaved() const { return mDocument.ThemeAsSaved(); }

void MainAppWindow::ThemeChanged() {
    mDocument.SetTheme(mpThemeField->value());
    mRelated.StartLoading();
    // As for the panes: editing the theme back to the saved one leaves nothing unsaved.
    if (PanesAsSaved()) {
        DiscardRecoveryCopy();
        MarkFileUnchanged();
    } else {
        MarkFileChanged();
    }
    RefreshRhymeListings();
}

void MainAppWindow::themeField_cb(Fl_Widget*, void* window) { WindowOf(window)->ThemeChanged(); }

bool MainAppWindow::ThemeRankingOn() const { return mSettings.GetBool(SettingKey::kThemeRanking, true); }

// The words to rank by: the field's, else the parody's own.
std::vector<std::string> MainAppWindow::ThemeWords() {
    const std::string typed = mpThemeField ? mpThemeField->value() : "";
    return SongTheme::Words(typed, typed.empty() ? mpParodyEditor->Text() : "", kMaxThemeWords);
}

// ---------------------------------------------------------------- rhymes on the theme

// The parody's own words are a loose theme (a short song's are mostly
// everyday words): of their rhymes only a few perfect ones come first, so
// that the usual listing stays in sight.
static void KeepATaste(std::vector<ThemedRhymes::Entry>& themed) {
    const size_t kMostUntyped = 12;
    themed.erase(std::remove_if(themed.begin(), themed.end(),
                                [](const ThemedRhymes::Entry& e) { return e.type != RhymeType::Perfect; }),
                 themed.end());
    if (themed.size() > kMostUntyped) themed.resize(kMostUntyped);
}

// A typed theme always gets its section, saying why when it lists nothing;
// the parody's own words only add one when some rhyme is on them.
void MainAppWindow::AddThemedRhymes(Word& word, const std::string& stress, std::string& listing,
                                    std::vector<RhymeListing::Mark>& marks) {
    if (!ThemeRankingOn()) return;
    const std::vector<std::string> theme = ThemeWords();
    if (theme.empty()) return;
    const bool typed = mpThemeField && !SongTheme::Clean(mpThemeField->value()).empty();
    std::string section;
    std::vector<RhymeListing::Mark> sectionMarks;
    const RelatedWords* related = mRelated.Related();
    if (!related) {
        if (!typed) return;
        section = ThemedListing::Notice(theme, "the thesaurus cannot be used: " + mRelated.Error());
    } else if (std::none_of(theme.begin(), theme.end(),
                            [&](const std::string& w) { return related->Resolve(w) >= 0; })) {
        if (!typed) return;
        section = ThemedListing::Notice(theme, "no word of the theme is in the thesaurus");
    } else {
        std::vector<ThemedRhymes::Entry> themed =
            ThemedRhymes::Find(*related, theme, mRhymeService.Finder().Find(word, GetRhymeOptions()));
        if (!typed) KeepATaste(themed);
        if (themed.empty() && !typed) return;
        section = ThemedListing::Section(theme, themed, stress, &sectionMarks);
    }
    listing = ThemedListing::Insert(listing, section, sectionMarks, marks);
}

// ---------------------------------------------------------------- words like WORD

// The related words of the word at the cursor, the theme's first when
// ranking by it; bold: those with the stress of the slot (the original's
// word in the same place).
int MainAppWindow::ShowWordsLike(Fl_RichTextDisplay* panel) {
    ShownIn(panel) = {};
    int start = -1, end = -1;
    char* selected = mpActiveEditor ? GetSelectedText(mpActiveEditor, start, end) : nullptr;
    const std::string text = selected ? selected : "";
    free(selected);
    if (text.empty()) {
        ShowListing(panel, "No word at the cursor: put the cursor in a word, or select one, then Words like.\n", {});
        return 1;
    }
    const RelatedWords* related = mRelated.Related();
    if (!related) {
        ShowListing(panel, "Words like " + text + ":\n\nThe thesaurus cannot be used: " + mRelated.Error() + "\n", {});
        return 2;
    }
    if (related->Resolve(text) < 0) {
        ShowListing(panel, "Words like " + text + ":\n\nnone: the word is not in the thesaurus\n", {});
        return 2;
    }
    std::string stress;
    if (Word* word = mRhymeDictionary.GetWord(text.c_str()))
        stress = mpActiveEditor == mpParodyEditor ? SlotStress(start, word) : RhymeFinder::StressPattern(*word);
    const std::vector<std::string> theme = ThemeRankingOn() ? ThemeWords() : std::vector<std::string>();
    std::vector<RhymeListing::Mark> marks;
    const std::string listing = RelatedListing::Format(
        "Words like " + text + ":", RelatedCommand::Related(*related, text, theme, kMaxWordsLike), stress, &marks);
    ShowListing(panel, listing, marks);
    return 0;
}
