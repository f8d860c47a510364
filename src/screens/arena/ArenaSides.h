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

/// How long ago an event was, both times in server seconds: its time of day when it fell on the same date of the
/// year, else whole months, whole days, or "yesterday". Empty for a time that is not a number.
std::string ageText(double eventSeconds, double nowSeconds);
/// A report's line: its template with the first "$v" replaced by the entry's value, or by the name of the row that
/// the value names when the template says so.
std::string reportLine(const Value& entry);

}
