#pragma once

#include <string_view>

#include "support/Geometry.h"

/// What the team's overview and its editing panel share, so that one seems to slide into the other.
namespace veyra::teamLayout {

inline constexpr std::string_view kBackground = "heroMainBg";
/// How much lower the formation lies while it is edited, to make room for the list.
inline constexpr double kEditingDrop = 155;
inline constexpr double kEditorY = -20;
inline constexpr Point kButton{560, 200};

}
