#pragma once

#include "model/item/EquipModel.h"
#include "screens/equipment/EquipFramePanel.h"

namespace veyra {

class EquipBoxCon;
class QMParticle;

/// Raises a worn piece's strengthen level for gold, a level at a time or up to the player's level, with what the next
/// level adds.
class EquipStrengPanel : public EquipFramePanel {
public:
    using Parameters = Ref<EquipModel>;

    explicit EquipStrengPanel(Ref<EquipModel> piece);

    /// The gold of one level: that which lies so many levels beyond the piece's next one.
    int getGoldCost(int beyond = 0) const;
    /// What a property shown now at that value reads after one more level, as the preview writes it: a tenth of its
    /// base value is added, times the enchant's factor.
    static std::string nextLevelText(double now, double base, int fmLv);

protected:
    void init() override;
    void onRelease() override;

private:
    void addPreview();
    void onStrengthenOne();
    void onStrengthenMax();
    void onStrengthen(int count);
    bool checkStrengthen() const;
    void strengthenCallback(const Value& result);

    Ref<EquipModel> piece_;
    Ref<EquipBoxCon> box_;
    Ref<QMSprite> preview_;
    Ref<QMQuadText> cost_;
    Ref<QMParticle> effect_;
    int totalCost_ = 0;
};

}
