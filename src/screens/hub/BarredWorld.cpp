/*
 * Moves the two bars out and back through their own hide and show notifications. Either way their
 * running tweens are dropped first, so that an old slide does not pull against the new one.
 */
#include "screens/hub/BarredWorld.h"

#include "screens/hub/ForestagePanel.h"

namespace veyra {

// A slide still under way stops where it stands first.
void BarredWorld::hideEffect() {
    stopSlides();
    head_->hideNotify();
    bottom_->hideNotify();
}

void BarredWorld::showEffect() {
    stopSlides();
    head_->showNotify();
    bottom_->showNotify();
}

void BarredWorld::stopSlides() const {
    QMGame::juggler().removeTweens(head_.get());
    QMGame::juggler().removeTweens(bottom_.get());
}

void BarredWorld::onStow() {
    head_->stow();
    bottom_->stow();
    forestage_->stow();
    ActiveWorld::onStow();
}

}
