# Readers of the song's own data beside its texts.
quorva_fuzzer(songtheme LIBS quorva_analysis SOURCES fuzz_songtheme.cpp)
quorva_fuzzer(rhymegroups LIBS quorva_analysis SOURCES fuzz_rhymegroups.cpp)
target_compile_definitions(fuzz_rhymegroups PRIVATE QUORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
