// Fl_RichTextEditor: the editable form of the rich-text display.
// It adds a text cursor moved by keys, a table-driven keyboard dispatcher,
// editing with a private styled clipboard, drag-and-drop of the selection,
// undo and redo stacks and three lists of change notifications.
// The text-modified notifications run from one place: the end of an
// Action, the scope of one thing the user does (a key, a paste, a drop, an
// undo, a Replace All), once, when the text or its styling changed in it.
// Changes made outside any action (loading a document) are logged by the
// display for its readers but announce nothing.
#ifndef QUORVA_FL_RICHTEXTEDITOR_H
#define QUORVA_FL_RICHTEXTEDITOR_H

#include <cstdio>

#include "EditorContent.h"
#include "Fl_RichTextDisplay.h"
#include "List.h"
#include "TypingRun.h"
#include "UndoDelete.h"

class Fl_RichTextEditor;
class UndoGroup;
class UndoInsert;
class UndoStack;

typedef void (*EditorCallback)(Fl_RichTextEditor* editor, void* data);
typedef int (*KeyHandler)(int key, Fl_RichTextEditor* editor);

struct KeyBinding {
    int mKey;    // FLTK key symbol; letters in lower case
    int mState;  // exact modifier combination, -1 for any
    KeyHandler mHandler;
};

class Fl_RichTextEditor : public Fl_RichTextDisplay {
public:
    static constexpr int kNumKeyBindings = 38;
    static const KeyBinding DefaultKeyBindings[kNumKeyBindings];
    // Keys added after the default table (redo), searched after it.
    static constexpr int kNumExtraKeyBindings = 2;
    static const KeyBinding ExtraKeyBindings[kNumExtraKeyBindings];

    UndoStack* mpUndoStack;  // owned
    UndoStack* mpRedoStack;  // owned; what Ctrl+Z undid, the next to redo on top; may be null
    Character* mpClipboard;  // private styled clipboard chain, owned
    char* mClipboardText;    // plain text of the last copy, owned
    bool mDragging;          // a drag of our own selection is under way
    bool mUndoTypingRuns;    // a run of typed characters undoes as one step; off: each keystroke
    List<EditorCallback> mTextModifiedCallbacks;
    List<void*> mTextModifiedCallbackData;
    List<EditorCallback> mSelectionModifiedCallbacks;
    List<void*> mSelectionModifiedCallbackData;
    List<EditorCallback> mCursorMovedCallbacks;
    List<void*> mCursorMovedCallbackData;
    UndoGroup* mpUndoGroup = nullptr;  // owned; the group being recorded, or null

    // One thing the user does, however many edits it makes. Actions nest:
    // the outermost announces. `always`: announce even when nothing changed
    // (the cut and style keys, paste and Ctrl+Delete have always done so).
    class Action {
    public:
        explicit Action(Fl_RichTextEditor* editor, bool always = false);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        Fl_RichTextEditor* mpEditor;
    };

    Fl_RichTextEditor(int x, int y, int w, int h);
    ~Fl_RichTextEditor() override;

    int handle(int event) override;

    // Recorded overrides of the display's range operations.
    using Fl_RichTextDisplay::SelectText;  // by nodes too, through the override
    void SelectText(int start, int end) override;
    void SetFont(int start, int end, int face) override;
    void SetSize(int start, int end, int size) override;
    void SetColor(int start, int end, unsigned int color) override;

    virtual int HandleKey();

    // Notification lists
    void AddTextModifiedCallback(EditorCallback fn, void* data);
    void AddSelectionModifiedCallback(EditorCallback fn, void* data);
    void AddCursorMovedCallback(EditorCallback fn, void* data);
    void RemoveTextModifiedCallback(EditorCallback fn);
    void RemoveSelectionModifiedCallback(EditorCallback fn);
    void RemoveCursorMovedCallback(EditorCallback fn);
    void DoSelectionModifiedCallbacks();
    void DoCursorMovedCallbacks();

    // Cursor
    void SetTextCursor(bool show);
    void MoveTextCursor(int pos);
    void MoveTextCursor(Character* c);
    void ScrollToCursor();

    // Key table
    static KeyHandler GetKeyHandler(int key, int state);
    static int HandleKeyIgnore(int key, Fl_RichTextEditor* editor);

