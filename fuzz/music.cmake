# Readers of tunes: MusicXML scores, compressed ones, MIDI and karaoke files.
quorva_fuzzer(musicxml LIBS quorva_music SOURCES fuzz_musicxml.cpp)
quorva_fuzzer(midi LIBS quorva_music SOURCES fuzz_midi.cpp)
quorva_fuzzer(mxl LIBS quorva_music SOURCES fuzz_mxl.cpp)
