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

void BarredWorld::release() {
    head_->release();
    bottom_->release();
    forestage_->release();
    ActiveWorld::release();
}

}
