# Readers of the application's own files.
quorva_fuzzer(lyrics LIBS quorva_app SOURCES fuzz_lyrics.cpp)
quorva_fuzzer(config LIBS quorva_app SOURCES fuzz_config.cpp)
quorva_fuzzer(recovery LIBS quorva_app SOURCES fuzz_recovery.cpp)
quorva_fuzzer(settings LIBS quorva_app SOURCES fuzz_settings.cpp)
quorva_fuzzer(lyricsheet LIBS quorva_app SOURCES fuzz_lyricsheet.cpp)
quorva_fuzzer(spelling LIBS quorva_app SOURCES fuzz_spelling.cpp)
target_compile_definitions(fuzz_spelling PRIVATE QUORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
