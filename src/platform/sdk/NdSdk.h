#pragma once

#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The SDK of the store channel "ND".
class NdSdk : public NativeSdk {
public:
    virtual void initialize(int /*appId*/, const std::string& /*appKey*/, int /*versionCheckLevel*/) {}
    virtual void login(int /*flag*/) { reportUnavailable(kName); }
    virtual void payForCoin(const std::string& /*orderSerial*/, int /*coins*/) { reportUnavailable(kName); }

private:
    static constexpr std::string_view kName = "The store channel ND";
};

}
