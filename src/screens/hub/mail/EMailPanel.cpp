/*
 * Lists the mails of the shared mailbox and opens the one that is tapped. Rows are built from the
 * mailbox's sorted list, and a mail change replaces them with a newly sorted one. Opening a mail
 * shows it in a popup and, for a new mail without attachments, also records it locally and tells
 * the server.
 */
#include "screens/hub/mail/EMailPanel.h"

#include <fmt/core.h>

#include "model/DataLibrary.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/hub/mail/EMailPop.h"
#include "ui/Lists.h"
#include "ui/widget/WindowFrame.h"

namespace veyra {
namespace {
constexpr Point kWindowAt{20, 165};
constexpr Rect kTitleBox{170, 180, 300, 44};
constexpr Point kCloseAt{580, 200};
constexpr Point kListAt{45, 258};
constexpr ListLayout kList{.size = {550, 515}, .item = {550, 125}};

constexpr Point kIconAt{66, 60};
constexpr double kReadIconScale = 0.75;
constexpr Rect kSubjectBox{128, 16, 400, 40};
// The label, then the name just after its last letter, as one line reads.
constexpr Rect kRecipientBox{128, 68, 120, 32};
constexpr double kNameGap = 6;
constexpr Rect kDateBox{388, 68, 140, 32};
constexpr std::uint32_t kDetailColor = 0xD8C8F0;

// The month is counted from zero, hence the added one, and nothing is padded: year 2024, month 2,
// day 5 gives "2024-3-5".
std::string dateText(const LocalDate& date) {
    return fmt::format("{}-{}-{}", date.year, date.month + 1, date.day);
}
}

class EMailView : public ListRow<Ref<EMailModel>> {
public:
    using ListRow::ListRow;

protected:
    void init() override {
        constexpr TextStyle kDetail{.size = 21, .color = kDetailColor, .hAlign = HAlign::Left};
        // The state is read once, as the row is built; a mail that is opened later changes its
        // icon only when the list is set again.
        const bool isNew = config->state() == EMailModel::State::New;
        bg_ = pushImage("eMailChooserBg");
        icon_ = pushImage(isNew ? "eMailIcon_1" : "eMailIcon_2", kIconAt,
                          {.isRePivot = true, .scale = isNew ? 1 : kReadIconScale});
        tf_tip_ = pushText(config->tip, kSubjectBox, {.size = 26, .hAlign = HAlign::Left, .stroke = true});
        tf_recipient_ = pushText(Language::withColon("recipient", ""), kRecipientBox, kDetail);
        // The label's width depends on the language, so the name is placed after measuring it. A
        // label 70 wide puts the name at 128 + 70 + 6 = 204 and leaves it 388 - 204 = 184 before
        // the date.
        const double nameX = kRecipientBox.x + tf_recipient_->width() + kNameGap;
        tf_name_ =
            pushText(config->recName, {nameX, kRecipientBox.y, kDateBox.x - nameX, kRecipientBox.height}, kDetail);
        tf_time_ =
            pushText(dateText(config->time()), kDateBox, {.size = 21, .color = kDetailColor, .hAlign = HAlign::Right});
        onRowTap([this] { dispatchClickEvent(); });
    }

private:
    Ref<QMImage> bg_;
    Ref<QMImage> icon_;
    Ref<QMQuadText> tf_tip_;
    Ref<QMQuadText> tf_recipient_;
    Ref<QMQuadText> tf_name_;
    Ref<QMQuadText> tf_time_;
};

void EMailPanel::init() {
    auto frame = make<WindowFrame>(WindowLook{.background = "eMailBg",
                                              .position = kWindowAt,
                                              .title = Language::getTextFromId("youxiang"),
                                              .titleBox = kTitleBox,
                                              .titleStyle = {.size = 25},
                                              .closePicture = "eMailCloseBtn",
                                              .closeAt = kCloseAt});
    eMailSpr_ = addChild(frame);
    closeBtn_ = frame->closeBtn();
    tf_tip_ = frame->titleText();
    eMailScroll_ = make<ScrollList<EMailView>>(kList, DataLibrary::instance().mailbox.eMailListSort());
    // A plain pointer into the list, good only as long as eMailScroll_ holds that list.
    eMailChooser_ = &eMailScroll_->chooser();
    eMailChooser_->onClick(this, [this](const Ref<EMailModel>& mail) { open(mail); });
    eMailSpr_->addChild(eMailScroll_, kListAt);
}

void EMailPanel::update(std::string_view) {
    eMailScroll_->setConfigs(DataLibrary::instance().mailbox.eMailListSort());
}

void EMailPanel::open(const Ref<EMailModel>& mail) {
    make<EMailPop>(mail)->showPop();
    // Type 1 mails carry attachments and stay new until the popup's button claims them, so merely
    // opening one sends nothing. A mail that is no longer new has nothing left to report.
    if (mail->type() == 1 || mail->state() != EMailModel::State::New) return;
    // Recorded before the request goes out, in the same order as the popup's claim.
    Mailbox::addLocalEMail(*mail);
    send(VeyraRpcTypes::RR_Type_GetMail, {{"sid", mail->globalId}});
}

}
