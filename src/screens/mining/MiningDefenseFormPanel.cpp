/*
 * Sets up the garrison editor for the summoner in defSumId, and answers a tap on the backdrop by
 * asking whether to give the mine up.
 */
#include "screens/mining/MiningDefenseFormPanel.h"

#include "config/Language.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningDefenseFormSprite.h"
#include "screens/mining/MiningFormChooserViews.h"
#include "screens/mining/MiningFormKinds.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr Size kScreen{640, 960};
constexpr double kShadeAlpha = 0.6;

}

void MiningDefenseFormPanel::init() {
    // Added before FormPanel::init so that it lies beneath the form, and it takes no touches
    // itself.
    addQuad({0, 0, kScreen.width, kScreen.height}, 0x000000, kShadeAlpha)->setTouchable(false);
    FormPanel::init();
    const auto kind = miningForm::reform(defSumId());
    addBattleEditor(kind, make<MiningDefenseFormSprite>(oreId_, kind));
}

Ref<HeroFormChooserView> MiningDefenseFormPanel::makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                                                const Ref<FormKind>& kind) const {
    return make<MiningDefenseFormChooserView>(slot, choice, kind);
}

void MiningDefenseFormPanel::touchQuad() {
    // giveupMining works on the shared current mine and not on oreId_, so both must name the same
    // mine.
    Popup_Expand::ask(Language::getTextFromId("是否放弃该矿"), this, [] { MiningBridge::giveupMining(); });
}

}
