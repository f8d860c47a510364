#include "screens/campaign/stages/PveRaidPanel.h"

#include <algorithm>

#include "display/Stage.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "screens/campaign/BobbingFinger.h"
#include "screens/campaign/MapBottomView.h"
#include "screens/campaign/stages/RaidFrame.h"
#include "screens/campaign/stages/StageRow.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr TextStyle kTitleStyle{.size = 40, .color = StageRow::kPaleGold, .hAlign = HAlign::Right};
constexpr Point kFirstTabAt{52, 204};
constexpr double kTabPitch = 180;
constexpr Rect kTabCaptionBox{54, 8, 106, 44};
/// An unchosen tab is dimmed whole, caption and all; the caption's plate in the tab keeps it readable.
constexpr std::uint32_t kUnchosenTint = 0x505050;
constexpr Point kListAt{0, 278};
constexpr ListLayout kListLayout{.size = {640, 520}, .item = StageRow::kSize};

// Above the right end of the row, over neither the texts nor the row's right rim.
constexpr Point kFingerAt{522, -8};

int& currentLevel() {
    return StaticLibrary::instance().PveRaidPanel_CurrentLevel;
}

void openDetails(const FightEventModel& stage) {
    openPanelWith(PanelRemark::PVE_RAID_CONTENT_PANEL, stage.id);
    NewbeeManager::raise();
}

}

/// A stage of the campaign. A finger points at a normal one that is still to be won. Every stage listed may be fought,
/// the guide's own too, so none is called locked.
class PveRaidView : public StageRow {
public:
    PveRaidView(const RowSlot& slot, FightEventModel stage)
        : StageRow(
              slot, std::move(stage),
              {.background = currentLevel() == 0 ? kNormalBackground : "raidChooseSuperViewBg", .showsLocked = false}) {
    }

protected:
    void init() override {
        StageRow::init();
        if (config.isClear || currentLevel() != 0) return pushEmptyLayers();
        pushBobbingFinger(*this, kFingerAt);
    }
};

PveRaidPanel::PveRaidPanel(const Parameters& siteId)
    : ActivePanel({.pngs = {RaidFrame::kAtlas}, ._blackQuad = true}), site_(siteId) {
    if (auto& guide = NewbeeManager::instance(); guide.isNewbee) guide.setBuildWorldBg();
}

void PveRaidPanel::init() {
    frame_ = addChild(make<RaidFrame>(site_.name, RaidFrame::Length::Long, kTitleStyle));
    tabList_ = frame_->addSprite();
    tabList_->addEventListener(TAB_CHOOSE, this, [this](const TabChoice& choice) {
        currentLevel() = choice.level;
        showLevel();
    });
    if (NewbeeManager::instance().fightId.empty()) {
        addTab("normal");
        if (!site_.schild.empty()) addTab("hard");
    }
    list_ = frame_->addChild(make<ScrollList<PveRaidView>>(kListLayout), kListAt);
    list_->onClick(this, openDetails);
    showTabs(currentLevel());
    showLevel();
}

void PveRaidPanel::registeAnimation() {
    addToTop(frame_, Transition::EaseOut);
}

void PveRaidPanel::onHideComplete() {
    const auto self = refOf(this);
    const auto* world = parentWorld();
    const bool replaced = world && world->isSwitching();
    ActivePanel::onHideComplete();
    if (!replaced) QMGame::stage().dispatchEventWith(PVE_VIEW_ARROW);
}

void PveRaidPanel::addTab(std::string_view id) {
    const int level = static_cast<int>(tabs_.size());
    const auto tab = tabList_->addSprite(kFirstTabAt + Point{level * kTabPitch, 0});
    tab->setName(std::string(id));
    tabs_.push_back({tab->addImage("btn1_raid" + std::string(id) + "Chooser"),
                     tab->addLabel(id, kTabCaptionBox, {.size = 25, .stroke = true})});
    onTap(tab, [this, level] { onTabTap(level); });
}

void PveRaidPanel::onTabTap(int level) {
    if (level == currentLevel()) return;
    showTabs(level);
    tabList_->dispatchEvent(TAB_CHOOSE, {.level = level});
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void PveRaidPanel::showTabs(int chosenLevel) {
    for (int level = 0; const auto& tab : tabs_) {
        const bool chosen = level++ == chosenLevel;
        const auto tint = chosen ? kNoTint : kUnchosenTint;
        tab.picture->setColor(tint);
        tab.caption->setColor(tint);
    }
}

void PveRaidPanel::showLevel() {
    list_->setConfigs(stages());
    list_->scrollTo(0);
}

std::vector<FightEventModel> PveRaidPanel::stages() const {
    if (const auto& guided = NewbeeManager::instance().fightId; !guided.empty()) return {FightEventModel(guided)};
    auto open =
        currentLevel() == 0 ? DataHelper::getNormalFightList(site_.id) : DataHelper::getSuperFightList(site_.id);
    std::ranges::reverse(open);
    return open;
}

}
