#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/art/paint/Color.h"

namespace veyra::art {

/// What sets one figure apart: its rig, its motions, its colours and the drawings that each bone wears.
class Skin {
public:
    explicit Skin(std::string_view name);

    /// Empty if neither this skin nor one that it is `like` has the key.
    std::string text(std::string_view key) const;
    std::vector<std::string> list(std::string_view key) const;
    /// One of the skin's colours or of the palette's; each "+" after it lightens it, and each "-" darkens it.
    Tone tone(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}
