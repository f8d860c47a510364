/*
 * Shows one mail and lets the player claim its attachments. The content is built with touches off
 * and switched on by a delayed call from showPop, so a plain show would leave it deaf. Claiming
 * records the mail locally, sends the request, and then either closes the popup or takes the
 * record back, depending on the reply. The attachments' tip is shared through a static member that
 * the rows reach by rewardsTip.
 */
#include "screens/hub/mail/EMailPop.h"

#include "model/mail/Mailbox.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/RowIcons.h"
#include "ui/Lists.h"
#include "ui/list/RichTextScroller.h"

namespace veyra {

class EMailPopRwdView;

namespace {
/// The tap that opened the mail must not close it.
constexpr double kArmSeconds = 0.5;

constexpr Point kWindowAt{90, 190};
constexpr Rect kTitleBox{130, 206, 350, 44};
constexpr Point kCloseAt{516, 226};
constexpr Point kDividers[] = {{115, 260}, {115, 434}};
constexpr Point kTextAt{132, 278};
constexpr Size kTextSize{375, 150};
constexpr std::string_view kTextColor = "#E2A925";

constexpr Rect kAttachmentLabel{132, 448, 375, 32};
constexpr Point kGridAt{125, 488};
constexpr ListLayout kGrid{.size = {390, 160}, .item = {70, 70}};
constexpr int kGridColumns = 5;
constexpr Point kGridMargin{20, 4};
constexpr Point kTipOffset{135, -230};
constexpr Point kClaimAt{320, 700};
constexpr double kClaimedAlpha = 0.5;

}

class EMailPopRwdView : public ListRow<ItemAmount> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override { return gridPos(kGridColumns, kGridMargin); }

    void init() override {
        const auto showTip = [this](Point at) {
            // The shared tip is empty once its letter has gone, so it is checked at each press.
            if (const auto& tip = EMailPop::rewardsTip())
                tip->showViewTip(TipText::ofReward(config), at + kTipOffset, TipSide::Left);
        };
        // The icon sits at the middle of its cell; a 70 by 70 item puts it at 35, 35.
        addIcon(*this, config, {itemWidth() / 2, itemHeight() / 2}, {.scale = 0.8, .onPress = showTip});
    }
};

EMailPop::EMailPop(Ref<EMailModel> mail) : mail_(std::move(mail)) {}

void EMailPop::init() {
    rewardsTip_ = make<GeneralTip>();
    // Remembers which tip is this letter's own, since a later letter overwrites the static one. It
    // is only compared by address.
    madeTip_ = rewardsTip_.get();
    const auto emSprite = emSprite_ = addSprite();
    // Goes in first so that the pictures and controls added afterwards lie over it.
    quad_ = emSprite->addHitArea("outside", kDesignArea, [this] { onTouch(); });
    emSprite->addImage("eMailTipBg", kWindowAt);
    for (const auto at : kDividers) emSprite->addImage("eMailTipWire", at);
    closeBtn_ = emSprite->addButton("eMailCloseBtn", kCloseAt, [this] { remove(); });
    tf_tip_ = emSprite->addText(mail_->tip, kTitleBox, {.size = 25});
    tf_attachment_ =
        emSprite->addLabel("attachment", kAttachmentLabel, {.size = 22, .hAlign = HAlign::Left, .stroke = true});
    initDeclareChooser(*emSprite);
    initRewardsChooser(*emSprite);
    // Closes off the whole content, the outside area and the close button included, until callBack
    // opens it.
    emSprite->setTouchable(false);
    // Heard for the popup's life, and dropped with it.
    onStageEnded([this] { onStage(); });
}

void EMailPop::showPop() {
    show();
    delayCall(kArmSeconds, [this] { callBack(); });
}

void EMailPop::callBack() {
    emSprite_->setTouchable(true);
}

void EMailPop::onTouch() {
    remove();
}

void EMailPop::onStage() {
    if (rewardsTip_) rewardsTip_->remove();
}

void EMailPop::onRelease() {
    // The class lets go of the tip with the letter that made it; a newer letter keeps its own.
    if (rewardsTip_ && rewardsTip_.get() == madeTip_) std::exchange(rewardsTip_, nullptr)->remove();
    BasePopup::onRelease();
}

void EMailPop::initDeclareChooser(QMSprite& emSprite) {
    emSprite.addChild(make<RichTextScroller>(kTextSize, kTextSize.width, HtmlOptions{}, "EMailPopDecView"), kTextAt)
        ->setHtml(RichTextScroller::colored(mail_->declare, kTextColor));
}

void EMailPop::initRewardsChooser(QMSprite& emSprite) {
    // For other types the list, the button and its caption all stay empty, so code that uses them
    // must check first.
    if (mail_->type() != 1) return;
    rewardsScroll_ = emSprite.addChild(make<ScrollList<EMailPopRwdView>>(kGrid, mail_->rwd), kGridAt);
    rewardsChooser_ = &rewardsScroll_->chooser();
    const bool isNew = mail_->state() == EMailModel::State::New;
    recBtn_ = emSprite.addButton("btn_blue_111_45", kClaimAt, [this] { onRecRwds(); },
                                 {.border = "btn_border_133_62", .caption = isNew ? "receive" : "outReceive"});
    tf_recBtn_ = recBtn_->caption();
    // A claimed mail keeps its button, faded; a tap on it still reaches onRecRwds, which returns
    // at once.
    if (!isNew) recBtn_->setAlpha(kClaimedAlpha);
}

void EMailPop::onRecRwds() {
    // Also stops a second tap from sending another claim once the mail has left the new state.
    if (mail_->state() != EMailModel::State::New) return;
    // Marked before sending: the reply's mail section is merged with the stored record.
    Mailbox::addLocalEMail(*mail_);
    send(VeyraRpcTypes::RR_Type_GetAnnex, {{"sid", mail_->globalId}},
         [this](const Value& result) { recSucceed(result); });
}

void EMailPop::recSucceed(const Value& result) {
    // A refused claim undoes the local record made before sending and leaves the popup open; the
    // sound and the closing belong to success alone.
    if (!result.truthy()) return Mailbox::removeLocalEMail(*mail_);
    QMGame::gameSound().playSE("se_recMission");
    remove();
}

}
