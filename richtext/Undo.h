// Undo: one recorded change of an editor's text or styling.
// Records point at the very Character nodes of the text they belong to, so
// they stay valid only while every change of that text is recorded and undone
// newest first; whoever changes the text another way empties the stack first.
#ifndef QUORVA_UNDO_H
#define QUORVA_UNDO_H

class Fl_RichTextEditor;
class Character;

class Undo {
public:
    Fl_RichTextEditor* mpEditor;  // not owned

    explicit Undo(Fl_RichTextEditor* editor) : mpEditor(editor) {}
    virtual ~Undo() {}

    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

    // Reverses the change. Performed at most once, then destroyed.
    virtual void PerformUndo() = 0;

protected:
    // Deletes a detached chain from first through last.
    static void DestroyChain(Character* first, Character* last);
    // Gives the text range after `before` the styling (and, with links, the
    // hyperlinks) of the detached copy starting at `copy`, then selects the
    // range when it holds more than one node.
    void RestoreStyling(Character* copy, Character* before, bool withLinks);
};

#endif
