#pragma once

#include <string>

#include "support/Singleton.h"

namespace veyra {

/// The addresses that the latest version reply named. File names are appended straight to the last two.
struct ResourceURL {
    static ResourceURL& instance() { return singleton<ResourceURL>(); }

    /// The game server.
    std::string gateway;
    std::string configUrl;
    std::string pngUrl;
    /// The news page. The client keeps it for a notice board it does not have.
    std::string noticeUrl;
};

}
