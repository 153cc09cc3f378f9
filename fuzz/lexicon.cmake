# Readers of the word lists, and the division of lines into syllables.
quorva_fuzzer(pronunciation LIBS quorva_lexicon SOURCES fuzz_pronunciation.cpp)
quorva_fuzzer(syllableline LIBS quorva_lexicon SOURCES fuzz_syllableline.cpp)
quorva_fuzzer(rhymedict LIBS quorva_lexicon SOURCES fuzz_rhymedict.cpp)
quorva_fuzzer(syllabledict LIBS quorva_lexicon SOURCES fuzz_syllabledict.cpp)
quorva_fuzzer(linedivision LIBS quorva_lexicon SOURCES fuzz_linedivision.cpp)
target_compile_definitions(fuzz_linedivision PRIVATE QUORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
quorva_fuzzer(elastic LIBS quorva_lexicon SOURCES fuzz_elastic.cpp)
