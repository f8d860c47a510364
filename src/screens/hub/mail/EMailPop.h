#pragma once

#include "model/mail/EMailModel.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

class EMailPopRwdView;
class GeneralTip;
class QMButton;
template <class Row>
class Chooser;
template <class Row>
class ScrollList;

/// One mail, opened: its text, and its attachments with the button that claims them.
class EMailPop : public BasePopup {
public:
    explicit EMailPop(Ref<EMailModel> mail);

    /// Shows the mail, and takes touches half a second later, so that the tap that opened it cannot close it.
    void showPop();

    /// The attachments' tip, which the class holds and each letter makes anew as it is built; empty once that letter
    /// has gone.
    static const Ref<GeneralTip>& rewardsTip() { return rewardsTip_; }

    void onRelease() override;

protected:
    void init() override;

private:
    void initDeclareChooser(QMSprite& emSprite);
    void initRewardsChooser(QMSprite& emSprite);
    /// The content starts to take touches.
    void callBack();
    /// A tap outside the mail's pictures and controls.
    void onTouch();
    /// A touch has ended somewhere on the screen: the attachment's tip goes.
    void onStage();
    void onRecRwds();
    void recSucceed(const Value& result);

    static inline Ref<GeneralTip> rewardsTip_;
    /// The tip that this letter made, which it lets go of when it goes.
    const GeneralTip* madeTip_ = nullptr;
    Ref<EMailModel> mail_;
    Ref<QMSprite> emSprite_;
    /// Under everything else of the mail: a tap on it lands outside the mail's pictures and controls.
    Ref<QMQuad> quad_;
    Ref<QMButton> closeBtn_;
    /// The receive button, on a mail with attachments.
    Ref<QMButton> recBtn_;
    /// The receive button's label, on a mail with attachments.
    Ref<QMQuadText> tf_recBtn_;
    Ref<QMQuadText> tf_tip_;
    Ref<QMQuadText> tf_attachment_;
    Ref<ScrollList<EMailPopRwdView>> rewardsScroll_;
    Chooser<EMailPopRwdView>* rewardsChooser_ = nullptr;
};

}
