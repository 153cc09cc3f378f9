// QUORVA_ASAN is defined when the tests are built with AddressSanitizer
// (gcc and clang), under which the full word lists take minutes to load.
#ifndef QUORVA_TESTS_ADDRESSSANITIZER_H
#define QUORVA_TESTS_ADDRESSSANITIZER_H

#if defined(__SANITIZE_ADDRESS__)
#define QUORVA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVA_ASAN 1
#endif
#endif

#endif
