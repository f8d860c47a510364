#pragma once

#include <string_view>

/// The platform codes by which the version reply names the store channel.
namespace veyra::PlaftformType {

inline constexpr std::string_view PFR_DEV = "Develop";
inline constexpr std::string_view PFR_DEMO = "Demo";
inline constexpr std::string_view PFR_APP_CHECK = "AppCheck";
inline constexpr std::string_view PFR_IOS_PRISON_PP = "PP";
inline constexpr std::string_view PFR_IOS_PRISON_KY = "KY";
inline constexpr std::string_view PFR_IOS_PRISON_TB = "TBT";
inline constexpr std::string_view PFR_ANDROID_XM = "XM";
/// The same code as the development build's, which selects the local channel first: no code reaches PlatformND.
inline constexpr std::string_view PFR_IOS_PRISON_ND = PFR_DEV;

}
