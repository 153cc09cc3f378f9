// FileChooserStart: where the file chooser opens for the document and the
// name it fills in: the song's own folder and file name, so that Save As
// starts beside the song; for a song not yet saved, the folder of the song
// used last (the chooser's own choice when there is none). Its filter
// lists the files of the kind asked for, then all files.
#ifndef QUORVA_FILECHOOSERSTART_H
#define QUORVA_FILECHOOSERSTART_H

#include <string>

struct FileChooserStart {
    std::string folder;  // "" for the chooser's own choice
    std::string name;    // "" for none
    const char* filter = kFilter;

    // The start for a document saved at `documentPath` (null or "" for none);
    // with `withName` false the name is left empty (for opening).
    static FileChooserStart For(const char* documentPath, bool withName);
    // "song" becomes "song.txt": a name typed without an extension gets
    // the one of the kind of file asked for.
    static std::string WithExtension(std::string path, const char* extension);
    // The file meant by a chosen path: an existing file as it is (the user
    // picked it), else the path WithExtension.
    static std::string FileMeant(const std::string& path, const char* extension);

    // The filters of the kinds asked for. The chooser shows each name with
    // its pattern: "Lyrics files (*.txt)".
    static constexpr const char* kFilter = "Lyrics files\t*.txt";
    static constexpr const char* kPdfFilter = "PDF files\t*.pdf";
    static constexpr const char* kTextFilter = "Text files\t*.txt";

    // The chooser's list: `filter`, then all files where the chooser does
    // not add them itself, so that they show once. GTK's chooser adds "All
    // Files (*)" when opening, not when saving; FLTK's own adds it to a
    // list without a "(*)".
    std::string Filters(bool forSaving) const;
};

#endif
