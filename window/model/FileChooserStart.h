// FileChooserStart: where the file chooser opens for the document and the
// name it fills in: the song's own folder and file name, so that Save As
// starts beside the song; nothing for a song not yet saved (the chooser
// then keeps the folder it was last in).
#ifndef QUORVA_FILECHOOSERSTART_H
#define QUORVA_FILECHOOSERSTART_H

#include <string>

struct FileChooserStart {
    std::string folder;  // "" for the chooser's own choice
    std::string name;    // "" for none

    // The start for a document saved at `documentPath` (null or "" for none);
    // with `withName` false the name is left empty (for opening).
    static FileChooserStart For(const char* documentPath, bool withName);

    // The chooser's filter: lyrics files first, then all files.
    // The chooser shows each name with its pattern: "Lyrics files (*.txt)".
    static constexpr const char* kFilter = "Lyrics files\t*.txt\nAll files\t*";
};

#endif
