/*
 * Names item ids as compile-time integers. From Gold to ArenaDodges they lie between 69001 and
 * 69011, with 69006 to 69008 left unnamed.
 */
#pragma once

/// The items that the rules name.
namespace veyra::sandbox::item {

inline constexpr int SweepTicket = 60002;
inline constexpr int EnchantStones = 67008;
inline constexpr int Gold = 69001;
inline constexpr int Diamonds = 69002;
inline constexpr int SkillPoints = 69003;
inline constexpr int Experience = 69004;
inline constexpr int Stamina = 69005;
inline constexpr int VipScore = 69009;
inline constexpr int TrainingPoints = 69010;
inline constexpr int ArenaDodges = 69011;

}
