#pragma once

#include "model/hero/HeroModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// A defender of a mine, and what is left of its hit points; -1 when nothing is recorded.
struct MiningDefender {
    Ref<HeroModel> hero;
    double hp = -1;
};

/// One defender of a mine in a row of them, marked when it has fallen.
class MiningFormEnemyView : public ListRow<MiningDefender> {
public:
    static constexpr Size kCell{80, 100};

    using ListRow::ListRow;

    /// Whether the recorded hit points say that the defender has fallen.
    static bool fallen(double hp);

private:
    void init() override;
    Point initPos() const override { return {index() * itemWidth(), 0}; }
};

}
