#include "screens/guide/OptionalGuides.h"

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {
constexpr int kStepGuide = 1;
constexpr int kBattleGuide = 2;
constexpr int kAwardGuide = 3;
constexpr std::string_view kLevelCondition = "LV_";
constexpr std::string_view kStageCondition = "FB_";
constexpr std::string_view kThirdSkillGuide = "530005";

/// A name that is none of the guides' three worlds means the current one, or home while there is none to stay in.
Ref<ActiveWorld> pickWorld(std::string_view name) {
    if (name == WorldName::Build || name == WorldName::Pve || name == WorldName::Formation) {
        return WorldDispatcher::get(name);
    }
    const auto& stage = QMGame::gameStage();
    const bool nowhere = !stage.curWorld() || stage.curWorldIs(WorldName::Preloader);
    return name.empty() && nowhere ? WorldDispatcher::get(WorldName::Build) : stage.curWorld();
}

void goTo(std::string_view worldName, std::string_view panel) {
    const auto world = pickWorld(worldName);
    if (!world) return;
    if (world != QMGame::gameStage().curWorld()) {
        world->tempShowPanel = panel;
        QMGame::gameStage().setWorld(world);
    } else if (!panel.empty() && panel != world->currentPanelName()) {
        world->setActivePanel(panel);
    } else {
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    }
}
}

void OptionalGuides::startNewbee() {
    listGuides();
    judgeData();
    goTo(WorldName::Build, {});
    if (NewBeeRebuild::instance().completes.has(kThirdSkillGuide)) GameConfig::instance().role.skill3Switch = true;
}

void OptionalGuides::listGuides() {
    const auto& completes = NewBeeRebuild::instance().completes;
    for (const auto& row : GameData::getItems("newbeeWeak")) {
        const GuideData guide(row["id"].toText());
        if (guide.type == kBattleGuide) fightData_.insert_or_assign(guide.condition, guide);
        if (guide.type != kStepGuide && guide.type != kAwardGuide) continue;
        if (completes.isNull() || completes.has(guide.id)) continue;
        if (guide.condition.starts_with(kLevelCondition)) lvList_.push_back(guide);
        if (guide.condition.starts_with(kStageCondition)) fbList_.push_back(guide);
    }
}

void OptionalGuides::judgeData() {
    const auto* due = curData_ ? nullptr : firstDue();
    if (!due) return;
    curData_ = *due;
    goTo(due->world, due->panel);
}

const GuideData* OptionalGuides::firstDue() const {
    const int level = GameConfig::instance().role.expData.lv;
    for (const auto& guide : lvList_) {
        if (parseNumber(guide.condition.substr(kLevelCondition.size())) <= level) return &guide;
    }
    const auto& won = DataLibrary::instance().pveInfo.eventIdData;
    for (const auto& guide : fbList_) {
        if (won.contains(guide.condition.substr(kStageCondition.size()))) return &guide;
    }
    return nullptr;
}

}
