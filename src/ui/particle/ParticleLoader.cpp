#include "ui/particle/ParticleLoader.h"

#include "net/loader/DataLoader.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/Directory.h"
#include "support/Log.h"
#include "ui/particle/ParticleController.h"

namespace veyra {
namespace {

constexpr std::string_view kFolder = "assets/pex/";

void load(const std::string& fileName) {
    const auto text = DataLoader::load(fileName, kFolder);
    if (!text) return logWarning("{}", text.error().message);
    const auto description = ParticleDescription::parse(*text, fileName);
    if (!description) return logWarning("{}", description.error().message);
    ParticleController::instance().add(fileName.substr(0, fileName.find('.')), *description);
}

}

std::vector<std::string> ParticleLoader::downloads() {
    return UpdatedFiles::instance().particleFiles();
}

void ParticleLoader::commit() {
    const auto updated = downloads();
    for (const std::string& fileName : updated) load(fileName);
    for (const std::string& fileName : packageDirectory().list(kFolder)) {
        if (fileName.ends_with(".pex") && std::ranges::count(updated, fileName) == 0) load(fileName);
    }
    dispatchEvent(kComplete);
}

}
