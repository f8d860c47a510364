/*
 * Replaces the base class's download with a single read from the package directory. Nothing is
 * retried: a failed read or a text that PlatformFile does not accept is logged, and kComplete is
 * not announced.
 */
#include "net/loader/PlantFormLoader.h"

#include "platform/Directory.h"
#include "support/Log.h"

namespace veyra {

void PlantFormLoader::commit() {
    const auto text = packageDirectory().read(url);
    if (!text) return logWarning("{}", text.error().message);
    if (const auto error = doLoadComplete(*text)) return logWarning("{}", error->message);
    completeFun(*text);
    dispatchEvent(kComplete);
}

std::optional<Error> PlantFormLoader::doLoadComplete(const std::string& body) {
    if (PlatformFile::instance().read(body)) return std::nullopt;
    return Error{fmt::format("{} says nothing of this build", url)};
}

}
