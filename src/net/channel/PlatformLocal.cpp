#include "net/channel/PlatformLocal.h"

#include "config/Language.h"
#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "net/channel/PlaftformType.h"
#include "net/channel/PlatformPlugin.h"
#include "platform/Directory.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

/// The session is the only key to the player's role, so a copy of it lives beside the stores, where a damaged store
/// database can't take it along.
constexpr std::string_view kSessionCopy = "stores/session";

Value storedSession() {
    if (auto stored = LocalBackUp::getData(backup::LocalSession); stored.truthy()) return stored;
    auto copy = storageDirectory().read(kSessionCopy);
    if (!copy || copy->empty()) return {};
    logWarning("the stores hold no session; the copy beside them is taken");
    return *copy;
}

void keepSession(const std::string& session) {
    LocalBackUp::setData(backup::LocalSession, session);
    if (const auto written = storageDirectory().write(kSessionCopy, session); !written)
        logWarning("cannot keep a copy of the session: {}", written.error().message);
}

}

PlatformLocal& PlatformLocal::instance() {
    return singleton<PlatformLocal>();
}

void PlatformLocal::login() {
    if (const auto stored = storedSession(); stored.truthy()) return takeSession(stored);
    sendCommand(VeyraRpcTypes::UR_Type_CreateRole, {}, this, [this](const Value& session) { takeSession(session); });
}

void PlatformLocal::pay(const Purchase&) {
    NetHooks::instance().showTip.emit(Language::getTextFromId(kPaymentsClosedNotice));
}

void PlatformLocal::setUp() {
    if (LoginRecord::instance().platForm != PlaftformType::PFR_DEV) return;
    LocalBackUp::clearAllData();
    (void)storageDirectory().write(kSessionCopy, "");
    PlatformPlugin::reInit();
}

void PlatformLocal::takeSession(const Value& session) {
    auto& login = LoginRecord::instance();
    if (!login.roleSettings(session)) {
        // Without a session the start-up cannot go on, so the player is asked to try again.
        logWarning("the game server issued no session");
        return NetHooks::instance().showDialog.emit(
            {.text = Language::getTextFromId("connection"), .onConfirm = {this, [this] { PlatformLocal::login(); }}});
    }
    keepSession(login.session());
    dispatchEvent(kComplete);
}

}
