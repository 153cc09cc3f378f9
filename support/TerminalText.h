// TerminalText: text from files or arguments made safe to print on a
// terminal. Control characters could move the cursor, change colours or
// retitle the terminal, so they are shown escaped: a C0 control or DEL as
// \xHH (ESC is "\x1b"), a C1 control (U+0080 to U+009F) as \u0080..\u009f,
// and a byte that is not part of valid UTF-8 as \xHH. A backslash stays as
// it is; tabs stay as they are. Everything else passes unchanged.
#ifndef QUORVA_TERMINALTEXT_H
#define QUORVA_TERMINALTEXT_H

#include <ostream>
#include <string>

class TerminalText {
public:
    static std::string Escape(const std::string& text);

    // The one writer of the program's messages to a terminal: the line
    // "quorva: MESSAGE", escaped, on `out`, or on standard error.
    static void Tell(std::ostream& out, const std::string& message);
    static void Tell(const std::string& message);
};

#endif
