/*
 * Writes the PDF to a temporary file, runs the print command on it and turns its exit status into
 * the result. The command's stderr comes back through a pipe, and its first line ends up in the
 * error text. ScratchPdf owns the file for the length of Print, so each return removes it, on
 * success only after the command has exited.
 */
#include "SheetPrinter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The PDF in a scratch file that goes when the job is handed over.
class ScratchPdf {
public:
    explicit ScratchPdf(const std::string& bytes) {
        const char* tmp = getenv("TMPDIR");
        mPath = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorva-sheet-XXXXXX.pdf";
        // The 4 is the length of ".pdf", which stays; the X's are replaced in place, so mPath then
        // holds the real name.
        int fd = mkstemps(&mPath[0], 4);
        if (fd < 0) {
            mError = strerror(errno);
            // An empty path tells the destructor that there is no file to remove.
            mPath.clear();
            return;
        }
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write of zero bytes sets no errno, so it is reported as a full disk.
                mError = strerror(n < 0 ? errno : ENOSPC);
                break;
            }
            done += static_cast<size_t>(n);
        }
        // Some write errors show up only at close; an earlier error is kept, being the first
        // cause.
        if (close(fd) != 0 && mError.empty()) mError = strerror(errno);
    }
    ~ScratchPdf() {
        if (!mPath.empty()) unlink(mPath.c_str());
    }
    const std::string& Path() const { return mPath; }
    const std::string& Error() const { return mError; }

private:
    std::string mPath, mError;
};

// The first line of what a file holds, at most a line's worth.
std::string FirstLine(int fd) {
    char buffer[512];
    std::string text;
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0 && text.size() < 4096) text.append(buffer, static_cast<size_t>(n));
    text = text.substr(0, text.find('\n'));
    return text.substr(0, 300);
}

}  // namespace

bool SheetPrinter::Print(const std::string& pdf, const std::string& title, std::string& error) const {
    ScratchPdf scratch(pdf);
    if (!scratch.Error().empty()) {
        error = "the sheet could not be put in a scratch file: " + scratch.Error();
        return false;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string job = title.empty() ? "Lyric sheet" : title;
    // The "--" ends the options, so the path after it is read as a file name.
    const char* argv[] = {mCommand.c_str(), "-t", job.c_str(), "--", scratch.Path().c_str(), nullptr};
    pid_t pid;
    int spawned = posix_spawnp(&pid, mCommand.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before reading, or FirstLine would never see
    // the end of the pipe.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        error = spawned == ENOENT ? "printing needs the " + mCommand + " command (Debian package cups-client)"
                                  : mCommand + " could not be started: " + strerror(spawned);
        return false;
    }
    // Read before waiting: a command blocked on a full pipe would not exit, and waitpid would not
    // return.
    std::string complaint = FirstLine(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A command ended by a signal counts as a failure too.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = mCommand + " did not take the job" + (complaint.empty() ? std::string(".") : ": " + complaint);
    return false;
}
