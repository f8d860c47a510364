#pragma once

#include <optional>

#include "model/skill/AbilityData.h"
#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

/// The tile of an ability with its level, centred on its position. Without an ability it is empty.
class AbilityCon : public QMQuadBatch {
public:
    /// An ability that is not open is shown under a cover, and its own level is set to 0.
    explicit AbilityCon(AbilityData* ability, bool isOpen = true);

    /// The ability as the tile shows it, kept by the tile; null for an empty tile.
    const AbilityData* ability() const { return ability_ ? &*ability_ : nullptr; }
    bool hasOpen() const { return hasOpen_; }

private:
    std::optional<AbilityData> ability_;
    bool hasOpen_;
};

}
