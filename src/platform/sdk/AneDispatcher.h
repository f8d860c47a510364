#pragma once

#include <optional>
#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The publisher's extension through which the Android store channel learns the device's identifiers. Each call
/// gives a text, or none if the extension gives nothing. The store channel asks only for the first two.
class AneDispatcher : public NativeSdk {
public:
    /// The one in use: the desktop's, unless a port or a test has put its own in place.
    static AneDispatcher& getInstance();

    /// The desktop gives its installation's own text (see Device).
    virtual std::optional<std::string> GetDeviceId();
    /// The desktop gives away no address of its hardware, so none.
    virtual std::optional<std::string> GetLocalMacAddress() { return std::nullopt; }
    virtual std::optional<std::string> GetBTMac() { return std::nullopt; }
    /// The desktop's kind of machine, such as "Linux x86_64", and its system's release.
    virtual std::optional<std::string> GetDeviceModel();
    virtual std::optional<std::string> GetOsVersion();
    /// The name the game is installed under.
    virtual std::optional<std::string> GetPackageName() { return std::string(kPackageName); }
    /// A desktop is no Android device.
    virtual std::optional<std::string> GetAndroidID() { return std::nullopt; }
    /// The same text as GetDeviceId().
    virtual std::optional<std::string> GetUniqueID() { return GetDeviceId(); }

    /// The offer wall and the advertisements, each for an application id. The desktop has neither, so none.
    virtual std::optional<std::string> CheckScore(const std::string& appId);
    virtual std::optional<std::string> ConsumeScore(const std::string& appId);
    virtual std::optional<std::string> ShowAds(const std::string& appId);
    virtual std::optional<std::string> ScroreWall(const std::string& appId);
    virtual std::optional<std::string> LoadADView(const std::string& appId);

    static constexpr std::string_view kPackageName = "veyra";

private:
    std::optional<std::string> offersNothing(std::string_view call);
};

}
