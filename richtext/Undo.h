// Undo: one recorded change of an editor's text or styling, which can be
// undone and then redone, back and forth.
// Records point at the very Character nodes of the text they belong to, so
// they stay valid only while every change of that text is recorded, undone
// newest first and redone in the reverse order of undoing; whoever changes
// the text another way empties the undo and redo lists first.
#ifndef QUORVA_UNDO_H
#define QUORVA_UNDO_H

class Fl_RichTextEditor;
class Character;

class Undo {
public:
    Fl_RichTextEditor* mpEditor;  // not owned
    // Names the text as this change leaves it. No two records share one, and
    // a record that grows (a typing run) takes a new one.
    unsigned long mState;

    explicit Undo(Fl_RichTextEditor* editor) : mpEditor(editor), mState(NewState()) {}
    virtual ~Undo() {}

    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

    // Reverses the change. The record then holds what PerformRedo needs.
    virtual void PerformUndo() = 0;
    // Makes the undone change again, with the very nodes it made or removed;
    // the record is then as it was before PerformUndo.
    virtual void PerformRedo() = 0;

    // A name for a text no record has named before.
    static unsigned long NewState();

protected:
    // Deletes a detached chain from first through last.
    static void DestroyChain(Character* first, Character* last);
    // Takes the nodes first through last (which are in the text) out of the
    // text without destroying them; they keep their old outer links.
    void DetachChain(Character* first, Character* last);
    // Gives the text range after `before` the styling (and, with links, the
    // hyperlinks) of the detached copy starting at `copy`, then selects the
    // range when it holds more than one node.
    void RestoreStyling(Character* copy, Character* before, bool withLinks);
    // Exchanges the styling of the text range after `before` with that of
    // the detached copy first..last, which then holds the range's styling
    // as it was: undoing and redoing a style change are the same exchange.
    void SwapStyling(Character*& first, Character*& last, Character* before, bool withLinks);
};

#endif
