#pragma once

#include "net/PlatformFile.h"
#include "net/loader/GameLoader.h"

namespace veyra {

/// The step that reads the platform file. The file comes with the game, so it is read at once; without it the step
/// stays open.
class PlantFormLoader : public GameLoader {
public:
    PlantFormLoader() : GameLoader(std::string(PlatformFile::kFileName)) {}

    void commit() override;

private:
    std::optional<Error> doLoadComplete(const std::string& body) override;
};

}
