// Fl_RichTextDisplay: the program's read-only rich-text widget.
// It owns a linked list of Character nodes, lays them out in rows of fixed
// height, scrolls and draws them, answers position queries and handles mouse
// selection. Two displays can be paired so that their rows stay level.
// Fl_RichTextEditor derives from it and adds editing.
// Every change of the characters goes through one gateway, InsertCharacters
// and CutText: it keeps the row index, logs the lines it changed (Changes(),
// which readers of the text ask what changed since they last looked) and
// ends in TextChanged(), the one point a change is announced from. The text
// is also answered as text (Text(), Line()), kept by the same log.
#ifndef QUORVA_FL_RICHTEXTDISPLAY_H
#define QUORVA_FL_RICHTEXTDISPLAY_H

#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>
#include <cstdio>
#include <string>
#include <vector>

#include "ChangeLog.h"
#include "Character.h"
#include "Hyperlink.h"
#include "List.h"
#include "RowIndex.h"

class Fl_RichTextDisplay;

// Called at the end of every draw, clipped to the text area.
typedef void (*DrawCallback)(Fl_RichTextDisplay* display, void* data);

class Fl_RichTextDisplay : public Fl_Group {
public:
    // Where the cursor is drawn when the current node ends a row.
    enum CursorPlacement { CURSOR_NORMAL = 0, CURSOR_AT_LINE_END = 1, CURSOR_AT_LINE_START = 2 };

    Fl_Scrollbar mVertScrollbar;  // 20 px wide at the right edge
    Fl_Scrollbar mHorScrollbar;   // 20 px high at the bottom edge
    int mTotalLines;              // rows of the text (1 when empty)
    int mNumVisibleLines;         // whole rows that fit
    int mTopLine;                 // first visible row
    int mHorScrollPos;            // horizontal scroll in pixels
    int mMaxTextWidth;            // widest mX + mWidth
    Character* mpFirstChar;       // null when empty
    Character* mpCurrentChar;     // the cursor stands after it; null = before the first
    int mHyperlinkStyle;          // style given to linked characters
    Fl_Color mHyperlinkColor;     // colour given to linked characters
    int mLeftMargin;
    int mRightMargin;
    int mTopMargin;  // baseline of row 0
    int mBottomMargin;
    int mLineHeight;
    int mSizeChange;       // added to every character's size where it is shown (0: as stored)
    int mDragState;        // click count of the press, -1 inside the selection
    int mDragAnchor;       // position of the last press
    int mDragPos;          // position of the last drag
    int mSelectStart;      // -1 = no selection
    int mSelectEnd;        // inclusive
    bool mShowCursor;      // the cursor is drawn now
    bool mHasCursor;       // the widget has a text cursor at all
    int mCursorPlacement;  // CursorPlacement
    bool mWordWrap;
    Fl_RichTextDisplay* mpPair;  // display kept level with this one
    bool mRowHighlighting;
    Fl_Color mRowHighlightColor;
    int mRoomRows[2];  // rows with extra room below them (for a band drawn there); -1 = none
    int mRoomHeight;   // pixels of each room
    List<DrawCallback> mDrawCallbacks;
    List<void*> mDrawCallbackData;
    RowIndex mRows;  // where each row starts; the nodes and the edits keep it told

    // Shared by all displays.
    static List<Hyperlink*> mHyperlinkList;
    static HyperlinkHandler mHyperlinkHandler;
    static Fl_Widget* mpHandlerWidget;

    Fl_RichTextDisplay(int X, int Y, int W, int H);
    virtual ~Fl_RichTextDisplay();

    void draw() override;
    int handle(int event) override;
    void resize(int X, int Y, int W, int H) override;

    // Virtual operations the editor overrides.
    virtual void SelectText(int start, int end);
    virtual void SetFont(int from, int to, int face);
    virtual void SetSize(int from, int to, int size);
    virtual void SetColor(int from, int to, unsigned int color);

    static int GetScrollbarWidth();

    // The text's gateway. InsertCharacters links the chain first..last (or
    // to where it stops) in behind `after` (null: at the start) and lays it
    // out. CutText takes the characters from..to (clamped at the end) out of
    // the text and hands their chain, still linked outwards, to the caller.
    void InsertCharacters(Character* after, Character* first, Character* last);
    void CutText(int from, int to, Character** outFirst, Character** outLast);

    // Text, all through the gateway
    void AddText(const char* text);  // at the cursor, which ends after it
    void DeleteText(int from, int to);
    void DeleteText(Character* first, Character* last);
    void DeleteAllText();
    static void CopyCharacters(Character* from, Character* to, Character** out);
    void WriteToFile(FILE* file);
    char* GetText(int a, int b);

    // The text as UTF-8 (a byte that is no UTF-8 is kept as it is), its
    // lines without their breaks (an empty text has one empty line), read
    // from the nodes only where the change log says they changed.
    const std::string& Text() const;
    int LineCount() const;
    const std::string& Line(int line) const;  // empty past the last
    const std::vector<std::string>& Lines() const;
    // Which lines changed, version by version (ChangeLog).
    const ChangeLog& Changes() const { return mChangeLog; }

    // Attributes of a range
    void SetBackColor(int from, int to, unsigned int color);
    void RemoveBackColor(int from, int to);
    void SetStyle(int from, int to, int style);
    void ToggleStyle(int from, int to, int style);
    void SetSingleStyle(int from, int to, int style, bool on);

