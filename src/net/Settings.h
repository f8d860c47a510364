#pragma once

#include <string>

#include "support/Value.h"

namespace veyra {

/// What a store channel or the analytics service knows this game by. It goes to their SDKs only and is never logged.
struct ChannelKeys {
    std::string appId;
    std::string appKey;
    std::string signingKey;

    /// For the SDKs that take the id as a number.
    int numericAppId() const { return Value(appId).toInt(); }
};

/// The settings of this build, read from the packaged file "Settings.json" on first use. What it leaves out is empty.
struct Settings {
    static Settings& instance();
    Settings();

    /// The only address that the client starts from. It ends in a slash.
    std::string versionService;

    ChannelKeys xm;
    ChannelKeys pp;
    ChannelKeys ky;
    ChannelKeys tb;
    ChannelKeys nd;
    ChannelKeys analytics;
};

/// A packaged JSON file; null, and logged, if it is missing or malformed.
Value readPackagedJson(std::string_view name);

}
