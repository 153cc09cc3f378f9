#include "EditorFind.h"

#include "CasePattern.h"
#include "Fl_RichTextEditor.h"
#include "Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// The editor's text and, for each character, its first byte (and one past
// the end). A character is one UTF-8 sequence or one other byte, as the
// editor divides it.
struct NodeText {
    std::string text;
    std::vector<size_t> starts;

    explicit NodeText(Fl_RichTextEditor* editor) : text(editor->Text()) {
        for (size_t i = 0; i < text.size(); i += static_cast<size_t>(Utf8::CharacterLength(&text[i], text.size() - i)))
            starts.push_back(i);
        starts.push_back(text.size());
    }

    int CharacterAt(size_t byte) const {
        return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
    }
};

// The character position the search goes on from: the selection's start,
// else the cursor (which stands after mpCurrentChar).
int SearchPoint(Fl_RichTextEditor* editor) {
    if (editor->IsTextSelected()) return editor->mSelectStart;
    return editor->mpCurrentChar ? editor->GetCharPos(editor->mpCurrentChar) + 1 : 0;
}

void Select(Fl_RichTextEditor* editor, const NodeText& text, const TextSearch::Match& match) {
    const int first = text.CharacterAt(match.start);
    const int last = text.CharacterAt(match.start + match.length) - 1;
    editor->SelectText(first, last);
}

// Replaces the selection, the match `match` of `text`; an empty replacement deletes it.
void ReplaceSelection(Fl_RichTextEditor* editor, const TextSearch& search, const NodeText& text,
                      const TextSearch::Match& match, const std::string& replacement) {
    if (replacement.empty()) {
        editor->DeleteSelected();
        return;
    }
    const std::string replaced = text.text.substr(match.start, match.length);
    const std::string cased = search.MatchesCase() ? replacement : CasePattern::Follow(replaced, replacement);
    editor->InsertText(cased.c_str());
}

}  // namespace

EditorFind::Result EditorFind::Find(Fl_RichTextEditor* editor, const TextSearch& search, bool forward) {
    const NodeText text(editor);
    const int point = SearchPoint(editor);
    const size_t at = text.starts[static_cast<size_t>(std::min(point, static_cast<int>(text.starts.size()) - 1))];
    TextSearch::Match match{0, 0};
    bool wrapped = false;
    bool found = false;
    if (forward) {
        // From the character after a selected match: overlapping matches are met one by one.
        const size_t from = editor->IsTextSelected()
                                ? text.starts[std::min(static_cast<size_t>(point) + 1, text.starts.size() - 1)]
                                : at;
        found = search.Next(text.text, from, match, wrapped);
    } else {
        found = search.Previous(text.text, at, match, wrapped);
    }
    if (!found) return kNotFound;
    Select(editor, text, match);
    editor->ScrollToCursor();
    editor->redraw();
    return wrapped ? kWrapped : kFound;
}

bool EditorFind::ReplaceSelected(Fl_RichTextEditor* editor, const TextSearch& search, const std::string& replacement) {
    if (!editor->IsTextSelected()) return false;
    const NodeText text(editor);
    const size_t last = static_cast<size_t>(editor->mSelectEnd) + 1;
    if (last >= text.starts.size()) return false;
    const TextSearch::Match selected{text.starts[static_cast<size_t>(editor->mSelectStart)],
                                     text.starts[last] - text.starts[static_cast<size_t>(editor->mSelectStart)]};
    const std::vector<TextSearch::Match> matches = search.FindAll(text.text);
    if (std::find(matches.begin(), matches.end(), selected) == matches.end()) return false;
    ReplaceSelection(editor, search, text, selected, replacement);
    editor->redraw();
    return true;
}

// From the last match back to the first, so that each match's position
// still holds when its turn comes.
int EditorFind::ReplaceAll(Fl_RichTextEditor* editor, const TextSearch& search, const std::string& replacement) {
    const NodeText text(editor);
    const std::vector<TextSearch::Match> matches = TextSearch::WithoutOverlaps(search.FindAll(text.text));
    if (matches.empty()) return 0;
    editor->BeginUndoGroup();
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        Select(editor, text, *match);
        ReplaceSelection(editor, search, text, *match, replacement);
    }
    editor->EndUndoGroup();
    editor->ScrollToCursor();
    editor->redraw();
    return static_cast<int>(matches.size());
}
