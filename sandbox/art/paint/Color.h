#pragma once

#include <cstdint>
#include <string_view>

namespace veyra::art {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// The same colour with its alpha multiplied.
    constexpr Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    Color mixed(Color other, double share) const;
    /// The colour of this surface under a coloured light.
    Color litBy(Color light) const;
    /// Highlights lean to a warm white and shadows to violet, which holds the whole palette together.
    Color lighter(double share) const;
    Color darker(double share) const;
};

constexpr Color rgb(std::uint32_t value) {
    return {(value >> 16 & 0xff) / 255.0, (value >> 8 & 0xff) / 255.0, (value & 0xff) / 255.0};
}

constexpr Color kInk = rgb(0x1a1016);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);

/// A material: the two ends of the gradient that it is painted with.
struct Tone {
    Color light;
    Color dark;

    Color middle() const { return light.mixed(dark, 0.5); }
    bool visible() const { return light.alpha > 0 || dark.alpha > 0; }

    /// Reads a name of the palette, "#rrggbb" (shaded for you), or "light:dark" made of two of those.
    static Tone parse(std::string_view text);
};

constexpr Tone kGold{rgb(0xffeaa6), rgb(0xc88a26)};
constexpr Tone kCream{rgb(0xfffdf2), rgb(0xf3dca4)};
constexpr Tone kWood{rgb(0x96623a), rgb(0x4e2c1a)};

}
