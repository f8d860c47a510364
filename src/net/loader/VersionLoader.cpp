/*
 * Asks the version service about this build and spreads the reply over the objects that later
 * steps read: login record, addresses, updated files and table versions. The platform file has to
 * be loaded first, because its number is part of the query. A reply that is no JSON or lacks an
 * address is returned as an error, so GameLoader asks again a second later.
 */
#include "net/loader/VersionLoader.h"

#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "net/PlatformFile.h"
#include "net/ResourceURL.h"
#include "net/Settings.h"
#include "net/loader/BatchLoadXml.h"
#include "net/loader/UpdatedFiles.h"
#include "support/Json.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr auto kVersionQuery = "zun_version/outConfig_1_0_3.php?platform=";

}

void VersionLoader::commit() {
    auto& platform = PlatformFile::instance();
    // Without the platform file no request goes out and the step stays open.
    if (!platform.load()) return;
    download({
        .url = Settings::instance().versionService + kVersionQuery + percentEncode(platform.platformTypeNumber),
        .subject = "the game's servers",
    });
}

std::optional<Error> VersionLoader::doLoadComplete(const std::string& body) {
    const auto parsed = parseJson(body, "the reply");
    if (!parsed) return parsed.error();
    const auto& reply = *parsed;
    // Without these the start-up could never finish, whereas the next reply may have them.
    if (!reply["gameUrl"].truthy() || !reply["configUrl"].truthy()) return Error{"the reply names no addresses"};

    auto& login = LoginRecord::instance();
    login.platForm = reply["platForm"].toText();
    login.channel = reply["channel"].toText();
    // Emptied first because the ids are appended; a second reply would otherwise double the list.
    login.serverGroup.clear();
    for (const auto& id : reply["servers"].items()) login.serverGroup.push_back(id.toText());

    auto& addresses = ResourceURL::instance();
    addresses.setGateway(reply["gameUrl"].toText());
    addresses.pngUrl = reply["pngUrl"].toText();
    addresses.configUrl = reply["configUrl"].toText();
    addresses.noticeUrl = reply["noticeUrl"].toText();
    UpdatedFiles::instance().setVersions(reply["pngVersion"]);
    BatchLoadXml::setVersions(reply["confVersion"]);
    LocalBackUp::initData(Backup::Platform);
    return std::nullopt;
}

}
