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
constexpr Size kTabSize{kTabPitch, 60};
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

/// One tab, by the id of its text: its picture and caption, drawn dim together unless it is the level shown. A tap on
/// another tab than the one shown chooses it.
class PveRaidBtnView : public ListRow<std::string> {
public:
    using ListRow::ListRow;

private:
    Point initPos() const override { return {kTabPitch * index(), 0}; }

    void init() override {
        const auto tint = index() == currentLevel() ? kNoTint : kUnchosenTint;
        pushImage("btn1_raid" + config + "Chooser", {})->setColor(tint);
        const auto caption = pushLabel(config, kTabCaptionBox, {.size = 25, .stroke = true});
        caption->setColor(tint);
        caption->setName(config);
        onRowTap([this] { choose(); });
    }

    void choose() {
        if (index() == currentLevel()) return;
        if (const auto tabs = parentChooser()) tabs->dispatchEvent(PveRaidPanel::TAB_CHOOSE, {.level = index()});
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    }
};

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
        finger_ = pushBobbingFinger(*this, kFingerAt);
    }

    void onRelease() override {
        finger_.stop();
        StageRow::onRelease();
    }

private:
    BobbingFinger finger_;
};

PveRaidPanel::PveRaidPanel(const Parameters& siteId)
    : ActivePanel({.pngs = {RaidFrame::kAtlas}, ._blackQuad = true}), site_(siteId) {
    if (auto& guide = NewbeeManager::instance(); guide.isNewbee) guide.setBuildWorldBg();
}

void PveRaidPanel::init() {
    frame_ = addChild(make<RaidFrame>(site_.name, RaidFrame::Length::Long, kTitleStyle));
    tabList_ = frame_->addChild(make<Chooser<PveRaidBtnView>>(kTabSize, tabIds()), kFirstTabAt);
    tabList_->setName("raidTabs");
    // The chosen tab and the others take their new tints at once, as the list shows the level's stages.
    tabList_->addEventListener(TAB_CHOOSE, this, [this](const TabChoice& choice) {
        currentLevel() = choice.level;
        tabList_->refresh();
        showLevel();
    });
    list_ = frame_->addChild(make<ScrollList<PveRaidView>>(kListLayout), kListAt);
    list_->onClick(this, openDetails);
    showLevel();
}

void PveRaidPanel::onRelease() {
    if (tabList_) tabList_->removeEventListener(TAB_CHOOSE, this);
    ActivePanel::onRelease();
}

std::vector<std::string> PveRaidPanel::tabIds() const {
    if (!NewbeeManager::instance().fightId.empty()) return {};
    if (site_.schild.empty()) return {"normal"};
    return {"normal", "hard"};
}

void PveRaidPanel::registeAnimation() {
    addToTop(frame_, Transition::EaseOut);
}

void PveRaidPanel::hideNotify() {
    const auto* world = parentWorld();
    const bool replaced = world && world->isSwitching();
    ActivePanel::hideNotify();
    if (!replaced) QMGame::stage().dispatchEventWith(PVE_VIEW_ARROW);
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
