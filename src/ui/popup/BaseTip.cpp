/*
 * Hands the tip to the game stage and ties its removal to STAGE_ENDED, so that whoever shows it
 * needn't hide it.
 */
#include "ui/popup/BaseTip.h"

#include "display/Stage.h"
#include "ui/core/QMGameStage.h"
#include "ui/primitives/QMQuad.h"

namespace veyra {

BaseTip::BaseTip() {
    addQuad(kDesignArea, 0x000000, 0.3)->setName("dimmer");
}

void BaseTip::show() {
    QMGame::gameStage().addTip(refOf(this));
    QMGame::stage().addEventListener(QMGameStage::STAGE_ENDED, this, &BaseTip::remove);
}

}
