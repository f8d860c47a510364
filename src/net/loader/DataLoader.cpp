#include "net/loader/DataLoader.h"

#include "net/loader/UpdatedFiles.h"
#include "platform/Directory.h"
#include "support/Singleton.h"
#include "support/StringMap.h"

namespace veyra {
namespace {

struct LoadedTexts {
    StringMap<std::string> byFileName;
};

}

Result<std::string> DataLoader::load(std::string_view fileName, std::string_view packagedFolder) {
    auto& loaded = singleton<LoadedTexts>().byFileName;
    if (const auto* text = findIn(loaded, fileName)) return *text;
    auto text = UpdatedFiles::instance().checkFileSourse(fileName)
                    ? storageDirectory().read(UpdatedFiles::storedName(fileName))
                    : packageDirectory().read(std::string(packagedFolder).append(fileName));
    if (text) loaded.emplace(fileName, *text);
    return text;
}

}
