/*
 * Turns taps on the field into calls on the battle's selection, and draws the marker for the
 * focused hero. A reset drops the old boxes and marker before it lays new boxes. A tap changes the
 * selection alone; the marker moves when setChoosedMC is called.
 */
#include "screens/battle/stage/FocusPicker.h"

#include "battle/FightHero.h"
#include "model/fight/FightFormat.h"
#include "model/hero/FightHeroModel.h"
#include "screens/battle/FightNewBeeManager.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Size kTapBox{100, 120};
constexpr std::string_view kGiantId = "171006";
constexpr double kGiantMarkerScale = 3;
constexpr double kPulse = 1.25;
constexpr double kPulseSeconds = 0.5;

// Each run ends by starting the next with the inverse factor, so a scale of 1 goes to 1.25 and
// back, half a second each way, for as long as the marker lives.
void pulse(QMImage& marker, double factor) {
    QMSprite::tween(&marker, kPulseSeconds)
        .to(prop::scale, marker.scaleX() * factor)
        .onComplete(&marker, [&marker, factor] { pulse(marker, 1 / factor); });
}

}

void FocusPicker::reset() {
    releaseChild();
    setChoosedMC(nullptr);
    // Laid in automatic fights too, which get no hero boxes.
    addHitArea("field", kDesignArea, [this] { battle_.clearSelection(); });
    if (battle_.format().isAuto()) return;
    for (const Team team : kTeams) {
        for (const FightHero* hero : battle_.heroes(team)) {
            if (hero) setChooseQuad(*hero);
        }
    }
}

void FocusPicker::setChooseQuad(const FightHero& hero) {
    const Point feet = hero.place();
    // The feet are the middle of the bottom edge: feet at (300, 400) give a box from (250, 280) to
    // (350, 400).
    const Rect box{feet.x - kTapBox.width / 2, feet.y - kTapBox.height, kTapBox.width, kTapBox.height};
    const std::string side = hero.team() == Team::Attacker ? "attacker" : "defender";
    addHitArea(side + std::to_string(hero.pos()), box,
               [this, team = hero.team(), slot = hero.pos()] { battle_.selectHero(team, slot); });
}

void FocusPicker::setChoosedMC(const FightHero* hero) {
    // A lesson waiting for the choice goes on before the marker moves.
    if (hero) FightNewBeeManager::instance().dispatchEvent(FightNewBeeManager::FightEvent_Guide_Complete);
    stage_.choosedContainer->releaseChild();
    if (!hero) return;
    const double scale = hero->hero().hid == kGiantId ? kGiantMarkerScale : 1;
    pulse(*stage_.choosedContainer->addImage("fight_role_choosed", hero->place(), {.isRePivot = true, .scale = scale}),
          kPulse);
}

}
