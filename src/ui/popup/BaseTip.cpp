#include "ui/popup/BaseTip.h"

#include "display/Stage.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

void BaseTip::show() {
    QMGame::gameStage().addTip(refOf(this));
    QMGame::stage().addEventListener(QMGameStage::STAGE_ENDED, this, &BaseTip::remove);
}

}
