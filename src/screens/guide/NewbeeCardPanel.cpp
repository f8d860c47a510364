/*
 * Adds a guided first draw to the card shop. While the main chain's tag is "CARD", showing the
 * panel leaves the normal card usable, locks the other controls and shows a pointing finger. The
 * draw is then sent as the guide's report instead of a purchase, and openCard() removes the finger
 * before the base shows the cards. Outside the lesson the base's behaviour applies.
 */
#include "screens/guide/NewbeeCardPanel.h"

#include "protocol/VeyraRpcTypes.h"
#include "screens/guide/Screens.h"
#include "ui/Controls.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra {
namespace {
constexpr std::string_view kCardLesson = "CARD";
constexpr std::string_view kFingerClip = "shouzhiyindao";
constexpr Point kFingerAt{200, 350};
constexpr int kFingerFps = 12;
}

bool NewbeeCardPanel::inGuide() {
    // MainGuide sets the tag when a guide starts and clears it in guideComplete(), so the answer
    // can change while the panel is open.
    return NewbeeManager::instance().tag == kCardLesson;
}

void NewbeeCardPanel::showNotify() {
    BuyCardPanel::showNotify();
    if (inGuide()) {
        setGuide();
        if (normalCard) normalCard->setTouchable(true);
        for (const auto& locked : {Ref<DisplayObject>(superCard), Ref<DisplayObject>(btn_back),
                                   Ref<DisplayObject>(btn_recharge), Ref<DisplayObject>(clickBuy)}) {
            if (locked) locked->setTouchable(false);
        }
    }
    // The drop test takes what lies on top, and the finger must not be that.
    if (hitTestArea) addChild(hitTestArea);
}

void NewbeeCardPanel::setGuide() {
    if (!mcCon) mcCon = addSprite();
    // Adding the container again on each show brings it back to the top, while an existing finger
    // is kept.
    addChild(mcCon);
    if (guideMC) return;
    guideMC = mcCon->addClip(kFingerClip, kFingerAt, {.fps = kFingerFps});
    // The finger must not catch the touches meant for the card beneath it.
    guideMC->setTouchable(false);
    guideMC->play();
}

void NewbeeCardPanel::openCardRequest() {
    if (!inGuide()) return BuyCardPanel::openCardRequest();
    // The lesson's draw is the guide's report, which the server answers with the drawn cards.
    send(VeyraRpcTypes::UR_Type_Newbee, {{"sid", NewbeeManager::instance().guideId}},
         [this](const Value& reply) { openCard(reply); });
}

void NewbeeCardPanel::openCard(const Value& reply) {
    if (inGuide()) {
        if (btn_back) btn_back->setTouchable(true);
        // The member is emptied as the clip is taken, so a later setGuide() builds a new finger
        // instead of keeping a released one.
        if (const auto finger = std::exchange(guideMC, nullptr)) {
            finger->removeFromParent();
            finger->release();
        }
    }
    BuyCardPanel::openCard(reply);
}

namespace guide {

void registerScreens() {
    // The shop's own name leads to this class, so the lesson needs no separate way in.
    PanelDispatcher::registerPanel<NewbeeCardPanel>(PanelRemark::STORE_BUY_CARD);
}

}

}
