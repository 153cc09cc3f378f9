// The MusicXML reader on any bytes: a tune that keeps its invariants
// (TuneChecks.h), or a refusal with a reason; never a crash, a hang or
// memory out of proportion to the input.
#include "MusicXmlReader.h"
#include "TuneChecks.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int verse : {1, 2}) {
        Tune tune;
        std::string error;
        if (MusicXmlReader::Read(bytes, verse, tune, error)) {
            CheckTune(tune);
            FUZZ_CHECK(verse <= tune.verses || verse == 1);
        } else {
            FUZZ_CHECK(!error.empty());
        }
    }
    return 0;
}
