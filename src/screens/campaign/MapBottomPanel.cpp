/*
 * Builds the fixed controls over the campaign map and keeps the scene's name and the arrows in
 * step with the scene shown. A tap on an arrow asks PveWorld for the neighbouring scene, hands it
 * back to be shown, and then has the bar read everything again. The feature buttons open their
 * panels and, for some of them, also raise the guide.
 */
#include "screens/campaign/MapBottomPanel.h"

#include "screens/campaign/PveSceneScprite.h"
#include "screens/campaign/PveWorld.h"
#include "screens/common/StaminaBox.h"
#include "support/Log.h"
#include "ui/guide/ButtonManager.h"
#include "ui/screen/WorldDispatcher.h"

namespace veyra {
namespace {

constexpr Point kBackButton{50, 48};
constexpr Rect kSceneName{437, 74, 156, 36};
constexpr Point kLeftArrow{415, 92};
constexpr Point kRightArrow{615, 92};
constexpr ImageOptions kArrowLook{.isRePivot = true, .scale = 0.9};

constexpr Point kFirstFeature{62, 900};
constexpr Point kFeaturePitch{104, 0};

void goHome() {
    // The home world is told which panel to open before the zoom is asked of that panel.
    const auto home = WorldDispatcher::get(WorldName::Build);
    if (home) home->tempShowPanel = PanelRemark::MAPNAVIGATION_PANEL;
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAPNAVIGATION_PANEL);
    QMGame::gameStage().setWorld(home);
    logDebug("返回");
}

}

void MapBottomPanel::init() {
    // Without a campaign world map_ stays null, and the name stays blank.
    if (const auto pve = PveWorld::instance()) map_ = pve->scene_BaseGround();
    const auto stamina = addChild(make<StaminaBox>());
    leftArrow_ = addImage("fightWorld_left", kLeftArrow, kArrowLook);
    rightArrow_ = addImage("fightWorld_right", kRightArrow, kArrowLook);
    sceneName_ = addText("", kSceneName, {.size = 22, .stroke = true});
    addButton("btn_hero_back", kBackButton, &goHome, {.enlarged = true});
    addFeatureButtons();
    if (const auto* scene = map_ ? map_->currentSceneData() : nullptr) sceneName_->setText(scene->name);
    stamina->startRefresh();
    // Comes after the arrows and the name are made, since it updates all three at once.
    addSceneSwitch();
}

void MapBottomPanel::addSceneSwitch() {
    onTap(leftArrow_, [this] {
        // The neighbour is looked up at the tap, because it depends on the scene shown by then.
        if (const auto pve = PveWorld::instance()) changeScene(pve->prevScene());
    });
    onTap(rightArrow_, [this] {
        if (const auto pve = PveWorld::instance()) changeScene(pve->nextScene());
    });
    updateSceneSwitch();
}

// The buttons stand in one row in the order of the calls: count++ puts them at x 62, 166, 270 and
// 374, all at y 900. A button added in between moves those after it by 104.
void MapBottomPanel::addFeatureButtons() {
    enum class Guide { Told, NotTold };
    int count = 0;
    const auto add = [&](std::string_view picture, std::string_view panel, Guide guide) {
        // Holds copies of panel and guide, as it runs long after add has returned.
        const auto open = [panel, guide] {
            openPanel(panel, {.reference = false, .clear = true});
            if (guide == Guide::Told) NewbeeManager::raise();
        };
        return addButton(picture, kFirstFeature + kFeaturePitch * count++, open, {.border = "btn_pve_border"});
    };
    const auto story = add("btn_pve_story", PanelRemark::PVE_RAID_STORY_PANEL, Guide::Told);
    ButtonManager::registButton(story, Feature::Story, ButtonManager::kLockPicture);
    add("btn_pve_hero", PanelRemark::HERO_PANEL, Guide::Told);
    add("btn_pve_bag", PanelRemark::ROLE_BAG_PANEL, Guide::NotTold);
    add("btn_pve_mission", PanelRemark::MISSION_PANEL, Guide::NotTold);
}

void MapBottomPanel::changeScene(const FightSceneData* scene) {
    if (const auto pve = PveWorld::instance()) pve->chageScene(scene);
    // Must follow the change, since it reads the current scene back from the world and the map.
    updateSceneSwitch();
}

// An arrow is hidden when there is no scene on its side, so the first and last scenes show one
// arrow at most.
void MapBottomPanel::updateSceneSwitch() {
    const auto world = PveWorld::instance();
    leftArrow_->setVisible(world && world->prevScene() != nullptr);
    rightArrow_->setVisible(world && world->nextScene() != nullptr);
    if (const auto* scene = map_ ? map_->currentSceneData() : nullptr) sceneName_->setText(scene->name);
}

}
