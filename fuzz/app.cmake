# Readers of the program's own files.
quorva_fuzzer(lyrics LIBS quorva_document SOURCES fuzz_lyrics.cpp)
quorva_fuzzer(config LIBS quorva_settings SOURCES fuzz_config.cpp)
quorva_fuzzer(recovery LIBS quorva_document SOURCES fuzz_recovery.cpp)
quorva_fuzzer(settings LIBS quorva_settings SOURCES fuzz_settings.cpp)
quorva_fuzzer(lyricsheet LIBS quorva_sheet quorva_document SOURCES fuzz_lyricsheet.cpp)
quorva_fuzzer(spelling LIBS quorva_spelling SOURCES fuzz_spelling.cpp)
target_compile_definitions(fuzz_spelling PRIVATE QUORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
quorva_fuzzer(tunenote LIBS quorva_document SOURCES fuzz_tunenote.cpp)
