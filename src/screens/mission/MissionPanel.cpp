/*
 * Lists missions on two tabs and claims their rewards. The tabs point at the task and achievement
 * lists in DataLibrary instead of copying them, so setTab can redraw everything from the current
 * data at any time. A row raises the claim event on the list's chooser, claim sends it to the
 * server, and a successful reply leads back to setTab.
 */
#include "screens/mission/MissionPanel.h"

#include "model/DataLibrary.h"
#include "model/campaign/MissionAdapter.h"
#include "protocol/VeyraRpcTypes.h"

namespace veyra {
namespace {

constexpr Point kWindow{15, 160};
constexpr Rect kTitle{200, 150, 240, 40};
constexpr Point kTitleRibbon{320, 175};
constexpr Point kBackButton{54, 184};
constexpr Point kListOrigin{20, 228};
// The window of 477 shows three rows of 143 and a third of the next one, 477 - 429 = 48.
constexpr ListLayout kListLayout{.size = {600, 477}, .item = {600, 143}, .scroll = {.stretch = 0}};

constexpr Point kDailyTab{195, 760};
constexpr Point kAchievementTab{445, 760};
constexpr double kTabScale = 0.9;
// Measured from the tab's centre: the daily tab at 195, 760 has its hint at 301, 734.
constexpr Point kHintOffset{106, -26};
constexpr double kHintScale = 0.3;

}

void MissionPanel::init() {
    content_ = addSprite();
    content_->addImage("img_storeBg", kWindow);
    content_->addImage("img_storeTitle", kTitleRibbon, {.isRePivot = true});
    content_->addLabel("rwcj", kTitle, {.size = 30});
    content_->addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});

    list_ = content_->addChild(make<ScrollList<MissionView>>(kListLayout), kListOrigin);
    list_->chooser().addEventListener(MissionView::REVEIVE_MISSION_AWD, this, &MissionPanel::claim);

    const auto& missions = DataLibrary::instance().missionInfo;
    addTab("tab1_mission", "tab2_mission", missions.taskList, kDailyTab);
    addTab("tab1_achievement", "tab2_achievement", missions.achieveList, kAchievementTab);
    setTab();
}

void MissionPanel::addTab(std::string_view chosen, std::string_view unchosen, const std::vector<MissionModel>& missions,
                          Point position) {
    // The index is taken before the tab is pushed, so it equals the place the tab is about to get:
    // 0 for the first, 1 for the second.
    const auto button = content_->addButton(chosen, position, [this, index = tabs_.size()] { chooseTab(index); });
    button->setScale(kTabScale);
    const auto hint = content_->addImage("redHint", position + kHintOffset, {.isRePivot = true, .scale = kHintScale});
    hint->setTouchable(false);
    tabs_.push_back({chosen, unchosen, &missions, button, hint});
}

void MissionPanel::chooseTab(std::size_t index) {
    currentTab_ = index;
    list_->scrollTo(0);
    NewbeeManager::raise();
    setTab();
}

void MissionPanel::setTab() {
    // The loop tells the current tab by its address, so this has to stay a reference into tabs_.
    const auto& current = tabs_[currentTab_];
    for (const auto& tab : tabs_) {
        tab.button->btnImg()->setPicture(&tab == &current ? tab.chosen : tab.unchosen);
        // Those that can be claimed come first.
        tab.hint->setVisible(!tab.missions->empty() && tab.missions->front().state == RewardState::Claimable);
    }
    list_->setConfigs(*current.missions);
}

void MissionPanel::claim(const MissionClaim& claim) {
    send(VeyraRpcTypes::GI_Type_MissionReceive, {{"taId", claim.taId}}, [this](const Value& result) {
        if (!result.truthy()) return;
        QMGame::gameSound().playSE("se_recMission");
        QMGame::gameSound().playSE("se_rolePowerFulled");
        NewbeeManager::raise();
        MissionAdapter::checkAcceptableTask(this, [this](const Value&) { setTab(); });
        // Redraws at once with what the claim changed; the callback above draws again when the
        // check has answered.
        setTab();
    });
}

}
