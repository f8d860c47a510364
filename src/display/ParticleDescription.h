#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/Geometry.h"
#include "support/Result.h"

namespace veyra {

/// How a system's particles are born, move and fade, with angles in radians. The file is described in
/// docs/formats.md; the default description emits nothing.
struct ParticleDescription {
    /// Each particle draws its own number, within `spread` of the value.
    struct Varied {
        double value = 0;
        double spread = 0;
    };

    /// A number that changes evenly over a particle's life. One draw of `spread` moves both ends.
    struct Ramp {
        double start = 0;
        double end = 0;
        double spread = 0;
    };

    /// An error begins with `source`, the name of the file.
    static Result<ParticleDescription> parse(std::string_view xml, std::string_view source);

    double rate = 0;
    bool additive = false;
    Varied life{1};
    Varied x;
    Varied y;
    Varied direction;
    Varied speed;
    Point gravity;
    double turn = 0;
    double pull = 0;
    std::optional<Ramp> size;  ///< None is the picture's own width.
    Ramp rotation;
    Ramp alpha{1, 1};
    double fadeIn = 0;
    std::uint32_t startColor = 0xFFFFFF;
    std::uint32_t endColor = 0xFFFFFF;
};

}
