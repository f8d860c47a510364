#include "screens/hub/BarredWorld.h"

#include "screens/hub/ForestagePanel.h"

namespace veyra {

void BarredWorld::hideEffect() {
    head_->hideNotify();
    bottom_->hideNotify();
}

void BarredWorld::showEffect() {
    head_->showNotify();
    bottom_->showNotify();
}

void BarredWorld::onStow() {
    head_->stow();
    bottom_->stow();
    forestage_->stow();
    ActiveWorld::onStow();
}

}
