#pragma once

#include <compare>

namespace veyra {

/// What the game server is asked to do: an action number, and a type number within that action.
struct Command {
    int action = 0;
    int type = 0;

    friend constexpr auto operator<=>(Command, Command) = default;
};

}
