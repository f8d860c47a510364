/*
 * Holds the layers of the battle scene and the figures of its units, and shakes the scene on a
 * heavy strike. The constructor makes the stage the current one, which instance() hands to numbers
 * and maps; init() must then build the layers before figures can be added. Figures are found by
 * their unit's address, so a unit has to stay where it is while it has one.
 */
#include "screens/battle/stage/FightStage.h"

#include <utility>

#include "battle/FightHero.h"
#include "battle/FightItem.h"
#include "battle/Player.h"
#include "platform/Time.h"
#include "screens/battle/stage/FocusPicker.h"

namespace veyra {
namespace {

constexpr double kSortInterval = 0.03;
constexpr double kHeroShakeDelay = 0.1;
constexpr double kHeroShakeShare = 0.8;

FightStage* current = nullptr;

}

FightStage::FightStage(const Battle& battle) : battle_(battle) {
    current = this;
}

FightStage::~FightStage() {
    // A newer stage may have taken over by now, and it must stay current.
    if (current == this) current = nullptr;
}

FightStage* FightStage::instance() {
    return current;
}

void FightStage::init() {
    QMSprite::init();
    // The order is the drawing order, from the back to the front. These layers take no touches;
    // heroChooseContainer, added after them, is left touchable.
    for (auto* layer : {&bgContainer, &mcDiContainer, &playerContainer, &choosedContainer, &heroContainer,
                        &heroFlyContainer, &buffIconContainer, &dandaoContainer, &mcContainer, &bloodContainer,
                        &numContainer, &heroSkillBGContainer, &mapClipContainer}) {
        *layer = addSprite();
        (*layer)->setTouchable(false);
    }
    heroChooseContainer = addSprite();
    // Both sit inside the background layer, so they shake along with it.
    mapContainer = bgContainer->addSprite();
    skillBGContainer = bgContainer->addSprite();
}

void FightStage::initPlayer() {
    for (const Team team : kTeams) {
        if (const Player* summoner = battle_.player(team); summoner && summoner->hasFigure()) {
            addFigure(*summoner, *playerContainer);
        }
    }
}

void FightStage::initHeros() {
    for (const Team team : kTeams) {
        for (const FightHero* hero : battle_.heroes(team)) {
            if (!hero) continue;
            raiseFigure(*hero);
            if (team == Team::Attacker && hero->pet()) raiseFigure(*hero->pet());
        }
    }
    if (const auto picker = focusPicker_.lock()) picker->reset();
}

void FightStage::raiseFigure(const FightItem& unit) {
    const auto figure = figureOf(unit);
    // Adding a child again moves it to the front, so the calling order sets the overlap. A figure
    // that is in another layer at the moment stays there.
    if (figure && figure->parent() == heroContainer.get()) heroContainer->addChild(figure);
}

void FightStage::setChooseQuad(const FightHero& hero) {
    if (const auto picker = focusPicker_.lock()) picker->setChooseQuad(hero);
}

void FightStage::setChoosedMC(const FightHero* hero) {
    if (const auto picker = focusPicker_.lock()) picker->setChoosedMC(hero);
}

void FightStage::setFocusPicker(const Ref<FocusPicker>& picker) {
    focusPicker_ = picker;
}

void FightStage::startDepthSort() {
    // A second call would otherwise add another tick and sort twice as often.
    if (std::exchange(sorting_, true)) return;
    QMGame::juggler().everyTick(this, [this](double seconds) { advanceTime(seconds); });
}

void FightStage::advanceTime(double seconds) {
    gathered_ += seconds;
    if (gathered_ <= kSortInterval) return;
    // The rest is carried over: two ticks of 0.02 s gather 0.04, which sorts once and leaves 0.01.
    // One tick sorts at most once, however long it was.
    gathered_ -= kSortInterval;
    heroContainer->sortChildrenByY();
}

Ref<UnitFigure> FightStage::addFigure(const FightItem& unit, QMSprite& layer) {
    // A unit has one figure at most, so an earlier one is released before its entry is replaced.
    removeFigure(unit);
    return figures_[&unit] = layer.addChild(make<UnitFigure>(unit.figure().config, unit.team()), unit.place());
}

void FightStage::removeFigure(const FightItem& unit) {
    // The entry leaves the map before the release, so figureOf() no longer finds the figure while
    // it is going.
    if (const auto entry = figures_.extract(&unit)) entry.mapped()->release();
}

Ref<UnitFigure> FightStage::figureOf(const FightItem& unit) const {
    const auto found = figures_.find(&unit);
    return found == figures_.end() ? nullptr : found->second;
}

Point FightStage::avaPos(const FightItem& unit) const {
    const auto figure = figureOf(unit);
    // A figure may have moved away from its unit's place, so its own position counts while there
    // is one.
    return figure ? figure->position() : unit.place();
}

void FightStage::strike(int count, double distance, double stepSeconds) {
    // The old shake's tweens must go before the shared count is set anew, or their callbacks would
    // count the new one down as well.
    QMGame::juggler().removeTweens(bgContainer);
    QMGame::juggler().removeTweens(heroContainer);
    shake_ = {count, distance, stepSeconds};
    shakeBackground();
    shakeHeroes(kHeroShakeDelay);
}

void FightStage::shakeBackground() {
    // Only the background counts down. With a count of 3 its steps begin at 2, 1 and 0, and the
    // one that begins at 0 is the last.
    --shake_.stepsLeft;
    shakeStep(bgContainer, shake_.distance, [this] { shakeBackground(); });
}

// Each step of the heroes looks at the shared count when it begins, so the wait before the first is a tween of the
// layer of its own, which a new shake cancels with the rest.
void FightStage::shakeHeroes(double delay) {
    if (delay > 0) {
        tween(heroContainer, delay).onComplete(this, [this] { shakeHeroes(0); });
        return;
    }
    shakeStep(heroContainer, kHeroShakeShare * shake_.distance, [this] { shakeHeroes(0); });
}

void FightStage::shakeStep(const Ref<QMSprite>& layer, double distance, Action next) {
    // The last step swaps the follow-up for a return to the origin, which ends the chain and
    // leaves no offset behind.
    if (shake_.stepsLeft <= 0) next = [layer = layer.get()] { layer->setPosition({}); };
    // With a distance of 20, a random 0.25 gives an offset of -15. The heroes get 0.8 of the
    // distance, so theirs would be -12.
    const double y = distance * (randomUnit() - 1);
    const double x = distance * (randomUnit() - 1);
    tween(layer, shake_.stepSeconds).to(prop::x, x).to(prop::y, y).onComplete(this, std::move(next));
}

void FightStage::onRelease() {
    // References can keep the object alive after its release, so instance() has to stop giving it
    // out here and not just in the destructor.
    if (current == this) current = nullptr;
    figures_.clear();
    QMSprite::onRelease();
}

}
