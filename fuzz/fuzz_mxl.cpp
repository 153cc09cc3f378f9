// The compressed MusicXML reader (a zip archive through libzip, then the
// score) on any bytes: the root file's text within its bound, a tune that
// keeps its invariants, or a refusal with a reason.
#include "MxlArchive.h"
#include "TuneChecks.h"
#include "TuneFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string xml, error;
    if (MxlArchive::RootFile(bytes, xml, error, size_t(1) << 20)) FUZZ_CHECK(xml.size() <= size_t(1) << 20);
    else FUZZ_CHECK(!error.empty());
    Tune tune;
    if (TuneFile::Parse(bytes, 1, tune, error)) CheckTune(tune);
    return 0;
}
