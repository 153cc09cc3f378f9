// The MIDI reader on any bytes after a MIDI header: a tune that keeps its
// invariants (TuneChecks.h), or a refusal with a reason. The first two
// bytes choose the format and division, so the fuzzer spends its time on
// the tracks.
#include "MidiReader.h"
#include "TuneChecks.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size >= 4 && bytes.compare(0, 4, "MThd") != 0 && size >= 2) {
        // "MThd", length 6, format 0/1, tracks, division from the two bytes.
        const std::string head = std::string("MThd\0\0\0\6\0", 9) + char(data[0] & 1) + std::string("\0\1", 2) +
                                 char(data[1] & 0x7f) + char(data[0] | 1);
        bytes = head + bytes.substr(2);
    }
    Tune tune;
    std::string error;
    if (MidiReader::Read(bytes, tune, error)) CheckTune(tune);
    else FUZZ_CHECK(!error.empty());
    return 0;
}
