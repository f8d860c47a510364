/*
 * Lists the downloaded files first, then the packaged .pex files that are not among them, and
 * queues one read for each. A text is parsed and registered as its read delivers it, and kComplete
 * is queued behind the last read.
 */
#include "ui/particle/ParticleLoader.h"

#include "net/loader/DataLoader.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/Directory.h"
#include "support/Log.h"
#include "ui/particle/ParticleController.h"

namespace veyra {
namespace {

constexpr std::string_view kFolder = "assets/pex/";

void add(const std::string& fileName, const std::string& text) {
    const auto description = ParticleDescription::parse(text, fileName);
    if (!description) return logWarning("{}", description.error().message);
    // The name ends at its first dot: "fire.big.pex" registers as "fire", and a later file with
    // the same beginning replaces it.
    ParticleController::instance().add(fileName.substr(0, fileName.find('.')), *description);
}

}

const std::vector<std::string>& ParticleLoader::downloads() {
    return UpdatedFiles::instance().particleDownloads();
}

void ParticleLoader::commit() {
    auto names = downloads();
    // Counted before the loop appends, so that packaged names are compared with the downloaded
    // ones only. The loop fetches names.begin() afresh because push_back may move the storage.
    const auto updated = names.size();
    for (const std::string& fileName : packageDirectory().list(kFolder)) {
        if (fileName.ends_with(".pex") && std::count(names.begin(), names.begin() + updated, fileName) == 0)
            names.push_back(fileName);
    }
    // One read after another, each text registered under the name of its own file.
    reads_ = make<Queue>();
    for (const auto& fileName : names) {
        reads_->addQueue(make<DataLoader>(
            fileName, std::string(kFolder),
            Callback<const std::string&>(this, [fileName](const std::string& text) { add(fileName, text); })));
    }
    reads_->addQueue(this, [this] { dispatchEvent(kComplete); });
    reads_->commit();
}

}
