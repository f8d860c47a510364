#pragma once

#include <cstddef>
#include <cstdint>

namespace veyra {

/// The attackers stand on the left, the defenders on the right.
enum class Team : std::uint8_t { Attacker, Defender };

inline constexpr Team kTeams[] = {Team::Attacker, Team::Defender};

constexpr std::size_t indexOf(Team team) {
    return static_cast<std::size_t>(team);
}

constexpr Team opponentOf(Team team) {
    return team == Team::Attacker ? Team::Defender : Team::Attacker;
}

/// The direction along x in which the team's enemy stands: 1 or -1.
constexpr double facing(Team team) {
    return team == Team::Attacker ? 1 : -1;
}

}
