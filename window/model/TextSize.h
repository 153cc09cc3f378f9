// TextSize: the size of the text in the lyric panes and rhyme panels, as
// Ctrl+plus, Ctrl+minus and Ctrl+0 change it, with the row height and the
// other lengths that grow with it. Sizes go in steps between a smallest and
// a largest; the default is the size the panes have always had.
#ifndef QUORVA_TEXTSIZE_H
#define QUORVA_TEXTSIZE_H

class TextSize {
public:
    static constexpr int kDefault = 16;  // the plain text size of the panes
    static constexpr int kSmallest = 8;
    static constexpr int kLargest = 40;
    static constexpr int kStep = 2;

    explicit TextSize(int size = kDefault) { Set(size); }

    int Size() const { return mSize; }
    // Sets the size, kept within the smallest and largest; an odd size is
    // kept as it is (a settings file may hold one).
    void Set(int size);
    // Each returns true when the size changed.
    bool Larger();
    bool Smaller();
    bool Reset();

    // What a display adds to every character's own size.
    int Change() const { return mSize - kDefault; }
    // Rows, and the baseline of the first row, grow with the text: at the
    // default size both are 20 pixels, as they have always been.
    int LineHeight() const { return Scaled(20); }
    int TopMargin() const { return Scaled(20); }
    // A length drawn at `pixels` for the default size, at this size.
    int Scaled(int pixels) const { return (pixels * mSize + kDefault / 2) / kDefault; }

private:
    int mSize = kDefault;
};

#endif
