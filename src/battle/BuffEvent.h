#pragma once

#include <cstdint>
#include <string_view>

namespace veyra {

/// The moments at which a buff acts and counts down, by their numbers in the table.
enum class BuffTrigger : std::int32_t {
    Trigger_BeforeAttack = 1,
    Trigger_UnderAttack = 2,
    Trigger_AfterAttack = 3,
    Trigger_AtOnce = 99,
};

}

/// The numbers and names that buff rows use for the moments at which a buff acts, for how it is given again and for
/// the properties with rules of their own.
namespace veyra::BuffEvent {

inline constexpr BuffTrigger Trigger_AtOnce = BuffTrigger::Trigger_AtOnce;
inline constexpr BuffTrigger Trigger_BeforeAttack = BuffTrigger::Trigger_BeforeAttack;
inline constexpr BuffTrigger Trigger_UnderAttack = BuffTrigger::Trigger_UnderAttack;
inline constexpr BuffTrigger Trigger_AfterAttack = BuffTrigger::Trigger_AfterAttack;

inline constexpr std::string_view Replace_Independent = "1";
inline constexpr std::string_view Replace_Integrated = "2";

inline constexpr std::string_view Property_Up_Attack = "up_attackPower";
inline constexpr std::string_view Property_Up_Defence = "up_defence";
inline constexpr std::string_view Property_Up_Hp = "up_hp";
inline constexpr std::string_view Property_Freeze = "freeze";
inline constexpr std::string_view Property_Roots = "roots";
inline constexpr std::string_view Property_Silence = "silence";

}
