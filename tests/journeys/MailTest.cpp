/*
 * Plays the mailbox from the home screen: mails are opened and their attachments claimed, and then
 * the role's diamonds and the commands that reached the sandbox are checked. To restart, a test
 * calls stop() and then openMailbox(), which logs in again, so what shows afterwards comes from
 * what the sandbox kept. A lost reply, a refused one and a clock moved four days on are the
 * troubles that a claim or a mail meets here. The last test leaves the client out and sends its
 * commands to the sandbox itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/GeneralTip.h"
#include "screens/hub/mail/EMailAdapter.h"
#include "screens/hub/mail/EMailPop.h"
#include "tests/journeys/Journey.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

// Two mails that a new role finds waiting: the first has an attachment, the second has none.
constexpr std::string_view kGift = "Welcome to Veyra";
constexpr std::string_view kAdvice = "A word before you go";

class MailJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
    }

    // Goes through the whole login, so it serves both for the first start and for the one after
    // stop().
    void openMailbox() {
        goHome();
        tap("eMailBtn");
    }

    // The wait outlasts the short time after opening in which a letter doesn't answer taps yet.
    void read(std::string_view title) {
        tapText(title);
        wait(0.6);
    }

    // Counts over the whole test, restarts included.
    auto sent(Command command) const { return std::ranges::count(sandbox.commands(), command); }
    // Read from the sandbox's role, not from what the client shows. A new role has 300 and the
    // gift adds 100.
    double diamonds() { return sandbox.role().amount(itemId::Diamonds); }
};

TEST_F(MailJourney, AnAttachmentWhoseReplyWasLostIsGivenOnceAfterARestart) {
    openMailbox();
    read(kGift);
    sandbox.failCommand(VeyraRpcTypes::RR_Type_GetAnnex, Fault::lose());
    tap("receive");
    waitFor("dialog", 5);

    stop();
    openMailbox();
    // Checked before the letter is opened again: the claim was carried out although its reply
    // never came.
    EXPECT_EQ(diamonds(), 400);
    read(kGift);
    EXPECT_FALSE(has("receive")) << "claimed already";
    EXPECT_EQ(diamonds(), 400);
}

TEST_F(MailJourney, ReadAndClaimedMailStaysSoAfterARestartAndGoesAfterThreeDays) {
    openMailbox();
    EXPECT_EQ(EMailAdapter::instance().eMailCount, 0);
    EXPECT_EQ(find("eMailIcon_1").size(), 2);
    EXPECT_TRUE(shows("2026-3-11"));
    // The recipient reads as one line: the name stands just after its label.
    const auto label = findText("To：");
    const auto name = findText("Tester");
    ASSERT_FALSE(label.empty());
    ASSERT_GE(name.size(), label.size());
    // If the label ends at 100, the name must start at 100 or later, but before 115.
    const double gap = name.front().x - label.front().right();
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 15);

    EXPECT_FALSE(outlined("Mailbox")) << "the title is plain text";
    tapText(kAdvice);
    EXPECT_FALSE(outlined(kAdvice)) << "so is the letter's, over the row's";
    // Stays -1, which fails the check below, if no dimmer shows.
    double dimmer = -1;
    for (const auto& seen : visible()) {
        if (seen.object->name() == "dimmer") dimmer = seen.object->alpha();
    }
    EXPECT_DOUBLE_EQ(dimmer, 0.3) << "the letter lies over the popups' usual dimmer";
    // Comes right after the opening and must be ignored; the same tap closes the letter 0.6
    // seconds later.
    tapAt({20, 480});
    wait(0.6);
    EXPECT_TRUE(shows("tap a skill")) << "closed too early";
    screenshot("EMAIL_PANEL_letter");
    tapAt({20, 480});
    screenshot("EMAIL_PANEL");

    read(kGift);
    screenshot("EMAIL_PANEL_gift");
    // The finger stays down until lift(), as the tip is looked at while it rests.
    press(areaOf("60002").center());
    EXPECT_TRUE(has("tip"));
    // The letter's own tip, made with it.
    ASSERT_TRUE(EMailPop::rewardsTip());
    EXPECT_NE(EMailPop::rewardsTip().get(), &GeneralTip::instance());
    EXPECT_TRUE(EMailPop::rewardsTip()->stage());
    screenshot("EMAIL_PANEL_tip");
    lift();
    tap("receive");
    EXPECT_FALSE(shows("Attachments"));
    EXPECT_EQ(diamonds(), 400);
    EXPECT_TRUE(shows("400"));

    stop();
    openMailbox();
    EXPECT_EQ(find("eMailIcon_2").size(), 2);
    read(kAdvice);
    tap("eMailCloseBtn");
    read(kGift);
    tap("outReceive");
    // One of each over both runs: reading again and tapping the spent button send nothing more.
    EXPECT_EQ(sent(VeyraRpcTypes::RR_Type_GetMail), 1);
    EXPECT_EQ(sent(VeyraRpcTypes::RR_Type_GetAnnex), 1);

    stop();
    sandbox.setTime(sandbox.now() + 4 * 24 * 3600);
    openMailbox();
    EXPECT_FALSE(has("row0"));
}

// A mail without attachments shows its body alone, and an empty mailbox is just its window.
TEST_F(MailJourney, NothingIsWrittenWhereThereIsNothingToShow) {
    openMailbox();
    read(kAdvice);
    EXPECT_FALSE(has("receive") || has("outReceive"));
    EXPECT_FALSE(shows("Nothing attached.") || shows("没有附件"));
    tapAt({20, 480});
    read(kGift);
    tap("receive");

    stop();
    sandbox.setTime(sandbox.now() + 4 * 24 * 3600);
    openMailbox();
    EXPECT_FALSE(has("row0"));
    EXPECT_FALSE(shows("No mail. Letters and gifts arrive here.") || shows("暂无邮件"));
}

TEST_F(MailJourney, RefusedClaimCanBeTriedAgain) {
    openMailbox();
    read(kGift);
    sandbox.failCommand(VeyraRpcTypes::RR_Type_GetAnnex, Fault::refuse());
    tap("receive");
    EXPECT_TRUE(has("prompt"));
    wait(1);
    // The refusal gave nothing and left the button in place, so the second tap brings 300 to 400.
    EXPECT_EQ(diamonds(), 300);

    tap("receive");
    EXPECT_EQ(diamonds(), 400);
}

TEST_F(MailJourney, ServerGivesAnAttachmentOnceAndNeverDropsItUnclaimed) {
    const auto session = sandbox.createRole("Other");
    sandbox.send(session, VeyraRpcTypes::RR_Type_SetNewMail);
    const Value gift{{"sid", sandbox.role().get(section::Mail, "mails").members().front().key}};
    const auto accepts = [&](Command command) { return sandbox.send(session, command, gift)["result"][0].truthy(); };

    // The order matters: marking the mail as read is refused while its gift is unclaimed, and a
    // second claim is refused after the first.
    EXPECT_FALSE(accepts(VeyraRpcTypes::RR_Type_GetMail));
    EXPECT_TRUE(accepts(VeyraRpcTypes::RR_Type_GetAnnex));
    EXPECT_FALSE(accepts(VeyraRpcTypes::RR_Type_GetAnnex));
    EXPECT_EQ(diamonds(), 400);
}

}
}
