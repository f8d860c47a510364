#pragma once

#include "platform/Juggler.h"

namespace veyra {

/// The game's animation clock. It runs inside the runtime's clock, and all that is on it moves at its play speed,
/// which the battle turns up and down.
class QMJuggler : public Juggler {};

}
