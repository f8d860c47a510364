/*
 * Plays the summoner cards of the home screen, the skill browser, the mail and meal buttons and
 * the recruit offer, and compares the client's panels and models with the sandbox role. The
 * fixture creates a role for each test, and its helpers walk to a panel or leave it again.
 * Refusals are armed with failCommand, which spends itself on one matching command, so several
 * tests try the same action twice: first refused, then accepted.
 */
#include <algorithm>

#include "config/GameData.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/role/SummonerModel.h"
#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/RecruitOffer.h"
#include "tests/journeys/Journey.h"
#include "ui/screen/ActivePanel.h"

namespace veyra::testing {
namespace {

using sandbox::Role;
namespace section = sandbox::section;

// Sandbox times are in seconds. The tests add two hours to the start to reach noon, when the first
// meal button comes up.
constexpr double kHour = 3600;

class Summoners : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
    }

    // Reads the id from the sandbox role, so it tells what the server holds and not what the
    // client believes.
    std::string inUse() { return sandbox.role().get(section::Role, "role_us").toText(); }
    // Refused commands are counted too, since they were sent; an action that the client turns down
    // by itself adds nothing.
    long sent(Command command) const { return std::ranges::count(sandbox.commands(), command); }
    bool isCentred(std::string_view card) const { return std::abs(areaOf(card).center().x - kDesignCenter.x) < 1; }

    void tapAndWait(std::string_view name) {
        tap(name);
        wait(1.5);
        settle();
    }

    void openSkills() {
        goHome();
        tapAndWait("roleQuad");
        ASSERT_EQ(panel(), PanelRemark::ROLE_CHOOSE_PANEL);
    }

    // Leaving first puts the summoner shown to use. If the server refuses that, the browser stays
    // open, so a caller must check the panel afterwards.
    void leaveSkills() {
        tapAt({330, 300});
        wait(1.5);
        settle();
    }

    void reachOffer() {
        // The offer is written into the sandbox role before the client goes home and on to the
        // map, where the dialogue is met.
        sandbox.editRole([&](Role& role) { offerRecruit(role, 150006, sandbox.now()); });
        goHome();
        // As the reply to the win leaves it.
        DataLibrary::instance().roleRecruit.value().bDialogue = 1;
        walkToMap();
        waitFor("The cold keeps");
        settle();
        screenshot("ROLE_DIALOGUE_PANEL");
        // The speakers' names are plain text of size 30.
        const auto expectPlainName = [this](const std::string& name) {
            const auto* shown = shownText(name);
            // Leaves only the lambda when the name is not on screen, which keeps the lines below
            // from reading the style of a null text.
            ASSERT_TRUE(shown) << name;
            EXPECT_FALSE(shown->style().stroke) << name;
            EXPECT_EQ(shown->style().size, 30) << name;
        };
        expectPlainName(SummonerModel(GameConfig::instance().role.role_us).name);
        tap("dialogue");
        EXPECT_TRUE(shows("I will show you"));
        // The offered summoner's id comes from the client's own copy of the offer, so the name
        // follows the offer and is not fixed here.
        const auto offered = SummonerModel(DataLibrary::instance().roleRecruit.value().id).name;
        expectPlainName(offered);
        screenshot("ROLE_DIALOGUE_PANEL_answer");
        tap("dimmer");
        ASSERT_EQ(panel(), PanelRemark::ROLE_RECRUIT_PANEL);
        expectPlainName(Language::getTextFromId("role") + " " + offered);
    }
};

TEST_F(Summoners, ACardPutsItsSummonerToUseByTapOrSwipe) {
    sandbox.setTime(Sandbox::startTime() + 2 * kHour);
    sandbox.editRole([&](Role& role) {
        // With these three added, the swipe further down has cards to pass on its way to a lower
        // id.
        for (const int id : {250003, 250004, 250005}) role.addSummoner(id, sandbox.now());
    });
    goHome();
    tapAndWait("250003");
    EXPECT_EQ(inUse(), "250003");
    EXPECT_TRUE(has("summoner_maldren"));
    EXPECT_EQ(sent(VeyraRpcTypes::GI_Type_SellectSummoner), 1);
    screenshot("MAIN_PANEL_five");

    drag({320, 760}, {560, 760});
    wait(2);
    // The ids are compared as text, which gives the order of the numbers because all have six
    // digits. How many cards the swipe passes is left open; the card it stops at must be both in
    // use and centred.
    EXPECT_LT(inUse(), "250003");
    EXPECT_TRUE(isCentred(inUse()));
}

