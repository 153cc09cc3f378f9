// The settings.json reader on any bytes: it never keeps more than its
// bounds, and what it keeps is written and read back unchanged.
#include "AppSettings.h"
#include "FuzzCheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppSettings settings("");
    std::string error;
    if (!settings.FromJson(std::string(reinterpret_cast<const char*>(data), size), error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(settings.ToJson() == "{}\n");
        return 0;
    }
    const std::string text = settings.ToJson();
    AppSettings back("");
    FUZZ_CHECK(back.FromJson(text, error));
    FUZZ_CHECK(back.ToJson() == text);
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    FUZZ_CHECK(lines <= AppSettings::kMaxSettings + 2);
    return 0;
}
