/*
 * Looks up a glyph's width in a table of 95 slots per face and size, each slot filled when its
 * glyph is first asked for. Anything but a single printable ASCII byte is measured on every call.
 * The tables are shared statics without a lock, so calls belong on one thread.
 */
#include "GlyphWidths.h"

#include <FL/fl_draw.H>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr int kFirst = ' ', kLast = '~';
constexpr int16_t kUnmeasured = -1;

using Widths = std::array<int16_t, kLast - kFirst + 1>;

int Measure(int font, int size, const char* bytes, int length) {
    fl_font(font, size);
    return static_cast<int>(fl_width(bytes, length));
}

Widths& WidthsOf(int font, int size) {
    static std::unordered_map<uint64_t, Widths> known;  // by face and size; its elements never move
    static uint64_t lastKey = ~0ull;                    // a text runs in one face and size
    static Widths* last = nullptr;
    // The font fills the upper 32 bits and the size the lower: font 4 at size 14 gives
    // 0x40000000E. Casting size to 32 bits unsigned first keeps a negative one out of the font's
    // half.
    const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(font)) << 32 | static_cast<uint32_t>(size);
    if (key == lastKey) return *last;
    auto found = known.find(key);
    if (found == known.end()) {
        Widths fresh;
        fresh.fill(kUnmeasured);
        found = known.emplace(key, fresh).first;
    }
    lastKey = key;
    last = &found->second;
    return *last;
}

}  // namespace

int GlyphWidths::Of(int font, int size, const char* bytes, int length) {
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    if (length != 1 || lead < kFirst || lead > kLast) return Measure(font, size, bytes, length);
    // 'A' is 65, so its slot is 33.
    int16_t& width = WidthsOf(font, size)[lead - kFirst];
    if (width == kUnmeasured) width = static_cast<int16_t>(Measure(font, size, bytes, length));
    return width;
}
