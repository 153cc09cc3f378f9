// StandardOutput: the end of a printing mode. What was printed is flushed
// and checked, so that a full disk or a closed pipe is not taken for
// success: a write error turns exit code 0 into 1, with one line on `err`.
#ifndef QUORVA_STANDARDOUTPUT_H
#define QUORVA_STANDARDOUTPUT_H

#include <functional>
#include <ostream>

class StandardOutput {
public:
    // Runs a mode and returns its exit code; should it run out of memory (or
    // throw anything else), one line on `err` and exit code 1 instead of
    // the uncaught exception's abort.
    static int Guarded(const std::function<int()>& mode, std::ostream& err);

    // Flushes std::cout and stdout; returns `code`, or 1 when it was 0 and
    // the output could not be written.
    static int Finish(int code, std::ostream& err);
};

#endif
