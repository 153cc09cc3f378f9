// SafeFileWriter: replaces a file without ever leaving it half written.
// The new content goes to a temporary file in the target's own folder; only
// when every byte has reached the disk (flush and fsync) is it renamed over
// the target, so a full disk or a crash leaves the previous file as it was.
// The new file gets the old one's permissions, owner and group.
//
// Where renaming cannot keep the file what it was, a writer made with
// kMayWriteInPlace writes the target's own bytes instead: when no temporary
// file can be made in the folder (a folder the user may not write, holding
// a file the user may), when the file has further hard links, and when its
// owner or group cannot be given to a new file. The content is then
// collected in memory, room for it is claimed on the disk first, and it is
// written, synced and read back to check it; should that fail, the previous
// bytes are written back. Before that, a writer given a keeper hands it
// the previous bytes to keep where a crash in the middle cannot reach them.
//
// A link is followed, also one whose file does not exist yet: the file it
// points to is created and the link stays a link. A target that is not a
// regular file (a named pipe, a device, a folder) is refused with the reason.
//
// The temporary file is ".NAME.quorva-XXXXXX" beside the target; one that a
// killed save left behind is removed by RemoveStaleTemporaries.
#ifndef QUORVA_SAFEFILEWRITER_H
#define QUORVA_SAFEFILEWRITER_H

#include <cstdio>
#include <functional>
#include <string>

class SafeFileWriter {
public:
    enum Mode { kReplaceOnly, kMayWriteInPlace };

    // Given the target's bytes before an in-place write changes any; false
    // (with the reason in `error`) stops the write with the file untouched.
    using KeepPrevious = std::function<bool(const std::string& previous, std::string& error)>;

    explicit SafeFileWriter(const char* target, Mode mode = kReplaceOnly);

    // The whole job for content already in memory: false with the reason
    // in `error`, the target then holding its previous bytes.
    static bool Write(const char* target, const std::string& bytes, std::string& error, Mode mode = kReplaceOnly,
                      const KeepPrevious& keep = nullptr);

    // Removes the temporary files of this writer's pattern beside `target`
    // (a save killed before it finished leaves one); the number removed.
    static int RemoveStaleTemporaries(const std::string& target);

    // The file a write of `target` goes to: links followed, also to a file
    // that does not exist yet.
    static std::string FileBehind(const std::string& target);
    ~SafeFileWriter();  // removes the temporary file unless Commit succeeded

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The stream to write to; null when the file cannot be written.
    FILE* Stream() const { return mpStream; }

    // Flushes, syncs and renames over the target (or writes it in place).
    // False on any failure, with the reason in Error(); the target then
    // holds its previous bytes.
    bool Commit();

    // True when the target itself is written rather than replaced.
    bool WritesInPlace() const { return mInPlaceFd >= 0; }

    const std::string& Error() const { return mError; }

    void SetKeeper(KeepPrevious keep) { mKeep = std::move(keep); }

private:
    void Fail(const char* what, int err);
    void Discard();
    bool MakeTemporary(bool mayWriteInPlace);
    bool StartInPlace();
    bool CommitInPlace();

    std::string mTarget;
    std::string mTempPath;
    FILE* mpStream;
    std::string mError;
    int mInPlaceFd = -1;
    char* mpBuffer = nullptr;  // the content of an in-place write
    size_t mBufferSize = 0;
    KeepPrevious mKeep;
};

#endif
