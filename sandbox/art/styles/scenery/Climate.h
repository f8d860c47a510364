#pragma once

#include <string_view>

#include "sandbox/art/paint/Color.h"

namespace veyra::art {

enum class Plant { Oak, Pine, Cactus, DeadTree, Palm };

/// The colours and the growth of a kind of land, as they look at noon.
struct Biome {
    std::string_view name;
    Tone ground;
    Tone earth;
    Tone rock;
    Tone leaves;
    Color peaks;
    Color flowers;
    Plant plant;
    /// How thickly it is wooded and how high its mountains are, around 1.
    double woods;
    double mountains;
};

inline constexpr Biome kBiomes[] = {
    {"meadow",
     {rgb(0x9ccb58), rgb(0x3f7f38)},
     {rgb(0xdcc088), rgb(0xa9834e)},
     {rgb(0x9aa2bd), rgb(0x5b6488)},
     {rgb(0x86c64e), rgb(0x24683a)},
     rgb(0xf4f8ff),
     rgb(0xfff3b0),
     Plant::Oak,
     1,
     1},
    {"forest",
     {rgb(0x6aa650), rgb(0x1f5034)},
     {rgb(0xab9464), rgb(0x6b5638)},
     {rgb(0x7f9ba0), rgb(0x45606e)},
     {rgb(0x4fa460), rgb(0x14463a)},
     rgb(0xdcecec),
     rgb(0xff9e8a),
     Plant::Pine,
     2.4,
     0.85},
    {"autumn",
     {rgb(0xcdb65a), rgb(0x7a6a2c)},
     {rgb(0xd9b27c), rgb(0x996a40)},
     {rgb(0xb09aa4), rgb(0x6c586e)},
     {rgb(0xffb040), rgb(0xa8381e)},
     rgb(0xfff4ea),
     rgb(0xff7a3c),
     Plant::Oak,
     1.7,
     0.9},
    {"desert",
     {rgb(0xf4d68e), rgb(0xc48a48)},
     {rgb(0xfae6b0), rgb(0xdcab66)},
     {rgb(0xe09a62), rgb(0x96503c)},
     {rgb(0x8ab858), rgb(0x3c7444)},
     rgb(0xf2bc82),
     rgb(0xf4ecd8),
     Plant::Cactus,
     0.3,
     0.65},
    {"snow",
     {rgb(0xf6fbff), rgb(0x9fbce0)},
     {rgb(0xcfe4f6), rgb(0x8fb0d8)},
     {rgb(0x9fb2d6), rgb(0x546a9c)},
     {rgb(0xe8f6fa), rgb(0x2a6270)},
     rgb(0xffffff),
     rgb(0xffffff),
     Plant::Pine,
     1.1,
     1.25},
    {"volcano",
     {rgb(0x7c6464), rgb(0x34262e)},
     {rgb(0xb88a64), rgb(0x6c4638)},
     {rgb(0x6c4c54), rgb(0x30202e)},
     {rgb(0x54403e), rgb(0x241820)},
     rgb(0xff7a2a),
     rgb(0xff9a30),
     Plant::DeadTree,
     0.5,
     1.2},
    {"swamp",
     {rgb(0x738c52), rgb(0x283f34)},
     {rgb(0x5f9484), rgb(0x2e5654)},
     {rgb(0x74808a), rgb(0x404a5c)},
     {rgb(0x56684a), rgb(0x222c2a)},
     rgb(0x8a96a0),
     rgb(0xc8ff8a),
     Plant::DeadTree,
     1.4,
     0.5},
    {"coast",
     {rgb(0xb6d46a), rgb(0x5a9a48)},
     {rgb(0xfae9b4), rgb(0xdcbc7c)},
     {rgb(0xa8b2b8), rgb(0x627488)},
     {rgb(0x78d058), rgb(0x1f7a48)},
     rgb(0xc4d4b0),
     rgb(0xffb0c8),
     Plant::Palm,
     0.6,
     0.55},
};

/// The sky at a time of day, and what its light does to the land.
struct Daylight {
    std::string_view name;
    Color zenith;
    Color sky;
    Color horizon;
    Color sun;
    /// Multiplied into everything on the ground.
    Color light;
    /// What far things fade into.
    Color haze;
    /// The sun's place, as shares of the sky's width and height.
    double sunAcross;
    double sunDown;
    int stars;

    /// How a colour looks at a distance from 0, the foreground, to 1, lost in the haze.
    Color on(Color color, double distance = 0) const {
        return color.litBy(light).mixed(haze.faded(color.alpha), distance);
    }
    Tone on(Tone tone, double distance = 0) const { return {on(tone.light, distance), on(tone.dark, distance)}; }
};

inline constexpr Daylight kDaylights[] = {
    {"day", rgb(0x2f76d2), rgb(0x72b8f0), rgb(0xdff2f6), rgb(0xfffbe0), rgb(0xffffff), rgb(0xa9cdea), 0.22, 0.24, 0},
    {"dawn", rgb(0x4a5aa8), rgb(0xd99ab8), rgb(0xffe2a8), rgb(0xfff4d0), rgb(0xffe6d6), rgb(0xd2a8bc), 0.3, 0.52, 10},
    {"dusk", rgb(0x1d1644), rgb(0x84467c), rgb(0xffa860), rgb(0xffe6a4), rgb(0xd8aca8), rgb(0x8a5484), 0.76, 0.63, 50},
    {"night", rgb(0x070a24), rgb(0x182458), rgb(0x41589a), rgb(0xe6eeff), rgb(0x7c8cc4), rgb(0x2a3a74), 0.76, 0.26,
     150},
    {"storm", rgb(0x1c2030), rgb(0x444e66), rgb(0x98a2ac), rgb(0xc8d0d8).faded(0), rgb(0xb4bed0), rgb(0x606c82), 0.5,
     0.5, 0},
    {"blaze", rgb(0x1c0814), rgb(0x7a1c20), rgb(0xff8a30), rgb(0xffc060), rgb(0xffb89c), rgb(0x8c3428), 0.36, 0.5, 0},
};

}
