/*
 * Does the colour arithmetic and reads the tones written in recipes. A text is tried as a pair
 * first, then as a palette name, and last as a hex number, which is where unknown names fail. The
 * shading methods all go through the same linear mix.
 */
#include "sandbox/art/paint/Color.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "sandbox/art/ArtError.h"

namespace veyra::art {
namespace {

constexpr Tone tone(std::uint32_t light, std::uint32_t dark) {
    return {rgb(light), rgb(dark)};
}

// Each entry gives the light end first and the dark end second; the parser uses them apart when a
// name stands on one side of a colon.
constexpr std::pair<std::string_view, Tone> kPalette[] = {
    {"none", {kBlack.faded(0), kBlack.faded(0)}},
    {"white", tone(0xffffff, 0xe4e6f0)},
    {"black", {kBlack, kBlack}},
    {"ink", {kInk, kInk}},
    {"cream", kCream},
    {"gold", kGold},
    {"wood", kWood},
    {"silver", tone(0xf6f9ff, 0x8b97b2)},
    {"bronze", tone(0xf0b984, 0x8d4d24)},
    {"iron", tone(0x929ab0, 0x3f4458)},
    {"stone", tone(0xb4abb6, 0x625a70)},
    {"paper", tone(0xf8e9c2, 0xe0c088)},
    {"brown", tone(0x6e4422, 0x472810)},
    {"dusk", tone(0x433566, 0x1e1734)},
    {"night", tone(0x1d1730, 0x0e0a1a)},
    {"plum", tone(0x63508f, 0x382b5c)},
    {"grey", tone(0xb9bac4, 0x5f606e)},
    {"red", tone(0xff7660, 0xa81e26)},
    {"crimson", tone(0xb03442, 0x561226)},
    {"orange", tone(0xffbd5c, 0xd5581a)},
    {"yellow", tone(0xfff592, 0xf5b122)},
    {"green", tone(0x9ce865, 0x25853a)},
    {"teal", tone(0x74ecd0, 0x167a86)},
    {"blue", tone(0x66b4fa, 0x2148a6)},
    {"navy", tone(0x35529a, 0x151e48)},
    {"violet", tone(0xd096ff, 0x6530b4)},
    {"pink", tone(0xffb2d6, 0xd0407e)},
    {"fire", tone(0xffd95e, 0xf0400e)},
    {"ice", tone(0xdaf8ff, 0x3c9eee)},
    {"holy", tone(0xfffbd8, 0xffc23c)},
    {"poison", tone(0xdcff6e, 0x3f9e22)},
    {"shadow", tone(0xae72f2, 0x2e1064)},
};

Color parseHex(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The text must be '#' and six hex digits. Reading stops at the first character that isn't
    // one, so "#12g456" fails because the end isn't reached.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw ArtError("unknown colour '" + std::string(text) + "'");
    }
    return rgb(value);
}

}

// Alpha is mixed like the other channels. A share of 0 gives this colour and 1 the other.
Color Color::mixed(Color other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

Color Color::litBy(Color light) const {
    return {red * light.red, green * light.green, blue * light.blue, alpha};
}

Color Color::lighter(double share) const {
    // The target takes on this colour's own alpha, so mixing leaves the transparency as it was.
    return mixed(rgb(0xfffbec).faded(alpha), share);
}

Color Color::darker(double share) const {
    return mixed(rgb(0x0f081c).faded(alpha), share);
}

Tone Tone::parse(std::string_view text) {
    // The left part gives the light end and the right part the dark end. "gold:wood" takes
    // 0xffeaa6 from gold and 0x4e2c1a from wood, while a hex number in a pair is used exactly as
    // written, without shading.
    if (const auto colon = text.find(':'); colon != text.npos) {
        const auto end = [](std::string_view part, Color Tone::*side) {
            return part.starts_with('#') ? parseHex(part) : parse(part).*side;
        };
        return {end(text.substr(0, colon), &Tone::light), end(text.substr(colon + 1), &Tone::dark)};
    }
    for (const auto& [name, known] : kPalette) {
        if (name == text) return known;
    }
    // A single hex colour becomes the middle of a gradient: for "#808080" the red channel runs
    // from about 160 at the light end to about 94 at the dark one.
    const Color color = parseHex(text);
    return {color.lighter(0.25), color.darker(0.3)};
}

}
