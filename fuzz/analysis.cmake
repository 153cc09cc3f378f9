# Readers of the song's own data beside its texts.
quorva_fuzzer(songtheme LIBS quorva_analysis SOURCES fuzz_songtheme.cpp)
