// Invariant checks of the harnesses: a broken one names itself and aborts,
// so libFuzzer keeps the input that broke it.
#ifndef QUORVA_FUZZCHECK_H
#define QUORVA_FUZZCHECK_H

#include <cstdio>
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>

// run.sh closes the harnesses' own standard output and error (the program's
// diagnostics would flood the logs); the sanitizers' report stream stays open.

#define FUZZ_CHECK(condition)                                                                             \
    do {                                                                                                  \
        if (!(condition)) {                                                                               \
            char what_[512];                                                                              \
            snprintf(what_, sizeof what_, "%s:%d: invariant broken: %s", __FILE__, __LINE__, #condition); \
            __sanitizer_report_error_summary(what_);                                                      \
            abort();                                                                                      \
        }                                                                                                 \
    } while (0)

#endif
