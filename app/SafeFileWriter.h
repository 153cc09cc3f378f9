// SafeFileWriter: replaces a file without ever leaving it half written.
// The new content goes to a temporary file in the target's own folder; only
// when every byte has reached the disk (flush and fsync) is it renamed over
// the target, so a full disk or a crash leaves the previous file as it was.
#ifndef QUORVA_SAFEFILEWRITER_H
#define QUORVA_SAFEFILEWRITER_H

#include <cstdio>
#include <string>

class SafeFileWriter {
public:
    explicit SafeFileWriter(const char* target);
    ~SafeFileWriter();  // removes the temporary file unless Commit succeeded

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The stream to write to; null when the temporary file could not be made.
    FILE* Stream() const { return mpStream; }

    // Flushes, syncs and renames over the target. False on any failure,
    // with the reason in Error(); the target is then untouched.
    bool Commit();

    const std::string& Error() const { return mError; }

private:
    void Fail(const char* what, int err);
    void Discard();

    std::string mTarget;
    std::string mTempPath;
    FILE* mpStream;
    std::string mError;
};

#endif
