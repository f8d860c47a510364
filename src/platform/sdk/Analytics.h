#pragma once

#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The analytics service. The desktop reports nothing to anybody.
class Analytics : public NativeSdk {
public:
    static constexpr int kDefaultReportMode = 1;

    virtual void setReportMode(int /*mode*/) {}
    virtual void start(const std::string& /*appKey*/, const std::string& /*channel*/) {}
    virtual void exit() {}
};

}