TEST_F(Summoners, ARefusedChangeReturnsToTheSummonerInUse) {
    goHome();
    wait(2);
    screenshot("MAIN_PANEL");
    // Refuses the first change only. The card in the middle must go back to 250001, and the second
    // tap on 250002 then goes through.
    sandbox.failCommand(VeyraRpcTypes::GI_Type_SellectSummoner, Fault::refuse());
    tapAndWait("250002");
    wait(1);
    EXPECT_TRUE(has("summoner_seryn"));
    EXPECT_TRUE(isCentred("250001"));
    EXPECT_EQ(sent(VeyraRpcTypes::GI_Type_SellectSummoner), 1);

    tapAndWait("250002");
    EXPECT_EQ(inUse(), "250002");
}

TEST_F(Summoners, WaitingMailIsCountedAndFetchedBeforeTheMailboxOpens) {
    goHome();
    EXPECT_TRUE(has("eMailBtnCount"));
    // The refusal is spent on the first tap, which must leave the home screen up; the second tap
    // fetches the mail and opens the box.
    sandbox.failCommand(VeyraRpcTypes::RR_Type_SetNewMail, Fault::refuse());
    tapAndWait("eMailBtn");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    tap("eMailBtn");
    EXPECT_EQ(panel(), PanelRemark::EMAIL_PANEL);
}

TEST_F(Summoners, TheHomeScreenPutsUpItsButtonsInTheirOrder) {
    // Five seconds past noon the meal button is due, and it belongs to the expected order, so the
    // test waits for it before it reads the screen.
    sandbox.setTime(Sandbox::startTime() + 2 * kHour + 5);
    goHome();
    waitFor("recStrengthBtn");
    const std::vector<std::string> order{"eMailBtn",   "firstPayBtn", "payBtn",       "noticeBtn",
                                         "timeActBtn", "checkInBtn",  "monthCardBtn", "recStrengthBtn",
                                         "beibao",     "renwu",       "fuwen"};
    std::vector<std::string> drawn;
    for (const auto& sighting : visible()) {
        const auto& name = sighting.object->name();
        // Keeps the first sighting of each listed name and passes over everything else. A button
        // that is absent makes the lists differ just as a wrong order does.
        if (std::ranges::count(order, name) && !std::ranges::count(drawn, name)) drawn.push_back(name);
    }
    EXPECT_EQ(drawn, order);
}

TEST_F(Summoners, AMealAppearsOnTheHourAndIsClaimedOnce) {
    // Thirty seconds before noon the button must still be absent; waitFor then lets the time run
    // until it appears.
    sandbox.setTime(Sandbox::startTime() + 2 * kHour - 30);
    goHome();
    EXPECT_FALSE(has("recStrengthBtn"));
    waitFor("recStrengthBtn");

    // Read just before the claim, so that the client's figure at the end can be checked as exactly
    // 60 more.
    const double stamina = sandbox.role().amount(itemId::Stamina);
    sandbox.setTime(Sandbox::startTime() + 2 * kHour + 5);
    tapAndWait("recStrengthBtn");
    screenshot("MAIN_PANEL_meal");
    // The gain is joined by the wide colon whatever the language table gives it.
    EXPECT_TRUE(shows("Stamina：60"));
    EXPECT_TRUE(shows("18:00 to 20:00"));
    EXPECT_FALSE(has("recStrengthBtn"));
    EXPECT_EQ(GameConfig::instance().role.power.ct, stamina + 60);
}

