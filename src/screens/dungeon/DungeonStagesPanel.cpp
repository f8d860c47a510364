#include "screens/dungeon/DungeonStagesPanel.h"

#include "screens/campaign/stages/RaidFrame.h"
#include "screens/campaign/stages/StageRow.h"
#include "ui/Lists.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kListAt{0, 200};
constexpr ListLayout kListLayout{.size = {640, 604}, .item = StageRow::kSize};

}

DungeonStagesPanel::DungeonStagesPanel(const Dungeon& dungeon, std::string_view siteId)
    : ActivePanel({.pngs = {RaidFrame::kAtlas}, ._blackQuad = true}), dungeon_(dungeon), site_(siteId) {}

void DungeonStagesPanel::init() {
    const auto title = dungeon_.stagesTitledBySite ? site_.name : Language::getTextFromId(dungeon_.titleId);
    const StageRow::Look look{.noDescription = dungeon_.noDescription, .separator = false, .outlinedName = false};
    frame_ = addChild(make<RaidFrame>(title, RaidFrame::Length::Long, Dungeon::kListTitleStyle));
    frame_->setName(std::string(dungeon_.names.stagesPanel));
    const auto list = frame_->addChild(make<ScrollList<StageRow>>(kListLayout, site_.fightEventList(), look), kListAt);
    list->chooser().setName(std::string(dungeon_.names.stageView));
    list->onClick(this, [this](const FightEventModel& stage) { open(stage); });
}

void DungeonStagesPanel::open(const FightEventModel& stage) const {
    stage.isOpen ? openPanelWith(dungeon_.detailsPanel, stage.id) : showPrompt("unOpen");
}

}
