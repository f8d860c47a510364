#include "screens/formation/FightFormPanel.h"

#include "ui/guide/ButtonManager.h"

namespace veyra {
namespace {

constexpr double kBackdropAlpha = 0.6;

// The side buttons stand in a column at the right edge of the area.
constexpr Point kFirstSideButton{590, 180};
constexpr Point kSideButtonPitch{0, 84};

}

// The hero choice's and the stage details' atlases, so that they stay while the panel shows.
FightFormPanel::FightFormPanel(Parameters continuation)
    : FormPanel({"roleChoose", "raid"}), callback_(std::move(continuation)) {
    if (auto& guide = NewbeeManager::instance(); guide.isNewbee) guide.setBuildWorldBg();
}

void FightFormPanel::init() {
    FormPanel::init();
    // The area's first child, so that it lies behind the list and the seats and still covers the whole screen.
    heroArea_->setY(kRaisedAreaY);
    backQuad_ = heroArea_->addDimmer(kBackdropAlpha, [this] { onTouch(); });
    backQuad_->setName("backQuad");
    backQuad_->setY(-heroArea_->y());
    // Its buttons come with the editor, before the list.
    addBattleEditor(FormKind::normal(), nullptr, [this] {
        if (parentWorld()->prevPanelName() == PanelRemark::ROLE_CHOOSE_PANEL) return addSideButtons();
        addBattleButton([this] { onCompleteClick(); });
    });
    // Before a fight the frame is only a picture: a touch on its rim goes to the backdrop, which saves and leaves.
    if (const auto frame = heroArea_->getChildByName("img_fightBox")) frame->setTouchable(false);
}

void FightFormPanel::onBack() {
    callback_ = goBack;
    onCompleteClick();
}

void FightFormPanel::onCompleteClick() {
    save([continuation = callback_](const Value& result) { afterJudge(result, continuation); });
}

void FightFormPanel::afterJudge(const Value& /*result*/, const Parameters& continuation) {
    if (continuation) continuation();
}

// The backdrop and the editor stop being heard, and the editor goes; then the list's taps, and the list, before the
// rest.
void FightFormPanel::onRelease() {
    if (backQuad_) backQuad_->removeEventListener(kTouch, heroArea_.get());
    stopHearingEditor();
    if (formSprite_) formSprite_->release();
    stopHearingList();
    if (const auto& list = heroScroll()) list->release();
    FormPanel::onRelease();
}

void FightFormPanel::onTouch() {
    onBack();
}

void FightFormPanel::addSideButtons() {
    struct SideButton {
        Ref<QMButton>* field;
        std::string_view picture;
        Action action;
        bool open;
    };
    const SideButton buttons[] = {
        {&skillBtn_, "skillBtn", [this] { onSkill(); }, true},
        {&formatBtn_, "formatBtn", [this] { onFormat(); }, false},
        {&excBtn_, "excBtn", [this] { onExc(); }, true},
        {&petBtn_, "petBtn", [this] { onPet(); }, false},
    };
    auto position = kFirstSideButton;
    for (const auto& [field, picture, action, open] : buttons) {
        *field = heroArea_->addButton(picture, position, action);
        if (!open) ButtonManager::registButton(*field, Feature::None);
        position = position + kSideButtonPitch;
    }
}

void FightFormPanel::onSkill() {
    onBack();
}

void FightFormPanel::onExc() {
    openPanel(PanelRemark::ROLE_EXCLUSIVE_PANEL, {.reference = false, .clear = true});
}

}
