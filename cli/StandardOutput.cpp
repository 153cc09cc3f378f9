#include "StandardOutput.h"

#include "TerminalText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

int StandardOutput::Finish(int code, std::ostream& err) {
    // errno is not cleared first: the output is the last thing a printing
    // mode does, so a failed write of it is what errno tells.
    std::cout.flush();
    const bool streamFailed = !std::cout.good();
    const bool flushFailed = fflush(stdout) != 0 || ferror(stdout);
    if (!streamFailed && !flushFailed) return code;
    const int reason = errno;
    err << "quorva: cannot write the output" << (reason ? std::string(": ") + strerror(reason) : std::string()) << "\n";
    return code == 0 ? 1 : code;
}

int StandardOutput::Guarded(const std::function<int()>& mode, std::ostream& err) {
    try {
        return mode();
    } catch (const std::bad_alloc&) {
        err << "quorva: not enough memory\n";
    } catch (const std::exception& e) {
        err << "quorva: " << TerminalText::Escape(e.what()) << "\n";
    }
    return 1;
}
