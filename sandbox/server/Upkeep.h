#pragma once

#include <ctime>

#include "sandbox/server/Role.h"

namespace veyra::sandbox {

/// Does what time has done to a role since it was last seen: stamina and training points come back, a recruit
/// offer runs out, and after midnight the daily counts start again.
void catchUp(Role& role, double now);

/// A stage fight whose end never came (its window was closed, or the client lost its server) gives back what its start
/// took, and no longer waits for its end.
void refundUnfinishedStage(Role& role);

/// A moment in this machine's time zone, which is also the client's.
std::tm localTime(double now);

}
