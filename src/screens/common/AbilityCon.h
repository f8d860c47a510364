#pragma once

#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

class AbilityData;

/// The tile of an ability with its level, centred on its position. Without an ability it is empty.
class AbilityCon : public QMQuadBatch {
public:
    /// An ability that is not open is shown under a cover, and its own level is set to 0.
    explicit AbilityCon(AbilityData* ability, bool isOpen = true);

    bool hasOpen() const { return hasOpen_; }

private:
    bool hasOpen_;
};

}