    // Cursor and selection keys
    static int HandleKeyLeft(int key, Fl_RichTextEditor* editor);
    static int HandleKeyRight(int key, Fl_RichTextEditor* editor);
    static int HandleKeyUp(int key, Fl_RichTextEditor* editor);
    static int HandleKeyDown(int key, Fl_RichTextEditor* editor);
    static int HandleKeyHome(int key, Fl_RichTextEditor* editor);
    static int HandleKeyEnd(int key, Fl_RichTextEditor* editor);
    static int HandleKeyShiftLeft(int key, Fl_RichTextEditor* editor);
    static int HandleKeyShiftRight(int key, Fl_RichTextEditor* editor);
    static int HandleKeyShiftUp(int key, Fl_RichTextEditor* editor);
    static int HandleKeyShiftDown(int key, Fl_RichTextEditor* editor);
    static int HandleKeyShiftHome(int key, Fl_RichTextEditor* editor);
    static int HandleKeyShiftEnd(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlHome(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlEnd(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlLeft(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlRight(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlShiftHome(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlShiftEnd(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlShiftLeft(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlShiftRight(int key, Fl_RichTextEditor* editor);

    // Editing keys
    static int HandleKeyEnter(int key, Fl_RichTextEditor* editor);
    static int HandleKeyBackspace(int key, Fl_RichTextEditor* editor);
    static int HandleKeyDelete(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlDelete(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlC(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlX(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlV(int key, Fl_RichTextEditor* editor);
    static int HandleKeyCtrlA(int key, Fl_RichTextEditor* editor);
    static int HandleKeyStyle(int key, Fl_RichTextEditor* editor);
    static int HandleKeyUndo(int key, Fl_RichTextEditor* editor);
    static int HandleKeyRedo(int key, Fl_RichTextEditor* editor);

    // Editing operations; none of them notifies outside an Action.
    // CutSelected hands its record to the caller, who pushes it, keeps it in
    // another record, or empties the undo stack before deleting it.
    void CutSelected(UndoDelete** record);
    void DeleteSelected();
    void DeselectText();
    void InsertText(const char* text);
    // InsertText for a keystroke: a character that continues the run of
    // typing before it (TypingRun) joins that run's undo record.
    void TypeText(const char* text);
    // The next keystroke starts a new undo step.
    void EndTypingRun();
    void FreeClipboard();
    void ToggleSingleStyle(int start, int end, int style);
    void ToggleHighlighting(int start, int end, unsigned int color);
    void SetHyperlink(int start, int end, const char* url, bool flag);

    // Undo and redo. UndoLast and RedoLast are Ctrl+Z and Ctrl+Y without
    // the notification; each returns false when there was nothing to do.
    // PerformUndo undoes the newest change for good: no redo of it, and the
    // redo list, which no longer fits the text, is emptied.
    bool UndoLast();
    bool RedoLast();
    void PerformUndo();
    void EmptyUndoStack();  // the redo list too
    void EmptyRedoStack();
    void MakeUndoStyle(int start, int end);
    // The save point: the text as it is now is the saved one; whether undoing
    // or redoing has brought the text back to it. Any change made without a
    // record (EmptyUndoStack) leaves the save point out of reach.
    void MarkSavePoint();
    bool IsAtSavePoint();
    void MakeUndoHyperlink(int start, int end);
    // Every change recorded between these two is undone and redone as one
    // step (UndoGroup). Groups do not nest; an empty group records nothing.
    void BeginUndoGroup();
    void EndUndoGroup();

    // Document swapping
    void SaveEditorContent(EditorContent* content);
    void RestoreEditorContent(EditorContent* content);

    // Text changes that bypass the undo records: each empties the undo stack
    // first, since the records point at the nodes these remove.
    void CutText(int from, int to, Character** outFirst, Character** outLast);
    void DeleteText(int from, int to);
    void DeleteText(Character* first, Character* last);
    void DeleteAllText();
    int LoadFromFile(FILE* file);
    void EmptyHyperlinkList();

    // Styled text file and markup export
    int SaveHyperlinksToFile(FILE* file);
    int SaveToFile(FILE* file);
    int SaveHtmlToFile(FILE* file);
    int SaveRtfToFile(FILE* file);
    void DumpContent();

protected:
    void TextChanged() override;

    int handleEventPush();
    int handleEventRelease();
    int handleEventDrag();
    int handleEventFocus();
    int handleEventUnfocus();
    int handleEventKeyboard(int event);
    int handleEventPaste();
    int handleEventDndEnter();
    int handleEventDndDrag();
    int handleEventDndLeave();
    int handleEventDndRelease();

    int handleDeleteChar(Character* c, UndoDelete::DelType type);

private:
    int mActionDepth = 0;         // actions open
    bool mActionChanged = false;  // the open action changed the text or its styling
    bool mActionAlways = false;   // the open action announces regardless

    // Runs the text-modified callbacks; called only where an action ends.
    void DoTextModifiedCallbacks();
    TypingRun mTypingRun;
    UndoInsert* mpRunRecord = nullptr;  // the newest record, while typing may still join it

    bool CanJoinTypingRun();
    void HidePointerWhileTyping();
    void SelectBytesBeforeCursor(int bytes);
    void PushUndo(Undo* record);
    UndoDelete* CutRecorded(int from, int to, UndoDelete::DelType type);
    // Records the styling (and the links) of start..end before a change of it.
    void RecordStyling(int start, int end, bool withLinks);
    void InsertStyledClipboard();
    bool ClipboardHoldsText(const char* text);
    static void RunCallbacks(Fl_RichTextEditor* editor, List<EditorCallback>& fns, List<void*>& data);
    static void RemoveCallback(List<EditorCallback>& fns, List<void*>& data, EditorCallback fn);
};

#endif
