#pragma once

/// What client and server agree on about training a hero.
namespace veyra::training {

/// A training costs this much gold for each whole unit of the hero's trained base rates.
inline constexpr double kGoldPerRate = 300000;

}
