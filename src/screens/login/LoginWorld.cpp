#include "screens/login/LoginWorld.h"

#include "screens/login/LoginSelect.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

LoginWorld::LoginWorld(std::string_view handler) : ActiveWorld(WorldName::Login) {
    if (handler == Function_DoComplete) pageComplete_ = &LoginWorld::doComplete;
}

void LoginWorld::commit() {
    QMGame::gameStage().setWorld(refOf(this));
}

void LoginWorld::showNotify() {
    Callback<> pageComplete;
    if (pageComplete_) pageComplete = Callback<>(this, [this] { (this->*pageComplete_)(); });
    addChild(make<LoginSelect>(std::move(pageComplete)));
    ActiveWorld::showNotify();
}

void LoginWorld::doComplete() {
    dispatchEventWith(kComplete);
}

void LoginWorld::hideNotify() {
    ActiveWorld::hideNotify();
    QMGame::assetManager().removeTextureAtlas("login");
}

}
