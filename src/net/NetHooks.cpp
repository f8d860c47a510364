/*
 * Shares one set of hooks and picks the clock, even after the game's is gone.
 */
#include "net/NetHooks.h"

#include "platform/Time.h"
#include "support/Singleton.h"

namespace veyra {

NetHooks& NetHooks::instance() {
    return singleton<NetHooks>();
}

Juggler& NetHooks::gameClock() const {
    const auto clock = gameClock_.lock();
    return clock ? *clock : runtimeClock();
}

}
