/*
 * Lays out the portal and starts the change to another world. Whoever wants the zoom sets the
 * world-change flag for this panel's name before the worlds change; the next show or hide takes
 * the flag and zooms, and without it no zoom is set up. The ring is scaled on top of the panel's
 * own scale, so it grows faster than the rest and seems to swallow the view.
 */
#include "screens/campaign/MapNavigationPanel.h"

#include <optional>
#include <utility>

#include "screens/hub/BuildWorld.h"
#include "screens/hub/ForestagePanel.h"
#include "screens/hub/PvpWorld.h"
#include "support/Numbers.h"
#include "ui/guide/ButtonManager.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

constexpr Point kVortex{320, 410};
constexpr double kTurnSeconds = 10;
// The zoom is centred 15 right of and 20 above the middle of the design area.
constexpr Point kZoomCenter = kDesignCenter + Point{15, -20};
constexpr double kZoomSeconds = 0.8;
constexpr std::string_view kEntrySound = "se_btn_battle_start";

// The flags, both animations and the panel to come back to are set before setWorld, so that they
// are in place when the worlds change. The arena's forestage opens from closed while the home's
// closes.
void enterArena() {
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAIN_HEAD_PANEL);
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAIN_BOTTOM_PANEL);
    const auto arena = PvpWorld::instance();
    const auto home = BuildWorld::instance();
    arena->forestage().setAnimation(ForestagePanel::P_Animation_OpenFromClose);
    home->forestage().setAnimation(ForestagePanel::P_Animation_Open_ToClose);
    home->tempShowPanel = PanelRemark::MAPNAVIGATION_PANEL;
    QMGame::gameStage().setWorld(arena);
    NewbeeManager::raise();
}

void enterTown() {
    QMGame::gameStage().setWorld(WorldName::City);
}

struct Entrance {
    std::string_view picture;
    Point position;
    Feature feature;
    std::string_view sound;
    void (*enter)();
};

constexpr Entrance kEntrances[] = {
    {"MapNavigation_arena", {112, 726}, Feature::Arena, kEntrySound, &enterArena},
    {"MapNavigation_battlefield", {320, 752}, Feature::None, kClickSound, nullptr},
    {"MapNavigation_activity", {528, 726}, Feature::City, kEntrySound, &enterTown},
};

}

void MapNavigationPanel::init() {
    // Added before the background, so it lies beneath it; the background lets touches through to
    // the ring.
    addVortex();
    addImage("MapNavigation_bg")->setTouchable(false);
    for (const auto& entrance : kEntrances) {
        const auto button = addButton(entrance.picture, entrance.position, entrance.enter, {.sound = entrance.sound});
        ButtonManager::registButton(button, entrance.feature);
    }
    // Once everything stands, the ring starts turning and hears its taps.
    tween(ring_, kTurnSeconds).to(prop::rotation, 2 * kPi).repeatCount(0);
    onTap(ring_, [this] { enterCampaign(); });
}

void MapNavigationPanel::addVortex() {
    ring_ = addImage("MapNavigation_bg_quan", kVortex, {.isRePivot = true});
    maelstrom_ = addChild(make<QMParticle>("maelstrom"), kVortex);
    maelstrom_->setTouchable(false);
}

void MapNavigationPanel::showNotify() {
    ActivePanel::showNotify();
    if (auto* world = parentWorld()) world->setBg({});
}

void MapNavigationPanel::enterCampaign() {
    QMGame::gameSound().playSE("se_enterPve");
    // While a guided fight is pending, the guide takes the player on.
    if (NewbeeManager::instance().fightId.empty()) {
        // Stops a second tap during the zoom from starting the change again.
        ring_->removeEventListener(kTouch, this);
        PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::MAPNAVIGATION_PANEL);
        QMGame::gameStage().setWorld(WorldName::Pve);
    }
    NewbeeManager::raise();
}

void MapNavigationPanel::onRelease() {
    auto& juggler = QMGame::juggler();
    // The ring is missing if the panel goes before init has made it.
    if (ring_) {
        juggler.removeTweens(ring_.get());
        ring_->removeEventListener(kTouch, this);
    }
    juggler.removeTweens(this);
    if (const auto whirl = std::exchange(maelstrom_, nullptr)) whirl->release();
    ActivePanel::onRelease();
}

// An empty from leaves the present scales and alpha as the starting point, which lets a hide begin
// in the middle of a show.
void MapNavigationPanel::zoomIfAsked(std::optional<Depth> from, Depth to) {
    if (!PanelDispatcher::takeWorldNotify(PanelRemark::MAPNAVIGATION_PANEL)) return;
    // Matches the length of the tweens below, so that the panel's animation lasts as long as the
    // zoom.
    animation_extend_time = kZoomSeconds;
    // With pivot and position on the same point, that point stays still while the rest scales
    // about it: at scale 2, something 100 to its right is drawn 200 to its right.
    setPivot(kZoomCenter);
    setPosition(kZoomCenter);
    addToExtension([this, from, to] {
        if (from) {
            ring_->setScale(from->ringScale);
            setScale(from->scale);
            setAlpha(from->alpha);
        }
        // Going in, the ring reaches 5 within a panel at 2, which makes it 10 times its size on
        // screen.
        tween(ring_, kZoomSeconds).to(prop::scale, to.ringScale);
        tween(this, kZoomSeconds).to(prop::scale, to.scale).to(prop::alpha, to.alpha);
    });
}

}
