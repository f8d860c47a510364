#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class ProgressVipClipBar;
class QMQuadBatch;
class VipModel;

/// The player's VIP level, the bar of the way to the next one, and what is still to pay for it. The recharge and the
/// privileges panels both carry it.
class VipHeader : public QMSprite {
public:
    /// Reads the player's level and score again.
    void refresh();

private:
    void init() override;

    Ref<QMQuadBatch> icon_;
    Ref<ProgressVipClipBar> bar_;
    Ref<QMQuadText> scoreText_;
    Ref<QMQuadText> amount_;
    Ref<QMQuadText> nextLevel_;
};

/// The levels after and before this one in the order of the levels given, the table's by default, if there are such.
std::optional<VipModel> nextVipLevel(const VipModel& level);
std::optional<VipModel> nextVipLevel(const std::vector<VipModel>& vipList, const VipModel& level);
std::optional<VipModel> previousVipLevel(const std::vector<VipModel>& vipList, const VipModel& level);

}
