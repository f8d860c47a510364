/*
 * Builds a popup over its dimmer and moves it on and off the game stage.
 */
#include "ui/popup/BasePopup.h"

#include "ui/core/QMGameStage.h"
#include "ui/primitives/QMQuad.h"

namespace veyra {

BasePopup::BasePopup(double dimmerAlpha) : quad_(addQuad(kDesignArea, 0x000000, dimmerAlpha)) {
    quad_->setName("dimmer");
}

void BasePopup::show() {
    QMGame::gameStage().addPopup(refOf(this));
}

void BasePopup::remove() {
    // Keeps the popup alive should hide() drop the last other reference, since release() still
    // runs on it.
    const auto self = refOf(this);
    hide();
    release();
}

void BasePopup::setQuad() {
    removeChild(quad_);
}

}
