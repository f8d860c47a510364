#pragma once

#include "screens/formation/FormKind.h"

namespace veyra {

/// The formations of the mines, which the server keeps only as garrisons. An attack starts from the summoner's own hero
/// alone; a garrison starts from the summoner's stored mining heroes, and offers only the summoners that defend no
/// mine yet.
namespace miningForm {

Ref<FormKind> attack();
Ref<FormKind> garrison();
/// The defence of a held mine, from its summoner's stored seats; the summoners of other mines follow read-only.
Ref<FormKind> reform(std::string defenderId);

/// Marks what stands on a stored mining formation before a garrison is chosen: the heroes that defend a held mine as
/// defending, the others as on a formation, so that neither can be chosen twice. Pieces stay free to choose.
void setDefHero();
void setDefEquip();

/// A summoner's seats as an attack starts them: its own hero first, then four empty seats.
HeroSeats ownHeroSeats(std::string_view summonerId);

}

}
