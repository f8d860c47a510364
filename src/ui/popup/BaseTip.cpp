#include "ui/popup/BaseTip.h"

#include "ui/core/QMGameStage.h"

namespace veyra {

void BaseTip::show() {
    QMGame::gameStage().addTip(refOf(this));
    QMGame::gameStage().addEventListener(QMGameStage::STAGE_ENDED, this, &BaseTip::remove);
}

}
