#pragma once

#include "model/mail/EMailModel.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

/// One mail, opened: its text, and its attachments with the button that claims them.
class EMailPop : public BasePopup {
public:
    explicit EMailPop(Ref<EMailModel> mail);

protected:
    void init() override;

private:
    void initDeclareChooser(QMSprite& emSprite);
    void initRewardsChooser(QMSprite& emSprite);
    void onRecRwds();
    void recSucceed(const Value& result);

    Ref<EMailModel> mail_;
};

}
