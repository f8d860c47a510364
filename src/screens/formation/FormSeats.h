#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/formation/FormationStore.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class HeroAva;

/// One summoner's formation as it is drawn: five hero seats with their figures, named "seat0" and so on, and two
/// equipment seats with their icons, "equipSeat0" and "equipSeat1". It holds no rule.
class FormSeats : public QMSprite {
public:
    static constexpr std::array<Point, 5> pointList{{{200, 340}, {140, 540}, {320, 670}, {500, 540}, {440, 340}}};
    static constexpr std::array<Point, 2> equipPointList{{{124, 670}, {520, 670}}};

    /// Draws everything anew: seats, figures, then icons. The figures start before the icons go in when asked to,
    /// else they stand frozen until playHeroAnimation().
    void show(const HeroSeats& heroes, const EquipSeats& pieces, bool play = false);
    /// After an edit of the hero seats: the figures anew (started when asked to), then the seats.
    void redrawHeroes(const HeroSeats& heroes, const EquipSeats& pieces, bool play);
    /// After an edit of the equipment seats: the icons anew, then the seats.
    void redrawPieces(const HeroSeats& heroes, const EquipSeats& pieces);
    /// After two hero seats have swapped their records: their figures swap places too, and the seats are drawn anew.
    void swapHeroes(std::size_t seat, std::size_t otherSeat, const HeroSeats& heroes, const EquipSeats& pieces);
    void playHeroAnimation();
    void stopHeroAnimation();
    /// As the editor goes: the figures are let go and the seats cleared.
    void releaseSeats();

    /// Where the transfer effect goes for each seat of those records that holds a hero (piece), in the seats' own
    /// units.
    static std::vector<Point> heroFlashCorners(const HeroSeats& heroes);
    static std::vector<Point> pieceFlashCorners(const EquipSeats& pieces);

    /// Puts the figure of that seat above the others, and that far from where it belongs.
    void displaceHero(std::size_t seat, Point offset);
    /// Puts every figure back on its seat.
    void moveHeroAnimation();
    /// The hero seat that a figure let go at this point falls on.
    std::optional<std::size_t> heroSeatAt(Point point) const;

    /// By seat, the figure or the icon that stands there, or null.
    const std::vector<Ref<HeroAva>>& avaList() const { return avaList_; }
    const std::vector<Ref<QMImage>>& eAvaList() const { return eAvaList_; }

    /// A touch on the figure or the icon of a seat.
    Signal<std::size_t, const TouchEvent&> heroTouched;
    Signal<std::size_t, const TouchEvent&> pieceTouched;

protected:
    void init() override;

private:
    /// The pedestals, names and frames; the figures and icons are built apart from them.
    void setSeat(const HeroSeats& heroes, const EquipSeats& pieces);
    void addHeroSeat(std::size_t seat, const HeroModel* hero);
    void addHeroCaption(Point point, const HeroModel& hero);
    void addEquipSeat(std::size_t seat, const ExcEquipModel* piece);
    void addHeroAnimation(const HeroSeats& heroes);
    void removeHeroAnimation();
    void addEquipAnimation(const EquipSeats& pieces);
    void removeEquipAnimation();

    Ref<QMSprite> seatCon_;
    Ref<QMSprite> heroCon_;
    Ref<QMSprite> equipCon_;
    Ref<QMSprite> eSeatCon_;
    /// One entry a seat, null for an empty one.
    std::vector<Ref<HeroAva>> avaList_;
    std::vector<Ref<QMImage>> eAvaList_;
};

}
