// Command-line tests that start the program with the full word lists again
// and again run in the plain build only: under AddressSanitizer each start
// loads the lists for seconds. One run of each command (report, rhymes,
// related words, export) stays in the sanitizer build, and the code the
// others reach is covered there in process (the analysis, lexicon, lyrics
// file, data folder and fault tests) and by the readers' fuzzing harnesses.
#ifndef QUORVA_TESTS_PLAINBUILDONLY_H
#define QUORVA_TESTS_PLAINBUILDONLY_H

#include "../data/AddressSanitizer.h"

#include <gtest/gtest.h>

#ifdef QUORVA_ASAN
#define QUORVA_PLAIN_BUILD_ONLY() GTEST_SKIP() << "run in the plain build (full word lists in a subprocess)"
#else
#define QUORVA_PLAIN_BUILD_ONLY() static_cast<void>(0)
#endif

#endif
