#pragma once

#include <string_view>

/// The names that buff rows use for how a buff is given again and for the properties with rules of their own.
namespace veyra::BuffEvent {

inline constexpr std::string_view Replace_Independent = "1";
inline constexpr std::string_view Replace_Integrated = "2";

inline constexpr std::string_view Property_Up_Attack = "up_attackPower";
inline constexpr std::string_view Property_Up_Defence = "up_defence";
inline constexpr std::string_view Property_Up_Hp = "up_hp";
inline constexpr std::string_view Property_Freeze = "freeze";
inline constexpr std::string_view Property_Roots = "roots";
inline constexpr std::string_view Property_Silence = "silence";

}
