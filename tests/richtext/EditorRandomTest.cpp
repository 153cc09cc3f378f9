// A seeded random walk of keys, pastes, drops, styling, undos and redos, checking
// the text against a model of code points and the node list after every
// step (the row index, the lines the change log names, the display's own
// text and lines, and one notice per action included); one walk types
// ASCII, one multi-byte characters.
#include "EditorFixture.h"
#include "RowIndexCheck.h"
#include "TextLines.h"

#include <algorithm>
#include <random>
#include <vector>

#include "Utf8.h"

namespace {

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) Utf8::Encode(static_cast<int32_t>(c), out);
    return out;
}

// What a walk types: single keys (one character each) and inserted words.
struct Alphabet {
    std::vector<std::u32string> keys;
    std::vector<std::u32string> words;
};

class RandomEditTest : public EditorTest {
protected:
    std::u32string mModel;
    std::vector<std::u32string> mHistory;  // text before each recorded change
    std::vector<std::u32string> mFuture;   // text after each undone change, the next redo last
    std::u32string mClip;

    // The list must stay a proper doubly linked list holding the cursor.
    void CheckStructure() {
        Character* prev = nullptr;
        bool cursorFound = (mEditor->mpCurrentChar == nullptr);
        int count = 0;
        for (Character* c = mEditor->mpFirstChar; c; c = c->mpNext) {
            ASSERT_EQ(prev, c->mpPrev);
            if (c == mEditor->mpCurrentChar) cursorFound = true;
            if (prev) {
                ASSERT_GE(c->mLine, prev->mLine);
            }
            char bytes[4];
            int length = c->GetBytes(bytes);
            ASSERT_EQ(length, Utf8::SequenceLength(bytes, length)) << "a node holds one whole character";
            prev = c;
            count++;
        }
        ASSERT_TRUE(cursorFound);
        ASSERT_EQ((int)mModel.size(), count);
        ASSERT_TRUE(RowIndexAgrees(mEditor));
        CheckChangedLines();
    }

    // The lines the change log names since the last check cover every line
    // that differs from the text then; the display's text and lines are
    // those of a walk of the nodes.
    std::vector<std::string> mLinesSeen;
    unsigned long mVersionSeen = ChangeLog::kNothingSeen;
    void CheckChangedLines() {
        const std::string text = Text();
        const std::vector<std::string> lines = TextLines(text);
        ASSERT_EQ(text, mEditor->Text());
        ASSERT_EQ(lines, mEditor->Lines());
        ASSERT_EQ((int)lines.size(), mEditor->LineCount());
        const ChangedLines::Span span = mEditor->Changes().Take(mVersionSeen);
        if (!span.all) {
            ASSERT_EQ(mLinesSeen.size() + span.added, lines.size());
            for (int i = 0; i < (int)lines.size(); i++) {
                if (i >= span.first && i <= span.last) continue;
                const int old = i < span.first ? i : i - span.added;
                ASSERT_EQ(mLinesSeen[old], lines[i])
                    << "line " << i << " changed outside " << span.first << "-" << span.last;
            }
        }
        mLinesSeen = lines;
    }

    // One text-modified notice for an action that changed the text or its
    // styling, none for an edit made outside an action, at most one for an
    // action that changed nothing (a cut or style key with no selection).
    void CheckNotices(bool changed, bool direct, int step) {
        const size_t notices = std::count(mLog.begin(), mLog.end(), 'T');
        if (direct) ASSERT_EQ(0u, notices) << "step " << step;
        else if (changed) ASSERT_EQ(1u, notices) << "step " << step;
        else ASSERT_LE(notices, 1u) << "step " << step;
    }

    void Selection(int& s, int& e) {
        s = mEditor->mSelectStart;
        e = mEditor->mSelectEnd;
        if (!mEditor->IsTextSelected() || s >= (int)mModel.size()) {
            s = e = -1;
            return;
        }
        if (e >= (int)mModel.size()) e = (int)mModel.size() - 1;
    }

    // The model's edit: replace the selection (if any), then insert at the cursor.
    void ModelInsert(const std::u32string& text) {
        int s, e;
        Selection(s, e);
        int at = Cursor() + 1;
        if (s >= 0) {
            mModel.erase(s, e - s + 1);
            at = s;
        }
        mModel.insert(at, text);
    }

