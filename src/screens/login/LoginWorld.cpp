/*
 * Puts the login page on the stage and, if asked to, announces the page's completion as the
 * world's own.
 */
#include "screens/login/LoginWorld.h"

#include "screens/login/LoginSelect.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

LoginWorld::LoginWorld(std::string_view handler) : ActiveWorld(WorldName::Login), page_(make<LoginSelect>()) {
    // Any other name leaves the pointer null, and showNotify then adds no listener for the page's
    // completion.
    if (handler == Function_DoComplete) pageComplete_ = &LoginWorld::doComplete;
}

void LoginWorld::commit() {
    QMGame::gameStage().setWorld(refOf(this));
}

void LoginWorld::showNotify() {
    if (pageComplete_) page_->addEventListener(kComplete, this, [this] { (this->*pageComplete_)(); });
    page_->init();
    addChild(page_);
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
