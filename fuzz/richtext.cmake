# The rich-text widget: its styled text reader and the editor driven by
# keystrokes. These run on an X display (run.sh runs under xvfb-run).
quorva_fuzzer(styledtext LIBS quorva_richtext SOURCES fuzz_styledtext.cpp)
quorva_fuzzer(editor LIBS quorva_richtext SOURCES fuzz_editor.cpp)
