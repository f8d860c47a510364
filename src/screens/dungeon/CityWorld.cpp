#include "screens/dungeon/CityWorld.h"

#include <utility>

#include "model/StaticLibrary.h"
#include "platform/Time.h"
#include "screens/common/BaseWeather.h"
#include "screens/common/StaminaBox.h"
#include "screens/dungeon/Dungeon.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/Popup_AssetLoading.h"
#include "ui/figure/BoneContainer.h"
#include "ui/guide/ButtonManager.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr std::string_view kWeathers[] = {"270001", "270002", "270003", "270004"};

/// The pool shows through a hole in the town's picture.
constexpr Point kFountainAt{320, 740};
constexpr Point kCloudsAt{320, 150};
constexpr Point kBackAt{52, 48};
constexpr Point kBagAt{68, 892};
constexpr Point kMissionsAt{174, 892};
constexpr Size kPlateSize{130, 40};

struct Building {
    std::string_view picture;
    std::string_view nameId;
    Point centre;
    /// How far below the centre its name plate lies, and how much that is stretched.
    double plateDrop;
    double plateStretch;
};

constexpr Building kMine{"city_mine", "tf_mining", {125, 560}, 122, 1};
constexpr Building kAcademy{"city_college", "tf_roleCollege", {320, 345}, 146, 1.3};
constexpr Building kArsenal{"city_smithy", "tf_arsenal", {520, 560}, 122, 1.3};

/// The name plates lie in a layer of their own, under the buildings and clear of their pictures. They stay for the
/// life of the town; only the buttons are made anew.
void addPlate(QMSprite& plates, const Building& building) {
    const Point at = building.centre + Point{0, building.plateDrop};
    const auto plate = plates.addImage("cityBtnDi", at, {.isRePivot = true});
    plate->setScaleX(building.plateStretch);
    plate->setTouchable(false);
    const auto [width, height] = kPlateSize;
    plates.addLabel(building.nameId, {at.x - width / 2, at.y - height / 2, width, height},
                    {.size = 23, .stroke = true});
}

Ref<QMButton> addBuilding(QMSprite& layer, const Building& building, QMSprite::Action onTap) {
    return layer.addButton(building.picture, building.centre, std::move(onTap));
}

void addDungeon(QMSprite& layer, const Building& building, const Dungeon& dungeon, Feature feature) {
    const auto open = [panel = dungeon.sitesPanel] { openPanel(panel, {.reference = false}); };
    // The town's buildings carry no padlock: a locked one tells what opens it while it is held.
    ButtonManager::registButton(addBuilding(layer, building, open), feature);
}

void addShortcut(QMSprite& layer, std::string_view picture, Point centre, std::string_view panel) {
    const auto open = [panel] { openPanel(panel, {.reference = false, .clear = true}); };
    layer.addButton(picture, centre, open, {.border = "btn_pve_border"});
}

/// The mine screens' pictures are brought in first, so that the list is built as it opens. They are held until the
/// list holds them itself. The town answers for the wait, since it outlives every panel and popup.
void openMines(const ActiveWorld& town) {
    StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
    Popup_AssetLoading::instance().show();
    auto holds = std::make_shared<std::vector<AtlasHold>>();
    *holds = PngLoader::holdAndLoad({"mining"}, AtlasKind::Png, &town, [holds] {
        Popup_AssetLoading::instance().remove();
        openPanel(PanelRemark::MINING_AREA_PANEL);
        holds->clear();
    });
}

void leaveTown() {
    QMGame::gameStage().setWorld(WorldName::Build, PanelRemark::MAPNAVIGATION_PANEL);
    logDebug("返回");
}

}

Ref<CityWorld> CityWorld::instance() {
    return WorldDispatcher::get<CityWorld>(WorldName::City);
}

void CityWorld::instance(Ref<CityWorld> world) {
    WorldDispatcher::set(WorldName::City, std::move(world));
}

void CityWorld::init() {
    const auto town = addSprite();
    fountain_ = town->addClip("penquan_", kFountainAt, {.fps = 10, .isRePivot = true});
    town->addImage("city");
    clouds_ = town->addChild(make<BoneContainer>("yun"), kCloudsAt);
    clouds_->setTouchable(false);
    town->addButton("btn_hero_back", kBackAt, leaveTown);
    weatherLayer_ = town->addSprite();
    town->addChild(make<StaminaBox>(StaminaBox::Button::Bare))->startRefresh();
    shortcutLayer_ = town->addSprite();
    plateLayer_ = town->addSprite();
    for (const auto& building : {kMine, kAcademy, kArsenal}) addPlate(*plateLayer_, building);
    buttonLayer_ = town->addSprite();

    setPanelLayer(getChildIndex(town.get()));
    addHitArea("staminaArea", StaminaBox::kArea, &StaminaBox::buyStamina);
}

void CityWorld::reload() {
    addButtons();
    clouds_->start();
    clouds_->gotoAndPlay("play");
    chooseWeather();
    fountain_->play();
}

void CityWorld::showNotify() {
    ActiveWorld::showNotify();
    QMGame::gameSound().playBGM("main");
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void CityWorld::onStow() {
    fountain_->stop();
    clouds_->stop();
    weatherLoad_.cancelCallbacks();
    if (const auto weather = std::exchange(weather_, nullptr)) weather->release();
    weatherLayer_->releaseChild();
    ActiveWorld::onStow();
}

/// A lock is decided when its button is made, so the buttons are made anew for every visit.
void CityWorld::addButtons() {
    auto& layer = *buttonLayer_;
    auto& shortcuts = *shortcutLayer_;
    layer.releaseChild();
    shortcuts.releaseChild();
    addShortcut(shortcuts, "btn_pve_bag", kBagAt, PanelRemark::ROLE_BAG_PANEL);
    addShortcut(shortcuts, "btn_pve_mission", kMissionsAt, PanelRemark::MISSION_PANEL);
    addBuilding(layer, kMine, [this] { openMines(*this); });
    addDungeon(layer, kAcademy, Dungeon::academy(), Feature::Academy);
    addDungeon(layer, kArsenal, Dungeon::arsenal(), Feature::Arsenal);
}

void CityWorld::chooseWeather() {
    weatherId_ = kWeathers[randomIndex(std::size(kWeathers))];
    PngLoader::load(BaseWeather::atlasesOf(weatherId_), weatherLoad_, [this] {
        if (const auto shown = std::exchange(weather_, nullptr)) shown->release();
        weatherLayer_->releaseChild();
        weather_ = weatherLayer_->addChild(BaseWeather::createWeather(weatherId_));
    });
}

}
