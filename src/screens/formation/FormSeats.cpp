/*
 * Draws the seats of a formation in four layers and reports touches by seat number. setSeat()
 * rebuilds the pedestals, captions and boxes from the records, while the figures and the piece
 * icons have layers and lists of their own, so redrawing one group leaves the other alone.
 * avaList_ and eAvaList_ have one slot per drawn seat, null where it is empty, and their indexes
 * are the seat numbers. The records are only read here; the caller changes them first and then
 * passes them in.
 */
#include "screens/formation/FormSeats.h"

#include <algorithm>
#include <cmath>

#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/figure/HeroAva.h"

namespace veyra {
namespace {

// From a seat's point.
constexpr Point kFigureOffset{15, -30};
constexpr Point kPedestalOffset{10, -20};
constexpr Point kHeroTypeOffset{-68, 25};
constexpr Point kLeaderOffset{85, -20};
constexpr Point kNameOffset{-45, 12};
constexpr Point kLevelOffset{70, 12};
constexpr Point kHeroFlashOffset{-45, -180};
constexpr Point kPieceFlashOffset{-55, -152};
constexpr double kDropReach = 75;

constexpr Size kNameSize{120, 30};
constexpr Size kLevelSize{50, 30};
constexpr double kCaptionSize = 30;
constexpr double kEmptyMarkScale = 0.75;
constexpr double kPieceScale = 0.8;

Rect boxAt(Point corner, Size size) {
    return {corner.x, corner.y, size.width, size.height};
}

}

void FormSeats::init() {
    // The seat images, then the names and levels over them all, then the equipment seats' marks.
    seatCon_ = addSprite();
    // The offset sits on the layer, so figures use plain seat points: a seat at (100, 200) shows
    // its figure at (115, 170).
    heroCon_ = addSprite(kFigureOffset);
    equipCon_ = addSprite();
    eSeatCon_ = addSprite();
    // This layer lies over the piece icons, so it has to let touches through to them.
    eSeatCon_->setTouchable(false);
}

void FormSeats::show(const HeroSeats& heroes, const EquipSeats& pieces, bool play) {
    setSeat(heroes, pieces);
    addHeroAnimation(heroes);
    if (play) playHeroAnimation();
    addEquipAnimation(pieces);
}

void FormSeats::redrawHeroes(const HeroSeats& heroes, const EquipSeats& pieces, bool play) {
    addHeroAnimation(heroes);
    if (play) playHeroAnimation();
    setSeat(heroes, pieces);
}

void FormSeats::redrawPieces(const HeroSeats& heroes, const EquipSeats& pieces) {
    addEquipAnimation(pieces);
    setSeat(heroes, pieces);
}

void FormSeats::swapHeroes(std::size_t seat, std::size_t otherSeat, const HeroSeats& heroes, const EquipSeats& pieces) {
    // The existing figures trade slots instead of being built anew, so their listeners stay in
    // place. The heroes passed in must already be swapped, since setSeat() draws the captions from
    // them.
    std::swap(avaList_.at(seat), avaList_.at(otherSeat));
    for (const auto at : {seat, otherSeat}) {
        if (avaList_[at]) avaList_[at]->setName("seat" + std::to_string(at));
    }
    moveHeroAnimation();
    setSeat(heroes, pieces);
}

void FormSeats::setSeat(const HeroSeats& heroes, const EquipSeats& pieces) {
    for (const auto& layer : {seatCon_, eSeatCon_}) layer->releaseChild();
    const auto seats = std::min(heroes.size(), pointList.size());
    for (std::size_t seat = 0; seat < seats; ++seat) addHeroSeat(seat, heroes[seat]->hero.get());
    // Captions need a second pass, because the images of a later seat could otherwise cover the
    // text of an earlier one.
    for (std::size_t seat = 0; seat < seats; ++seat) {
        if (const auto* hero = heroes[seat]->hero.get()) addHeroCaption(pointList[seat], *hero);
    }
    for (std::size_t seat = 0; seat < std::min(pieces.size(), equipPointList.size()); ++seat) {
        addEquipSeat(seat, pieces[seat]->equip.get());
    }
}

void FormSeats::addHeroSeat(std::size_t seat, const HeroModel* hero) {
    const auto point = pointList[seat];
    if (!hero) {
        seatCon_->addImage("heroSeat_unForm", point, {.isRePivot = true});
        return;
    }
    seatCon_->addImage("heroSeat_onForm", point + kPedestalOffset, {.isRePivot = true});
    seatCon_->addImage("heroType_" + std::to_string(hero->heroType), point + kHeroTypeOffset, {.isRePivot = true});
    if (hero->isSumHero) seatCon_->addImage("team_leader", point + kLeaderOffset, {.isRePivot = true});
}

void FormSeats::addHeroCaption(Point point, const HeroModel& hero) {
    const TextStyle style{.size = kCaptionSize, .color = hero.rareData.color, .stroke = true};
    seatCon_->addText(hero.name, boxAt(point + kNameOffset, kNameSize), style)->setTouchable(false);
    seatCon_->addText(Language::level(hero.lv()), boxAt(point + kLevelOffset, kLevelSize), style)->setTouchable(false);
}

void FormSeats::addEquipSeat(std::size_t seat, const ExcEquipModel* piece) {
    const auto point = equipPointList[seat];
    // The box goes above the icon layer and the empty mark below it; setSeat() has cleared both
    // layers by now.
    eSeatCon_->addImage("equip_exclusive_box_0", point, {.isRePivot = true});
    if (!piece) seatCon_->addImage("fight_role_exclusive_bg", point, {.isRePivot = true, .scale = kEmptyMarkScale});
}

void FormSeats::removeHeroAnimation() {
    avaList_.clear();
    heroCon_->releaseChild();
}

void FormSeats::addHeroAnimation(const HeroSeats& heroes) {
    removeHeroAnimation();
    avaList_.assign(std::min(heroes.size(), pointList.size()), nullptr);
    for (std::size_t seat = 0; seat < avaList_.size(); ++seat) {
        const auto* hero = heroes[seat]->hero.get();
        if (!hero) continue;
        const auto& figure = avaList_[seat] = heroCon_->addChild(heroAva(*hero), pointList[seat]);
        figure->setName("seat" + std::to_string(seat));
        // Mirrors the figure by turning the sign of its present scale, which keeps its size.
        figure->setScaleX(-figure->scaleX());
        // Takes the standing pose and halts in it; playHeroAnimation() sets it going.
        figure->stand();
        figure->stop();
        // A figure may change seats with another, so its seat is looked up at each touch.
        figure->addEventListener(kTouch, this, [this, figure = figure.get()](const TouchEvent& touch) {
            // The raw pointer is only compared with the list. Capturing the Ref would have the
            // figure hold itself through its own listener.
            const auto at = std::ranges::find(avaList_, figure, &Ref<HeroAva>::get);
            if (at != avaList_.end()) heroTouched.emit(static_cast<std::size_t>(at - avaList_.begin()), touch);
        });
    }
}

void FormSeats::removeEquipAnimation() {
    eAvaList_.clear();
    equipCon_->releaseChild();
}

void FormSeats::addEquipAnimation(const EquipSeats& pieces) {
    removeEquipAnimation();
    eAvaList_.assign(std::min(pieces.size(), equipPointList.size()), nullptr);
    for (std::size_t seat = 0; seat < eAvaList_.size(); ++seat) {
        const auto* piece = pieces[seat]->equip.get();
        if (!piece) continue;
        // An icon named 12 gives fightUi_operate_sk_12_1; a piece without a skill gives
        // fightUi_operate_sk__1.
        const auto picture = "fightUi_operate_sk_" + (piece->equipSkill ? piece->equipSkill->icon : "") + "_1";
        const auto& icon = eAvaList_[seat] = equipCon_->addImage(
            picture, equipPointList[seat], {.isRePivot = true, .scale = kPieceScale, .defaultImg = "itemBg"});
        icon->setName("equipSeat" + std::to_string(seat));
        // Pieces never trade slots here, so the seat number can be captured, unlike with figures.
        icon->addEventListener(kTouch, this, [this, seat](const TouchEvent& touch) {
            // A touched piece comes to the top of its layer, as a touched figure does.
            if (touch.began()) equipCon_->setChildIndex(eAvaList_[seat].get(), equipCon_->numChildren() - 1);
            pieceTouched.emit(seat, touch);
        });
    }
}

void FormSeats::releaseSeats() {
    removeHeroAnimation();
    // Pedestals, captions and empty marks go with the figures; the piece icons and their boxes
    // stay.
    seatCon_->releaseChild();
}

void FormSeats::playHeroAnimation() {
    for (const auto& figure : avaList_) {
        if (!figure) continue;
        figure->start();
        figure->stand();
    }
}

void FormSeats::stopHeroAnimation() {
    for (const auto& figure : avaList_) {
        if (figure) figure->stop();
    }
}

std::vector<Point> FormSeats::heroFlashCorners(const HeroSeats& heroes) {
    std::vector<Point> corners;
    for (std::size_t seat = 0; seat < std::min(heroes.size(), pointList.size()); ++seat) {
        // Seats without a hero are left out, so a position in the result is not a seat number. A
        // seat at (200, 300) gives the corner (155, 120).
        const auto& record = heroes[seat];
        if (record && record->hero && !record->hid.empty()) corners.push_back(pointList[seat] + kHeroFlashOffset);
    }
    return corners;
}

std::vector<Point> FormSeats::pieceFlashCorners(const EquipSeats& pieces) {
    std::vector<Point> corners;
    for (std::size_t seat = 0; seat < std::min(pieces.size(), equipPointList.size()); ++seat) {
        const auto& record = pieces[seat];
        if (record && record->equip && !record->hid.empty()) {
            corners.push_back(equipPointList[seat] + kPieceFlashOffset);
        }
    }
    return corners;
}

void FormSeats::displaceHero(std::size_t seat, Point offset) {
    const auto& figure = avaList_.at(seat);
    heroCon_->setChildIndex(figure.get(), heroCon_->numChildren() - 1);
    // The offset counts from the seat's point, not from where the figure is now, so repeated calls
    // don't add up. The seat must hold a figure.
    figure->setPosition(pointList[seat] + offset);
}

void FormSeats::moveHeroAnimation() {
    // Puts each figure back on the point of its slot, which also undoes displaceHero().
    for (std::size_t seat = 0; seat < avaList_.size(); ++seat) {
        if (avaList_[seat]) avaList_[seat]->setPosition(pointList[seat]);
    }
}

std::optional<std::size_t> FormSeats::heroSeatAt(Point point) const {
    for (std::size_t seat = 0; seat < avaList_.size(); ++seat) {
        const auto distance = point - pointList[seat];
        // The reach is a square: 74 away on both axes hits, 75 on either misses. Empty seats count
        // too, since they have slots in avaList_, and the lowest seat number wins where squares
        // overlap.
        if (std::abs(distance.x) < kDropReach && std::abs(distance.y) < kDropReach) return seat;
    }
    return std::nullopt;
}

}
