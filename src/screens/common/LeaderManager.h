#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The large standing picture of a summoner, centred on its origin, with the particles that play around it. It is
/// named "portrait".
class SummonerAva : public QMSprite {};

namespace LeaderManager {

/// The portrait of a summoner's `longgu`. A name that has none is logged and gives null.
Ref<SummonerAva> createRole(std::string_view longgu);

}
}
