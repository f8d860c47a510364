#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

/// The hub worlds by name, so that screens can lead into worlds whose classes they don't know. Each is made on first
/// use and lasts until the player logs in again.
class WorldDispatcher {
public:
    using Factory = std::function<Ref<ActiveWorld>()>;

    static void registerWorld(std::string_view name, Factory factory);

    template <class World>
    static void registerWorld(std::string_view name) {
        registerWorld(name, [] { return make<World>(); });
    }

    /// Empty if nothing is registered under the name, or if the world is no `World`.
    template <class World = ActiveWorld>
    static Ref<World> get(std::string_view name) {
        return refAs<World>(obtain(name));
    }

    /// Puts that world in the place of the one of the name; an empty one makes the next get() make a new world.
    static void set(std::string_view name, Ref<ActiveWorld> world);

    /// Forgets the worlds that were made. One that is on show stays until the next replaces it.
    static void release();

private:
    static Ref<ActiveWorld> obtain(std::string_view name);
};

}
