// Apostrophe: the one place that decides which characters of a lyric are
// apostrophes. Lyrics write elisions and contractions with them ("o'er",
// "singin'", "don't"), so the division of a line looks at them inside a
// token instead of treating them as separators.
#ifndef QUORVA_APOSTROPHE_H
#define QUORVA_APOSTROPHE_H

class Apostrophe {
public:
    // How an apostrophe is written in a word form handed to the list.
    static constexpr char kNormal = '\'';

    // The number of bytes of the apostrophe that begins at `text`, or 0 when
    // none does. Every caller steps over this many bytes, so an apostrophe
    // written with more than one byte needs only this function to change.
    static int LengthAt(const char* text);
};

#endif