TEST_F(Summoners, ASkillRisesUntilTheLevelOrThePointsRunOut) {
    setLevel(2);
    // Charges everything above 25, so 25 points are left whatever the role began with: of 100, for
    // example, 75 would go. That pays for the two rises below and not for a third.
    sandbox.editRole([](Role& role) { role.charge(itemId::SkillPoints, role.amount(itemId::SkillPoints) - 25); });
    openSkills();
    EXPECT_TRUE(shows("Frost Shard"));
    screenshot("ROLE_CHOOSE_PANEL");
    // The summoner's name is plain text of size 28 in the colour of its own hero's rarity.
    const auto& role = GameConfig::instance().role;
    const SummonerModel summoner(role.role_us);
    const auto* name = shownText(summoner.name);
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->style().stroke);
    EXPECT_EQ(name->style().size, 28);
    const auto ownHero = DataHelper::getOwnHero(summoner);
    // Stops here if the hero is not found, because the next line reads its rarity through the
    // pointer.
    ASSERT_TRUE(ownHero);
    EXPECT_EQ(name->color(), ownHero->rareData.color);

    tap("skill1");
    tap("shenji");
    EXPECT_TRUE(shows("Lv.2"));
    // Once the rise has played.
    wait(2);
    screenshot("ROLE_CHOOSE_PANEL_raised");
    // The list holds one level per skill counted from zero, so raising skill1 changes the middle
    // entry from 1 to 2.
    EXPECT_EQ(sandbox.role().get(section::Role, "summoner")["250001"]["sk"], Value::array({1, 2, 1}));
    // The skill now stands at the role's own level 2, so this tap must be turned down although
    // points are left.
    tap("shenji");
    EXPECT_TRUE(shows("above your own level"));
    wait(1);

    tap("skill2");
    tapAndWait("shenji");
    // By now skill2 is at level 2 as well, so both limits are reached, and the message about the
    // points is the one shown.
    tap("shenji");
    EXPECT_TRUE(shows("Not enough skill points"));
    // Four taps on the button, but only two requests: the two that met a limit never left the
    // client.
    EXPECT_EQ(sent(VeyraRpcTypes::GI_Type_SummonerSkillUp), 2);
}

