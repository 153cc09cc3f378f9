// TypingRun: which typed characters undo together. A run of characters
// typed one after another is one undo step, as in other editors, so that
// the undo list reaches back over words rather than single letters. A run
// ends at a pause, at anything but typing (the editor calls End for a
// cursor move, a click, another edit, an undo), and where a blank follows
// a word: the blank starts the next run.
#ifndef QUORVA_TYPINGRUN_H
#define QUORVA_TYPINGRUN_H

class TypingRun {
public:
    static constexpr double kPauseSeconds = 1.0;  // a longer pause ends the run

    // Whether `text`, typed at `seconds` (any steady clock), joins the run of
    // the keystrokes before it. Only a single character opens or joins a run:
    // a line break, or several characters from an input method, stand alone.
    bool Joins(const char* text, double seconds);
    // The next keystroke starts a new run.
    void End() { mOpen = false; }

private:
    bool mOpen = false;         // the last keystroke may be joined
    bool mLastBlank = false;    // it was a blank
    double mLastSeconds = 0.0;  // when it came
};

#endif
