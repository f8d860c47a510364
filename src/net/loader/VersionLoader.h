#pragma once

#include "net/PlatformFile.h"
#include "net/loader/GameLoader.h"

namespace veyra {

/// The step that asks the version service for the channel, the servers, the addresses and the versions of the files
/// and tables. It then opens the platform's store.
class VersionLoader : public GameLoader {
public:
    /// What the platform file that the step reads says: the build's number, empty until it is read, and whether the
    /// atlases of the ATF kind are packaged as compressed textures.
    static const std::string& platformTypeNumber() { return PlatformFile::instance().platformTypeNumber; }
    static bool packageByAtf() { return PlatformFile::instance().packageByAtf; }

    void commit() override;

private:
    std::optional<Error> doLoadComplete(const std::string& body) override;
};

}
