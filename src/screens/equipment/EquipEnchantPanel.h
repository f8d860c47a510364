#pragma once

#include "model/item/EquipModel.h"
#include "screens/equipment/EquipFramePanel.h"

namespace veyra {

class EquipBoxCon;

/// Spends enchant stones on a worn piece with skills. Six lit stones make a rank, which opens the piece's next skill.
class EquipEnchantPanel : public EquipFramePanel {
public:
    using Parameters = Ref<EquipModel>;
    static constexpr int ENCHANT_MAX = 6;

    explicit EquipEnchantPanel(Ref<EquipModel> piece);

    /// Asks the server to open the piece's seal, and shows the piece as it stands then. No control offers it yet.
    void openSeal();

protected:
    void init() override;
    void onRelease() override;

private:
    void onEnchant();
    void enchantCallback(const Value& result);
    void setStone(int step);
    void playMCEffect(std::string_view clip);
    void playTweenEffect(std::function<void()> onArrival);
    void updataCurrentState();

    Ref<EquipModel> piece_;
    Ref<EquipBoxCon> box_;
    Ref<QMButton> enchantBtn_;
    std::vector<Ref<QMSprite>> slots_;
    Ref<QMQuadText> stoneCount_;
    bool isPlay = false;
};

}
