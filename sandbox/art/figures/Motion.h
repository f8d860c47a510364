#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/art/recipe/Statement.h"

namespace veyra::art {

/// An animation as a run of key poses. What a pose doesn't mention is at rest in it.
struct Motion {
    /// A bone, and one of its numbers under the name that skeleton files use.
    using Channel = std::pair<std::string, std::string>;

    struct Pose {
        double time = 0;
        /// Leads to the next pose.
        std::string ease;
        std::map<Channel, double> values;

        /// What is added to the bone's place or rotation, multiplies its scale or replaces its alpha.
        double value(const Channel& channel, double restAlpha) const;
    };

    explicit Motion(const Statement& statement);

    int loops = 1;
    double fade = 0;
    /// Never empty; the last one ends the motion.
    std::vector<Pose> poses;
};

}
