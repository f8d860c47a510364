/*
 * Fills the settings from one packaged JSON file when the singleton is built: a service address
 * and a set of keys for each channel and for analytics.
 */
#include "net/Settings.h"

#include "platform/Directory.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr std::string_view kFileName = "Settings.json";

ChannelKeys readKeys(const Value& entry) {
    return {entry["appId"].toText(), entry["appKey"].toText(), entry["signingKey"].toText()};
}

}

Settings& Settings::instance() {
    return singleton<Settings>();
}

Settings::Settings() {
    const auto file = readPackagedJson(kFileName);
    versionService = file["versionService"].toText();
    const auto& channels = file["channels"];
    xm = readKeys(channels["XM"]);
    pp = readKeys(channels["PP"]);
    ky = readKeys(channels["KY"]);
    // The file names this entry "TBT", like the channel's platform code, not after the member.
    tb = readKeys(channels["TBT"]);
    nd = readKeys(channels["ND"]);
    analytics = readKeys(file["analytics"]);
}

Value readPackagedJson(std::string_view name) {
    const auto text = packageDirectory().read(name);
    // A read error takes the place of the parse result, so the one check below logs either
    // failure.
    const auto json = text ? parseJson(*text, name) : text.error();
    if (!json) logWarning("{}", json.error().message);
    return json.valueOr({});
}

}
