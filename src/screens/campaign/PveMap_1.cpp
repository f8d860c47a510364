/*
 * Paints the sea map in layers, with waves under the land, the ship on it and a half-transparent
 * picture over all. The ship's state is kept in course_, and setCourse is the one place that turns
 * it into animation, page movement and the arrival event. A course asked for before the ship
 * exists is only stored, and layOut applies it at its end.
 */
#include "screens/campaign/PveMap_1.h"

#include <utility>

#include "ui/Controls.h"
#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr const char* kShip = "pveMap1_ship";
constexpr Point kNearBerth{530, 815};
constexpr double kShipFadeSeconds = 0.5;
/// The waves move only in the strait, which keeps their clip small.
constexpr Point kWaterOrigin{0, 560};
constexpr double kWaterScale = 2;
constexpr double kOverlayAlpha = 0.5;
/// Where the page stands while the ship sails, and how fast it gets there.
constexpr double kVoyageView = -350;
constexpr double kVoyageScrollSeconds = 0.2;

}

PveMap_1::PveMap_1(WeatherChances weather)
    : BaseMap({"pveMap1_10", "pveMap1", {"pveMap_1", "pvemWarter_1"}, {kShip}}, std::move(weather)) {}

void PveMap_1::layOut() {
    // The placeholder would otherwise stay beneath the water, waves and land added here.
    removePlaceholder();
    addImage("fightmap1_water")->setSize(kSize);
    addClip("pveMapWater", kWaterOrigin)->setScale(kWaterScale);
    BaseMap::layOut();

    ship_ = addChild(make<BoneContainer>(kShip), kNearBerth);
    ship_->setName(kShip);
    ship_->setAlpha(0);
    tween(ship_, kShipFadeSeconds).to(prop::alpha, 1);
    ship_->addEventListener(kComplete, this, [this] {
        // Only the end of the voyage may berth the ship; a completion reported at either berth is
        // ignored.
        if (course_ == Course::Sailing) stopShip();
    });

    const auto overlay = addImage("pveMap1_up");
    overlay->setSize(kSize);
    overlay->setAlpha(kOverlayAlpha);
    overlay->setTouchable(false);
    setCourse(course_);
}

void PveMap_1::setCourse(Course course) {
    course_ = course;
    if (!ship_) return;
    switch (course) {
        case Course::NearBerth: return ship_->gotoAndPlay("stop1");
        // The page moves, or stops, before the ship's animation changes.
        case Course::Sailing: movePage(); return ship_->gotoAndPlay("go", kPlayOnce);
        case Course::FarBerth:
            // Listeners hear of the arrival before the page stops and the berth animation starts.
            dispatchEventWith(Event_stopShip);
            // Ends a scroll still under way, which leaves the page where it has got to.
            if (auto* page = sitePage()) QMGame::juggler().removeTweens(page);
            return ship_->gotoAndPlay("stop2");
    }
}

void PveMap_1::onRelease() {
    // The ship is null if the map goes before it has loaded.
    if (const auto ship = std::exchange(ship_, nullptr)) {
        ship->stop();
        ship->release();
    }
    BaseMap::onRelease();
}

// The map's parent is its container, and the container's parent is the page; null if the map is in
// no container.
DisplayObject* PveMap_1::sitePage() const {
    const auto* container = parent();
    return container ? container->parent() : nullptr;
}

void PveMap_1::movePage() {
    if (auto* page = sitePage()) tween(page, kVoyageScrollSeconds).to(prop::y, kVoyageView);
}

}
