#pragma once

#include <string>
#include <vector>

#include "model/hero/FightHeroModel.h"

/// What the arena's lists show of a player: their level, tier and heroes.
namespace veyra::arenaSides {

/// The level that a role's experience gives.
int levelOf(const Value& experience);
/// The name of the tier that the score falls in.
std::string tierNameOf(const Value& score);
/// Each hero of a ranking row's "hero", in the object's order, as it would fight for that player.
std::vector<Ref<FightHeroModel>> heroesOf(const Value& row);
/// The summoner's portrait.
std::string summonerIcon(const Value& summonerId);

}
