/*
 * Settles a unit's id, side, slot and place once, at construction; only its stats and figure can
 * change afterwards.
 */
#include "battle/FightItem.h"

#include "battle/ActionController.h"

namespace veyra {

FightItem::FightItem(Battlefield& field, Placement placement, const BaseStats& base, FigureData figure)
    : field_(field),
      stats_(base),
      fightId_(ActionController::getFightId("hero")),
      team_(placement.team),
      pos_(placement.pos),
      place_(placement.place) {
    setHeroAva(std::move(figure));
}

}