    void Remember(Undo* top, const std::u32string& before) {
        if (mEditor->mpUndoStack->Peek() == top) return;
        mFuture.clear();  // a new change: nothing can be redone
        mHistory.push_back(before);
        if (mHistory.size() > 100) mHistory.erase(mHistory.begin());
    }

    void Walk(unsigned seed, const Alphabet& alphabet);

    // Typed runs join one record, as in the program: the model's history
    // grows only when a record is pushed, so an undo takes back the run.
    void SetUp() override {
        EditorTest::SetUp();
        mEditor->mUndoTypingRuns = true;
    }
};

void RandomEditTest::Walk(unsigned seed, const Alphabet& alphabet) {
    std::mt19937 rng(seed);
    Load("");
    const int moves[] = {FL_Left, FL_Right, FL_Up, FL_Down, FL_Home, FL_End};
    const int states[] = {0, FL_SHIFT, FL_CTRL, FL_CTRL | FL_SHIFT};
    const size_t keyCount = alphabet.keys.size();
    const size_t wordCount = alphabet.words.size();

    for (int step = 0; step < 4000; step++) {
        std::u32string before = mModel;
        Undo* top = mEditor->mpUndoStack->Peek();
        const int depth = mEditor->mpUndoStack->mCount;
        const int redoDepth = mEditor->mpRedoStack->mCount;
        mLog.clear();
        bool direct = false;  // the step calls the editor, as the program does, outside any action
        int op = (int)(rng() % 112);
        int s, e;
        Selection(s, e);
        if (op < 30) {
            const std::u32string& c = alphabet.keys[rng() % keyCount];
            ModelInsert(c);
            if (c == U"\n") {
                Key(FL_Enter, 0, "\r");
            } else {
                std::string bytes = ToUtf8(c);
                Key(c[0] < 0x80 ? (int)c[0] : 0, 0, bytes.c_str());
            }
        } else if (op < 55) {
            Key(moves[rng() % 6], states[rng() % 4]);
        } else if (op < 63) {
            int at = Cursor() + 1;
            if (s >= 0) mModel.erase(s, e - s + 1);
            else if (at > 0) mModel.erase(at - 1, 1);
            Key(FL_BackSpace);
        } else if (op < 69) {
            int at = Cursor() + 1;
            if (s >= 0) mModel.erase(s, e - s + 1);
            else if (at < (int)mModel.size()) mModel.erase(at, 1);
            Key(FL_Delete);
        } else if (op < 73) {
            if (s >= 0) mClip = mModel.substr(s, e - s + 1);
            Ctrl('c');
        } else if (op < 76) {
            if (s >= 0) {
                mClip = mModel.substr(s, e - s + 1);
                mModel.erase(s, e - s + 1);
            }
            Ctrl('x');
        } else if (op < 82) {
            if (!mClip.empty()) ModelInsert(mClip);
            if (!mClip.empty()) Ctrl('v');
        } else if (op < 86) {
            Ctrl("bius"[rng() % 4]);
        } else if (op < 88) {
            int a = (int)(rng() % (mModel.size() + 2)) - 1;
            int b = a + (int)(rng() % 6);
            if (rng() % 2) mEditor->SetColor(a, b, (Fl_Color)(rng() & 0xffffff00));
            else mEditor->ToggleHighlighting(a, b, FL_YELLOW);
            direct = true;
        } else if (op < 89) {
            const std::u32string& word = alphabet.words[rng() % wordCount];
            ModelInsert(word);
            mEditor->InsertText(ToUtf8(word).c_str());
            direct = true;
        } else if (op < 98) {
            Ctrl('z');
            if (!mHistory.empty()) {
                mFuture.push_back(mModel);
                mModel = mHistory.back();
                mHistory.pop_back();
            }
            ASSERT_EQ(ToUtf8(mModel), Text()) << "undo at step " << step;
            ASSERT_TRUE(Utf8::IsValid(Text())) << "undo at step " << step;
            CheckStructure();
            CheckNotices(depth != mEditor->mpUndoStack->mCount, false, step);
            continue;
        } else if (op >= 108) {
            if (s < 0) continue;
            // A drag of the selection dropped somewhere in the text: a styled
            // copy goes in and the source stays.
            std::u32string dragged = mModel.substr(s, e - s + 1);
            mEditor->FreeClipboard();
            mEditor->mDragging = true;
            Fl_RichTextDisplay::CopyCharacters(mEditor->GetChar(s), mEditor->GetChar(e), &mEditor->mpClipboard);
            mEditor->handle(FL_DND_RELEASE);
            int at = (int)(rng() % (mModel.size() + 1));
            mEditor->mpCurrentChar = at ? mEditor->GetChar(at - 1) : nullptr;
            std::string bytes = ToUtf8(dragged);
            Fl::e_text = const_cast<char*>(bytes.c_str());
            Fl::e_length = (int)bytes.size();
            mEditor->handle(FL_PASTE);
            mEditor->FreeClipboard();
            mModel.insert(at, dragged);
        } else if (op >= 100) {
            if (op % 2) Ctrl('y');
            else Key('z', FL_CTRL | FL_SHIFT, "\x1a");
            if (!mFuture.empty()) {
                mHistory.push_back(mModel);
                mModel = mFuture.back();
                mFuture.pop_back();
            }
            ASSERT_EQ(ToUtf8(mModel), Text()) << "redo at step " << step;
            ASSERT_TRUE(Utf8::IsValid(Text())) << "redo at step " << step;
            CheckStructure();
            CheckNotices(redoDepth != mEditor->mpRedoStack->mCount, false, step);
            if (HasFatalFailure()) return;
            continue;
        } else {
            Ctrl('a');
        }
        Remember(top, before);
        ASSERT_EQ(ToUtf8(mModel), Text()) << "step " << step << " op " << op;
        ASSERT_TRUE(Utf8::IsValid(Text())) << "step " << step << " op " << op;
        CheckStructure();
        CheckNotices(mModel != before || mEditor->mpUndoStack->Peek() != top, direct, step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(RandomEditTest, ThousandsOfOperationsMatchTheModel) {
    Walk(20261215, {{U"a", U"b", U"c", U" ", U"\n"}, {U"a", U"la", U" ", U"\n", U"sing", U"x\ny"}});
}

// Two-, three- and four-byte characters typed one per key event and
// inserted in words: the text stays valid UTF-8 after every step.
TEST_F(RandomEditTest, MultiByteWalkMatchesTheModelAndStaysValid) {
    Walk(20261216, {{U"a", U"\u00E9", U"\u2019", U" ", U"\n", U"\U0001F3B5", U"\u00F1"},
                    {U"caf\u00E9", U"don\u2019t", U" ", U"\n", U"na\u00EFve", U"\u0153\n\u00DF"}});
}

TEST_F(RandomEditTest, UndoingEverythingRestoresTheStartAndRedoingItTheEnd) {
    std::mt19937 rng(7);
    const char* start = "The quick brown fox\njumps over\nthe lazy dog";
    Load(start, 10);
    int recorded = 0;
    for (int step = 0; step < 90; step++) {
        Undo* top = mEditor->mpUndoStack->Peek();
        switch (rng() % 5) {
            case 0:
                Type("q");
                break;
            case 1:
                Key(FL_BackSpace);
                break;
            case 2:
                Key(FL_Delete, FL_CTRL);
                break;
            case 3:
                Key(FL_Right, FL_SHIFT);
                Ctrl('b');
                break;
            default:
                Key(FL_Left, FL_CTRL);
                Key(FL_Right, FL_CTRL | FL_SHIFT);
                break;
        }
        if (mEditor->mpUndoStack->Peek() != top) recorded++;
    }
    ASSERT_LE(mEditor->mpUndoStack->mCount, 100);
    const std::string edited = Text();
    std::vector<int> styles;
    for (Character* c = mEditor->mpFirstChar; c; c = c->mpNext) styles.push_back(c->mStyle);
    while (mEditor->mpUndoStack->mCount > 0) Ctrl('z');
    EXPECT_EQ(start, Text());
    for (Character* c = mEditor->mpFirstChar; c; c = c->mpNext) EXPECT_EQ(0, c->mStyle);
    EXPECT_GT(recorded, 30);

    // Redoing every change gives the edited text back, styles included.
    while (mEditor->mpRedoStack->mCount > 0) Ctrl('y');
    EXPECT_EQ(edited, Text());
    std::vector<int> redone;
    for (Character* c = mEditor->mpFirstChar; c; c = c->mpNext) redone.push_back(c->mStyle);
    EXPECT_EQ(styles, redone);
    while (mEditor->mpUndoStack->mCount > 0) Ctrl('z');
    EXPECT_EQ(start, Text());
}

}  // namespace