    // Layout and scrolling
    void RecalcCharPositions();
    int RecalcNumVisibleLines();
    int AdjustTopLine();
    void RecalcTotalLines();
    void RecalcMaxTextWidth();
    int GetCharMaxX();
    void ResizeText();
    void SetWordWrap(bool on);
    // Shows the whole text larger or smaller without changing the sizes it
    // stores (which undo records, copies and files keep): every character
    // is shown at its size plus `sizeChange`, in rows of `lineHeight` with
    // the first baseline at `topMargin`.
    void SetTextScale(int sizeChange, int lineHeight, int topMargin);
    void UpdateVertScrollbarValues();
    void UpdateHorScrollbarValues();
    static void vertScrollbar_cb(Fl_Scrollbar* bar, Fl_RichTextDisplay* display);
    static void horScrollbar_cb(Fl_Scrollbar* bar, Fl_RichTextDisplay* display);
    void ScrollToVisible(Character* c);

    // Positions and nodes
    Character* GetChar(int pos);
    Character* LastChar();  // null when empty
    // The first node of a display row (null past the last) and its position.
    Character* GetRowStart(int row);
    int GetRowPosition(int row);
    int GetCharPos(Character* c);
    int GetCharNum(Character* c);

    // Cursor
    void GetCursorPos(int& x, int& y, int& line);
    int GetCursorLine();
    void SetCursorLine(int row);
    bool IsCursorAtLineStart();
    bool IsCursorAtLineEnd();
    bool IsBlankLine();

    // Words
    int GetWordStart(int pos);
    Character* GetWordStartChar(int pos);
    static Character* GetWordStartChar(Character* c);
    int GetWordEnd(int pos);
    static Character* GetWordEndChar(Character* c);
    void GetCurrentWord(int& start, int& end);
    // The current word, else the word that starts just after the cursor (a
    // click on the left half of a word's first letter puts it there).
    void GetWordAtCursor(int& start, int& end);

    // Rows
    int GetLineStart(int pos);
    static Character* GetLineStart(Character* c);
    int GetLineEnd(int pos);
    static Character* GetLineEnd(Character* c);
    int GetCurrentLine(char** text);

    // Search
    void FindTextA(const char* str, int from, int& start, int& end);
    static void FindTextA(const char* str, Character* from, Character** first, Character** last);

    // Selection and clipboard
    void SelectText(Character* first, Character* last);
    bool IsTextSelected();
    void GetSelectedRange(int& start, int& end);
    void CopySelectedToClipboard();

    // Mouse
    int ConvertPixelToCharPos(int mx, int my, bool& past);
    // Where a press at the pixel puts the cursor (before the position
    // returned): as ConvertPixelToCharPos, except that below the last row
    // it is the end of the text, not the position of the last character.
    int ConvertPixelToCursorPos(int mx, int my, bool& past);
    int GetRowAt(int my);  // display row under a window y, rounded down
    int SetMouseCursor(int event);

    // Extra room of `height` pixels below up to two rows (the same row
    // twice is one room); the visible rows after a room move down. A
    // negative row means none.
    void SetRoomBelowRows(int first, int second, int height);
    // Pixels a visible row is moved down by the rooms above it.
    int RowOffset(int row) const;

    // Pairing, row highlighting and draw callbacks
    void SetPair(Fl_RichTextDisplay* other);
    void ResyncPair();
    void SetRowHighlighting(bool on);
    void ResyncRowHighlighting();
    void AddDrawCallback(DrawCallback fn, void* data);
    void RemoveDrawCallback(DrawCallback fn);
    void DoDrawCallbacks();

    // Hyperlinks
    void SetHyperlink(int a, int b, const char* url, bool useAppHandler);
    void RemoveHyperlink(int a, int b);
    static void ReleaseHyperlink(Hyperlink* link);
    void EmptyHyperlinkList();
    static void RemoveUnusedHyperlinks();
    static int GetHyperlinkNum(Hyperlink* link);
    static Hyperlink* GetHyperlink(int index);

    // Styled text file
    int LoadHyperlinksFromFile(FILE* file);
    // Where an overlay that walks the text by lines starts: the first row
    // shown when each row is one line (no wrap), else the first node; `line`
    // is set to that node's line.
    Character* FirstShownLineStart(int& line) const;
    // The height the text is drawn in: above the sideways scroll bar, if any.
    int TextAreaHeight() const;
    int LoadFromFile(FILE* file);

protected:
    // Where every change of the characters is announced, once the change is
    // in the list, the rows and the log.
    virtual void TextChanged() {}
    // Logs an edit after `before` (null: at the start) that removes and adds
    // line breaks; called before the list changes.
    void RecordEdit(const Character* before, int removedBreaks, int addedBreaks);
    // Logs that any line may differ (a new layout, a swapped text).
    void RecordAllLinesChanged();

private:
    ChangeLog mChangeLog;
    mutable std::vector<std::string> mLines;  // the lines as of version mLinesSeen
    mutable unsigned long mLinesSeen = ChangeLog::kNothingSeen;
    mutable std::string mText;  // the lines joined, as of version mTextSeen
    mutable unsigned long mTextSeen = ChangeLog::kNothingSeen;

    void BringLinesUpToDate() const;
    void ReadAllLines() const;
    int ScrollByWheel();
    void ShowHorScrollbarIfUnwrapped();
    void ComputeCursorPos(int& x, int& y, int& line);
    // InsertCharacters without the scroll bars, which are left to the caller.
    void SpliceChain(Character* after, Character* first, Character* last);
    void InsertionBookkeeping();
    void AfterRowsMoved();
    void KeepCursorRowInView();
    void SetHorScrollbar();
    void CopyToSelectionBuffer();
    void SelectWordAt(int pos);
    void SelectRowAt(int pos);
    int handlePush();
    int handleDrag();
    void SelectDragRange(int pos);
    int handleRelease();
};

#endif
