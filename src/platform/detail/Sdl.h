#pragma once

#include <SDL.h>

namespace veyra {

/// Starts a subsystem of SDL, to be paired with SDL_QuitSubSystem().
inline bool startSdl(Uint32 subsystem) {
    // All that is saved is on disk at once, so a signal may simply end the process, even one that is stuck.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(subsystem) == 0;
}

}
