/*
 * Declares the mailbox panel, which listens for mail changes to refresh its list and grows its
 * whole content as one sprite when it appears.
 */
#pragma once

#include "model/mail/EMailModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class EMailView;
template <class Row>
class ScrollList;
template <class Row>
class Chooser;
class QMButton;

/// The mailbox: the new mails, then those read in the last three days.
class EMailPanel : public ActivePanel {
public:
    EMailPanel() : ActivePanel({.pngs = {"eMail"}, .dataEvents = {DataEvent::On_Mail_Change}}) {}

protected:
    void init() override;
    void update(std::string_view section) override;
    void registeAnimation() override { smallToBig(eMailSpr_); }

private:
    void open(const Ref<EMailModel>& mail);

    Ref<QMSprite> eMailSpr_;
    Ref<ScrollList<EMailView>> eMailScroll_;
    // Belongs to eMailScroll_; never use it after that list has been replaced or dropped.
    Chooser<EMailView>* eMailChooser_ = nullptr;
    Ref<QMButton> closeBtn_;
    Ref<QMQuadText> tf_tip_;
};

}
