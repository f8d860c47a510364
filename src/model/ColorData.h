/*
 * Names the text colours and picks one by rarity. The values are packed as 0xRRGGBB: BROWN,
 * 0x54361B, is red 84, green 54, blue 27.
 */
#pragma once

#include <array>
#include <cstdint>

/// The colours of texts, as 24-bit RGB.
namespace veyra::ColorData {

// One step short of full white in the blue channel; RARE_0 has the same value.
inline constexpr std::uint32_t WHITE = 0xFFFFFE;
// Not the same as GREY below, which is lighter.
inline constexpr std::uint32_t GRAY = 0x6F6F6F;
inline constexpr std::uint32_t RED = 0xDA1414;
inline constexpr std::uint32_t BROWN = 0x54361B;
inline constexpr std::uint32_t YELLOW = 0xCF9C4B;
inline constexpr std::uint32_t ORANGE = 0xFF8C00;
inline constexpr std::uint32_t BLACK_BROWN = 0x2B1500;
// Equal to BLACK_BROWN, so a change to one does not reach the other.
inline constexpr std::uint32_t SEPIA = 0x2B1500;
inline constexpr std::uint32_t BLACK = 0x241817;
inline constexpr std::uint32_t KHAKI = 0xFFE2A8;
inline constexpr std::uint32_t BLUE = 0x03CDF2;
inline constexpr std::uint32_t FRUSHGREEN = 0x20D025;
inline constexpr std::uint32_t GREYISH = 0x505050;
inline constexpr std::uint32_t GREY = 0x838383;
inline constexpr std::uint32_t YELLOWISH = 0xF4DA9B;
inline constexpr std::uint32_t Cyan = 0x31F0EF;
inline constexpr std::uint32_t BEIGE = 0xF4C92D;

inline constexpr std::uint32_t RARE_0 = 0xFFFFFE;
inline constexpr std::uint32_t RARE_1 = 0x52B410;
inline constexpr std::uint32_t RARE_2 = 0x0EC4D8;
inline constexpr std::uint32_t RARE_3 = 0xBD17AD;
inline constexpr std::uint32_t RARE_4 = 0xDA4F14;

/// The colour of a name of that rarity. ItemModel::rareColor has a brighter table of its own.
constexpr std::uint32_t getRareColor(int rare) {
    constexpr std::array colors{RARE_0, RARE_1, RARE_2, RARE_3, RARE_4};
    // A rarity outside 0 to 4 gets the colour of rarity 0: 4 gives RARE_4, while 5 and -1 give
    // RARE_0.
    return rare >= 0 && rare < std::ssize(colors) ? colors[rare] : RARE_0;
}

}
