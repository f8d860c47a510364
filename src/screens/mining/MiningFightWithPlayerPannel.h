#pragma once

#include "model/mining/MiningAreaData.h"
#include "screens/mining/MiningFormEnemyView.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The player whom a search has found holding a mine, with the ways to attack the mine and to search it again.
class MiningFightWithPlayerPannel : public ActivePanel {
public:
    using Parameters = Ref<MiningAreaData>;

    explicit MiningFightWithPlayerPannel(Ref<MiningAreaData> mine)
        : ActivePanel({.held = {"mining"}, ._blackQuad = true}), mad_(std::move(mine)) {}

protected:
    void init() override;
    void initContainer();
    virtual void initBox();
    virtual void initDefInfo();
    void initPanelText();
    virtual void initInfoText();

    /// A figure of the mine's yield, right-aligned on that line, with the product's icon before it.
    void addFigure(const std::string& figure, double lineY);
    void addDefenders(std::vector<MiningDefender> defenders);
    void fight();
    void refreshEnemy();

    Ref<MiningAreaData> mad_;
};

/// The guards of a mine that no player holds, led by the mine's boss.
class MiningFightWithAIPanel : public MiningFightWithPlayerPannel {
public:
    using MiningFightWithPlayerPannel::MiningFightWithPlayerPannel;

protected:
    void initBox() override;
    void initDefInfo() override;
    void initInfoText() override;
};

}
