#pragma once

#include "model/PropData.h"

namespace veyra {

/// What training has given a hero.
struct HeroTrainData {
    /// Reads the training keys of a hero's server record.
    explicit HeroTrainData(const Value& record = {});

    int trainCount = 0;
    /// A fraction of the value for the scaled properties; whole steps for crit, dodge, tenacity and speed.
    Properties gain;
};

}
