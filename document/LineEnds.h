// LineEnds: the line ends of text files written on any system. In memory a
// line ends with "\n"; on disk it may end with "\r\n" (Windows) or a lone
// "\r" (old Macintosh), and a file is written back with the kind it had.
#ifndef QUORVA_LINEENDS_H
#define QUORVA_LINEENDS_H

#include <string>

class LineEnds {
public:
    enum Kind { kLf, kCrLf, kCr };

    // Turns every "\r\n" and every lone "\r" into "\n". Returns the kind
    // most of the line ends had; LF when there were none or on a tie.
    static Kind Normalise(std::string& text);

    // The text, whose line ends are "\n", with each written as `kind`.
    static std::string Apply(const std::string& text, Kind kind);

    // The bytes of one line end of that kind.
    static const char* Bytes(Kind kind);
};

#endif
