#pragma once

namespace veyra {

/// The last step of every login: takes the guides up where the server has them, which opens the first hub world.
void startGuides();
/// Forgets the guides of this login and their progress, which the next role's data need not replace.
void releaseGuides();

}