TEST_F(Summoners, LeavingTheBrowserPutsTheSummonerShownToUseAndBearsARefusal) {
    openSkills();
    // The role begins with 250001, Seryn, in use. Nothing lies to the left of her, so the arrow
    // keeps her name on screen, and the swipe to the left then brings Korrag, who is 250002.
    tapAndWait("roleChoose_left");
    EXPECT_TRUE(shows("Seryn"));
    drag({380, 300}, {280, 300});
    wait(1);
    EXPECT_TRUE(shows("Korrag"));

    // Spoils the first attempt to leave. The browser must stay with Korrag's skill shown, and the
    // second attempt puts 250002 to use and returns home.
    sandbox.failCommand(VeyraRpcTypes::GI_Type_SellectSummoner, Fault::refuse());
    leaveSkills();
    EXPECT_EQ(panel(), PanelRemark::ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(shows("Forked Lightning"));

    leaveSkills();
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    EXPECT_EQ(inUse(), "250002");
    EXPECT_TRUE(has("battleBtn"));
}

TEST_F(Summoners, TheBrowserShowsTheLastRecordOfTheSummonerInUse) {
    goHome();
    auto& summoners = GameConfig::instance().role.summonerList;
    // A second record with the same id is added to the client's list only. The browser has to pick
    // the later one, which the changed name makes visible.
    const auto twin = make<SummonerModel>(inUse());
    twin->name = "Twin";
    summoners.push_back(twin);
    tapAndWait("roleQuad");
    ASSERT_EQ(panel(), PanelRemark::ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(shows("Twin"));
}

TEST_F(Summoners, TheSelectionOutlastsAnEarlyRoleEventAndTheGuidesUnlocking) {
    setLevel(2);
    goHome();
    tapAt(areaOf("roleQuad").center());
    waitFor("skillPoints");
    // Sent as soon as the skill points show, before the browser has had its full time to open; the
    // lock must still be there afterwards.
    QMGame::gameStage().curWorld()->excuteDataEvent({std::string(DataEvent::On_Role_Change)});
    wait(1.5);
    EXPECT_TRUE(has("btn_lock"));

    NewBeeRebuild::instance().onPlay = true;
    // The guide hears of the unlocking first; the skill buttons are drawn again after it.
    std::optional<bool> lockedWhenHeard;
    Lifetime listening;
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, listening, [&] {
        // Notes only the first hearing. The value stays empty if the guide hears nothing, and the
        // comparison with true then fails as well.
        if (!lockedWhenHeard) lockedWhenHeard = has("btn_lock");
    });
    tap("skill2");
    // Ends the listening and resets the guide's flag before the checks, so the skill raised below
    // runs without either.
    listening.cancelCallbacks();
    NewBeeRebuild::instance().onPlay = false;
    EXPECT_EQ(lockedWhenHeard, true);
    EXPECT_FALSE(has("btn_lock"));
    tap("shenji");
    // The button raises whichever skill is selected, so index 2 in the request proves that skill2
    // stayed selected when the buttons were drawn again.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::GI_Type_SummonerSkillUp)["skillIdx"], 2);
    EXPECT_TRUE(shows("Lv.2"));
}

TEST_F(Summoners, AnOfferStaysOpenUntilARecruitSucceeds) {
    // A failed ASSERT inside reachOffer returns only from that helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(reachOffer());
    screenshot("ROLE_RECRUIT_PANEL");
    const auto drawn = visible();
    // Gives the place of a name in the drawing order, where a later place lies on top. A name that
    // is not drawn gives the length of the list.
    const auto at = [&](std::string_view name) {
        return std::ranges::find_if(drawn, [name](const Sighting& seen) { return seen.object->name() == name; }) -
               drawn.begin();
    };
    EXPECT_LT(at("zhaomu"), at("recruitCloseBg")) << "the close plate and button lie over the offer";
    EXPECT_LT(at("recruitCloseBg"), at("recruitClose"));
    EXPECT_TRUE(shows(Language::getTextFromId("recruitNeed") + "        200"))
        << "the price is one line, its icon over the eight blanks between the label and the count";
    EXPECT_TRUE(has("smallIcon_69002"));
    EXPECT_TRUE(shows(Language::getTextFromId("recruitPresent") + "20" +
                      GameData::getItemConfig(itemId::SkillPoints)["name"].toText()))
        << "the gift's count runs straight into the item's name";
    // The refused recruit must leave the offer open; the same button succeeds at the end, once
    // this fault is spent.
    sandbox.failCommand(VeyraRpcTypes::GI_Type_RoleRecruit, Fault::refuse());
    tapAndWait("zhaomu");
    EXPECT_EQ(panel(), PanelRemark::ROLE_RECRUIT_PANEL);

    tap("recruitClose");
    EXPECT_EQ(panel(), "");
    // A skill whose row names no icon asks for the picture of the empty icon, which shows the missing picture's blank.
    const auto table = GameData::tableOf(Value("100021"));
    auto rows = Value::array();
    auto saved = Value::array();
    for (Value row : GameData::getItems(table)) {
        // The row is kept before its icon is emptied, so that the whole table can be loaded back.
        saved.push(row);
        if (row["id"].toText() == "100021") row.set("icon", "");
        rows.push(std::move(row));
    }
    GameData::loadTable(table, rows);
    tap("recruitCountdown");
    // Restored right after the panel has been built from the changed rows, so the openings that
    // follow use the usual table.
    GameData::loadTable(table, saved);
    EXPECT_THAT(missing, ::testing::Contains(R"(missing picture "fightUi_operate_sk__1")"));
    missing.clear();
    tap("recruitClose");
    tap("recruitCountdown");
    // Taken after the refused attempt and before the one that succeeds, so the difference is the
    // price of 200 alone.
    const double diamonds = sandbox.role().amount(itemId::Diamonds);
    tap("zhaomu");
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(has("recruitCountdown"));
    EXPECT_EQ(GameConfig::instance().role.summonerList.back()->id, "250003");
    EXPECT_EQ(GameConfig::instance().role.credit.ct, diamonds - 200);
    EXPECT_FALSE(DataLibrary::instance().roleRecruit);
}

}
}
