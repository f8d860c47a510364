#pragma once

#include "model/item/EquipModel.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class ChangeFlashing;

/// One piece as the detail, strengthening and enchanting screens show it: its icon, its name in the colour of its
/// rarity, its strengthen and enchant levels, and the skill that it has opened or opens next.
class EquipBoxCon : public QMSprite {
public:
    /// The box is centred on its position.
    explicit EquipBoxCon(Ref<EquipModel> piece);

    /// Draws the name, the levels and the skill again from the piece as it now stands.
    void update();
    void onRelease() override;

protected:
    void init() override;

private:
    void addLevelTag();
    void addSkillTile();

    Ref<EquipModel> piece_;
    Ref<QMQuadText> name_;
    Ref<DisplayObject> levelTag_;
    Ref<DisplayObject> skillTile_;
};

}
