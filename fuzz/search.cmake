# Find and Replace: the search over any bytes a lyrics file or the user puts
# in the panes and the find field. No display.
quorva_fuzzer(textsearch LIBS quorva_unicode SOURCES fuzz_textsearch.cpp)
