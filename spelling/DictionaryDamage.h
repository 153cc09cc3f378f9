// DictionaryDamage: whether a Hunspell dictionary's two files look whole.
// Hunspell takes whatever it is given and says nothing of lines it cannot
// use, so a garbled .dic or .aff changes the spelling marks in silence.
// This reads both files once (through the bounded reader) and tells the
// first damage it finds, in the words the damaged word lists use: a .dic
// that does not begin with its word count or holds far fewer words than
// that count, NUL bytes, or text that is not in the encoding the .aff
// names (SET UTF-8). GUI-free; cheap enough to run beside the loading.
#ifndef QUORVA_DICTIONARYDAMAGE_H
#define QUORVA_DICTIONARYDAMAGE_H

#include <string>

class DictionaryDamage {
public:
    // "" when both files look whole; else one message naming the file, its
    // first bad line and how many more there are.
    static std::string Of(const std::string& aff, const std::string& dic);
};

#endif
