/*
 * Checks a mail's life on the client: its place in the list, the copy kept on the device once it
 * is read, its attachments and the text filled in for the reader. Reading changes both the mail's
 * state and the store in LocalBackUp, so a refused claim has to undo both.
 */
#include "net/LocalBackUp.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

class MailTest : public ModelTest {
protected:
    static std::vector<std::string> shown() { return each(library().mailbox.eMailListSort(), &EMailModel::globalId); }
};

TEST_F(MailTest, AReadMailIsKeptOnTheDeviceForThreeDays) {
    login(R"({"Mail": {"mails": {"100_1": {}, "300_1": {}, "100_2": {}, "200_1": {}}}})");
    const auto mails = library().mailbox.eMailList();
    // The list keeps the order of the record, so indexes 1 and 3 are 300_1 and 200_1.
    Mailbox::addLocalEMail(*mails[1]);
    Mailbox::addLocalEMail(*mails[3]);
    // Unread mails stand before read ones, and within each group the later id comes first.
    EXPECT_THAT(shown(), ElementsAre("100_2", "100_1", "300_1", "200_1"));

    // userBox is the whole new list, so 100_2 disappears, while the two read mails live on from
    // the device's copy until 259,200 seconds have passed.
    change(R"({"Mail": {"update": {"userBox": {"100_1": {}}}}})");
    advanceTimers(3 * 24 * 3600 - 1);
    EXPECT_THAT(shown(), ElementsAre("100_1", "300_1", "200_1"));
    advanceTimers(1);
    EXPECT_THAT(shown(), ElementsAre("100_1"));
    EXPECT_EQ(LocalBackUp::getData(backup::ReadMail).size(), 0);
}

TEST_F(MailTest, ARefusedClaimMakesTheMailNewAgain) {
    login(R"({"Mail": {"mails": {"100_1": {"ax": {"69001": 500}}}}})");
    auto& mail = *library().mailbox.eMailList().at(0);
    EXPECT_THAT(mail.rwd, ElementsAre(ItemAmount{"69001", 500}));
    EXPECT_EQ(mail.type(), 1);
    EXPECT_EQ(EMailModel("100_2", json("{}")).type(), 0) << "a mail without attachments";
    Mailbox::addLocalEMail(mail);
    Mailbox::removeLocalEMail(mail);
    EXPECT_EQ(mail.state(), EMailModel::State::New);
    EXPECT_EQ(LocalBackUp::getData(backup::ReadMail).size(), 0);
}

TEST_F(MailTest, AMailWithoutARecordHasOnlyItsIdAndAttachmentsAddUpByTheirShape) {
    GameConfig::instance().role.name = "Tester";
    const EMailModel bare("100_2");
    EXPECT_EQ(bare.globalId, "100_2");
    EXPECT_EQ(bare.timeStamp, 0);
    // This is 2^32 + 1, which would read as 1 if it were cut to 32 bits.
    EXPECT_EQ(EMailModel("4294967297_1", json("{}")).timeStamp, 4294967297) << "a sending time past 32 bits";
    EXPECT_EQ(bare.timeStampIdx, 0);
    EXPECT_EQ(bare.recName, "");
    EXPECT_EQ(EMailModel("100_2", json("{}")).recName, "Tester") << "a record, however empty, is read";

    EMailModel mail("100_1", json(R"({"ax": [["69001", 5]]})"));
    mail.setRwd(json(R"({"69002": 3, "69003": 1})"));
    EXPECT_THAT(mail.rwd, ElementsAre(ItemAmount{"69001", 5}, ItemAmount{"69002", 3}, ItemAmount{"69003", 1}))
        << "a map adds its entries";
    mail.setRwd(json(R"([["60001", 2]])"));
    EXPECT_THAT(mail.rwd, ElementsAre(ItemAmount{"60001", 2})) << "a list takes the place of what was there";
}

TEST_F(MailTest, PlaceholdersAreFilledButNeverInsideInsertedText) {
    setTable("server", R"([{"id": 20001, "tag": "s1", "name": "Springtime"}])");
    setTable("miningArea", R"([{"id": 440003, "name": "Deep Pit"}])");
    setTable("language",
             R"({"hours": "h ", "minutes": "m", "x": " ×", ";": ", ",
                 "raid": "who of area took miningType after time: loot. Beat who!"})");
    // The inserted texts hold keys themselves, "area" and "loot" in the sender's name and "time"
    // in Springtime, so filling one key after another over the whole text would spoil them. 3725
    // seconds show as 1h 2m with the last 5 dropped, and the empty key must match nothing.
    const EMailModel mail("100_1", json(R"({"c": {"raid": {
        "who": "Sir area of loot", "time": 3725, "miningType": 2, "loot": {"69001": 5, "60001": 2}, "": "x"}}})"));
    EXPECT_EQ(mail.declare,
              "Sir area of loot of Springtime took Deep Pit after 1h 2m: Goldx5;Fangx2. Beat Sir area of loot!")
        << "a list of rewards is written in the client's own punctuation, whatever the table gives it";
}

}
}
