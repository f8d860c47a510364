#pragma once

#include "net/loader/GameLoader.h"

namespace veyra {

/// The step that asks the version service for the channel, the servers, the addresses and the versions of the files
/// and tables. It then opens the platform's store.
class VersionLoader : public GameLoader {
public:
    void commit() override;

private:
    std::optional<Error> doLoadComplete(const std::string& body) override;
};

}
