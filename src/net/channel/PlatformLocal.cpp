#include "net/channel/PlatformLocal.h"

#include "config/Language.h"
#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "net/channel/PlaftformType.h"
#include "support/Log.h"

namespace veyra {

void PlatformLocal::login() {
    if (const auto stored = LocalBackUp::getData(backup::LocalSession); stored.truthy()) return takeSession(stored);
    sendCommand(command::CreateSession, {}, this, [this](const Value& session) { takeSession(session); });
}

void PlatformLocal::setUp() {
    if (LoginRecord::instance().platForm != PlaftformType::PFR_DEV) return;
    LocalBackUp::clearAllData();
    NetHooks::instance().reLogin.emit();
}

void PlatformLocal::takeSession(const Value& session) {
    auto& login = LoginRecord::instance();
    if (!login.roleSettings(session)) {
        // Without a session the start-up cannot go on, so the player is asked to try again.
        logWarning("the game server issued no session");
        return NetHooks::instance().showDialog.emit(
            {.text = Language::getTextFromId("connection"), .onConfirm = {this, [this] { PlatformLocal::login(); }}});
    }
    LocalBackUp::setData(backup::LocalSession, login.session());
    dispatchEvent(kComplete);
}

}
