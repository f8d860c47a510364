/*
 * Serves text files out of one shared map of texts, keyed by bare file name, for both the queue
 * step and the static load(). Each looks there first, then in the storage directory if
 * UpdatedFiles lists the file, and otherwise in the packaged folder. A step announces kComplete
 * whichever branch it took, so an unreadable file does not hold up its queue, whereas load()
 * returns the error to its caller.
 */
#include "net/loader/DataLoader.h"

#include "net/loader/UpdatedFiles.h"
#include "platform/Directory.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

struct LoadedTexts {
    StringMap<std::string> loaded;
};

}

// The base is initialized before the members, so the address is joined before either string is
// moved from: "assets/pex/" and "fire.pex" give "assets/pex/fire.pex".
DataLoader::DataLoader(std::string fileName, std::string path, Callback<const std::string&> completeFun)
    : GameLoader(path + fileName, std::move(completeFun)), fileName_(std::move(fileName)), path_(std::move(path)) {}

void DataLoader::commit() {
    auto& loaded = singleton<LoadedTexts>().loaded;
    if (const auto* text = findIn(loaded, fileName_)) {
        const auto cached = *text;
        completeFun(cached);
        takeIn(cached);
    } else if (UpdatedFiles::instance().checkFileSourse(fileName_)) {
        // An updated copy joins the texts read once its text has been handed on.
        if (const auto updated = storageDirectory().read(UpdatedFiles::storedName(fileName_)); !updated) {
            logWarning("{}", updated.error().message);
        } else {
            takeIn(*updated);
            completeFun(*updated);
            loaded.emplace(fileName_, *updated);
        }
    } else if (const auto packaged = load(fileName_, path_); !packaged) {
        logWarning("{}", packaged.error().message);
    } else {
        takeIn(*packaged);
        completeFun(*packaged);
    }
    dispatchEvent(kComplete);
}

void DataLoader::takeIn(const std::string& text) {
    if (const auto error = doLoadComplete(text)) logWarning("{}: {}", fileName_, error->message);
}

Result<std::string> DataLoader::load(std::string_view fileName, std::string_view packagedFolder) {
    auto& loaded = singleton<LoadedTexts>().loaded;
    if (const auto* text = findIn(loaded, fileName)) return *text;
    auto text = UpdatedFiles::instance().checkFileSourse(fileName)
                    ? storageDirectory().read(UpdatedFiles::storedName(fileName))
                    : packageDirectory().read(std::string(packagedFolder).append(fileName));
    // Only a successful read is kept, so a file that failed is read afresh on the next call.
    if (text) loaded.emplace(fileName, *text);
    return text;
}

const StringMap<std::string>& DataLoader::loaded() {
    return singleton<LoadedTexts>().loaded;
}

}
