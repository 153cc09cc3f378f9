// PreviousVersion: a whole copy of a document's bytes as they were before
// a save that writes the file in place (see SafeFileWriter), kept until the
// save has finished. A crash in the middle of such a save can leave the
// file half new and half old; the copy then still holds the old version.
//
// The copy goes beside the document, as "NAME.quorva-previous", when the
// folder allows (one left by an earlier unfinished save is replaced: the
// copy always holds the version before the latest save); otherwise to a
// fallback the caller gives (the recovery folder). A completed save leaves
// no copy beside the document, not even an older one, so a copy found there
// at its next opening means the last save of it did not finish.
#ifndef QUORVA_PREVIOUSVERSION_H
#define QUORVA_PREVIOUSVERSION_H

#include <functional>
#include <string>

class PreviousVersion {
public:
    // Keeps the bytes somewhere else; `where` receives the path.
    using Fallback = std::function<bool(const std::string& document, const std::string& bytes, std::string& where,
                                        std::string& error)>;

    PreviousVersion(std::string document, Fallback fallback);

    static std::string BesidePath(const std::string& document);

    // Writes the copy safely. False, with the reason, when neither place
    // could take it.
    bool Keep(const std::string& bytes, std::string& error);

    // After the save: the copy goes when the document is whole, the new
    // version or the old one; otherwise it stays and Where() names it. A
    // completed save also removes a copy an earlier one left beside it.
    void Finish(bool saved);

    // Where the copy is; "" when none is kept.
    const std::string& Where() const { return mWhere; }

private:
    bool KeepBeside(const std::string& bytes, std::string& error);

    std::string mDocument;
    Fallback mFallback;
    std::string mWhere;
    std::string mBytes;
};

#endif
