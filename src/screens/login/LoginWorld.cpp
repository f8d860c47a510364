#include "screens/login/LoginWorld.h"

#include "screens/login/LoginSelect.h"
#include "ui/assets/QMAssetManager.h"

namespace veyra {

void LoginWorld::showNotify() {
    addChild(make<LoginSelect>(onEntered_));
    ActiveWorld::showNotify();
}

void LoginWorld::hideNotify() {
    ActiveWorld::hideNotify();
    QMGame::assetManager().removeTextureAtlas("login");
}

}
