#pragma once

#include <string>
#include <utility>

#include "support/Singleton.h"

namespace veyra {

/// The addresses that the latest version reply named. File names are appended straight to the last two.
class ResourceURL {
public:
    static ResourceURL& instance() { return singleton<ResourceURL>(); }

    /// The game server.
    const std::string& gateway() const { return gateway_; }
    void setGateway(std::string gateway) { gateway_ = std::move(gateway); }
    std::string configUrl;
    std::string pngUrl;
    /// The news page. The client keeps it for a notice board it does not have.
    std::string noticeUrl;

    /// Where the tables and the updated files are fetched from.
    const std::string& getXMLUrl() const { return configUrl; }
    const std::string& getPngUrl() const { return pngUrl; }

private:
    std::string gateway_;
};

}
