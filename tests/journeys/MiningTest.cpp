#include <algorithm>

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/mining/MiningAreaData.h"
#include "protocol/RecordKey.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/MiningFormRequest.h"
#include "screens/formation/FormPanel.h"
#include "screens/formation/FormSprite.h"
#include "screens/mining/MiningAreaPanel.h"
#include "screens/mining/MiningDefenseFormSprite.h"
#include "screens/mining/MiningFightWithPlayerPannel.h"
#include "screens/mining/MiningFormChooserViews.h"
#include "screens/mining/MiningFormKinds.h"
#include "screens/mining/MiningGarrisonPanel.h"
#include "screens/mining/MiningTempFormPanel.h"
#include "screens/mining/MiningTempFormSprite.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenWalk.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGameStage.h"
#include "ui/screen/Navigation.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

constexpr int kStageThatOpensTheTown = 150003;

class Mines : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        // A search finds the mine's guards, and no rival comes for a held mine, unless a test says otherwise.
        sandbox.editRule("mining", {{"rivalChance", 0}, {"raidChance", 0}});
        createRole();
        clearStagesUpTo(kStageThatOpensTheTown);
        setLevel(13);
    }

    void hold(std::string_view mineId, std::string_view summoner, double heldFor) {
        const double since = sandbox.now() - heldFor;
        sandbox.editRole([=](Role& role) {
            role.edit(section::Private, "mines")
                .set(mineId, Value{{"type", 4}, {"sid", summoner}, {"holdTime", since}});
        });
    }

    void openMines() {
        goToPortal();
        tap("MapNavigation_activity");
        ASSERT_EQ(world(), WorldName::City);
        tap("city_mine");
        ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    }

    int mineType(std::string_view mineId) {
        return sandbox.role().get(section::Private, "mines")[mineId]["type"].toInt();
    }
    Value mineOf(std::string_view mineId) { return sandbox.role().get(section::Private, "mines")[mineId]; }

    /// Stores a summoner's mining formation on the server, as a garrison would have left it.
    void storeDefence(std::string_view summoner, const std::vector<std::string_view>& heroIds) {
        sandbox.editRole([=](Role& role) {
            auto seats = Value::array({role.heroOf(role.content().row(Value(summoner))["hero"])});
            for (const auto id : heroIds) seats.push(role.heroOf(Value(id)));
            while (seats.size() < 5) seats.push("");
            role.edit(section::Form, "oreForm").set(summoner, seats);
        });
    }
    std::string heroOf(std::string_view heroId) {
        std::string id;
        sandbox.editRole([&](Role& role) { id = role.heroOf(Value(heroId)); });
        return id;
    }
    std::string pieceOf(std::string_view pieceId) {
        std::string id;
        const auto pieces = sandbox.role().get(section::ExcEquip, "soulWepons")[pieceId];
        for (const auto& [serial, record] : pieces.members()) {
            id = std::string(pieceId) + "_" + serial;
        }
        return id;
    }

    /// Taps a free mine, waits out its doors and the search.
    void search(int cell) {
        tapAt(areaOf("mineCell", cell).center());
        wait(3.5);
        settle();
    }

    void weakGuards() { sandbox.editRow("enemyForm", 160023, {{"lv", 1}, {"enemy", Value::array({170001})}}); }
    void winGarrisonFight() {
        weakGuards();
        search(0);
        ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
        tap("btn_form_battle");
        waitFor("Tap to continue", 300);
        // The board takes a tap once it has been seen.
        wait(1);
        tap("resultCover");
        ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    }
};

TEST_F(Mines, AFreeMineOpensItsDoorsAndIsSearchedForTheAttack) {
    openMines();
    screenshot(PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(shows("16 Lv to open"));
    EXPECT_TRUE(shows("Summoners free to defend:  2 / 2"));
    EXPECT_EQ(find("miningExplore").size(), 2u);
    // The title, the count of free summoners and the cells' lines are plain text.
    for (const auto* words : {"Explore the Mines", "Summoners free to defend:  2 / 2", "16 Lv to open", "Vigour: 5"}) {
        EXPECT_FALSE(outlined(words)) << words;
    }
    // The grid of two rows stands in the middle of the screen.
    const auto first = areaOf("mineCell", 0);
    const auto last = areaOf("mineCell", 2);
    EXPECT_NEAR((first.y + last.y + last.height) / 2, kDesignCenter.y, 1);
    // No record of fights is kept: the button keeps its one look, and a tap on it says so.
    EXPECT_FALSE(looksUnavailable("record"));
    tap("record");
    EXPECT_TRUE(shows("The mines keep no fight records yet"));
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    wait(3);
    EXPECT_FALSE(shows("The mines keep no fight records yet"));

    // The doors take a second and the search two more, while no touch is taken.
    tapAt(areaOf("mineCell", 0).center());
    wait(1.5);
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::BR_Type_Pvp_Mining_Search)));
    tapAt(areaOf("btn_hero_back").center());
    frames(2);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    wait(2);
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_Search), Value({{"oreId", "440001"}}));
    EXPECT_EQ(mineType("440001"), 2);
    EXPECT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // The attack is told only its mode: the mine it fights is the one tapped.
    const auto request = PanelDispatcher::getPanelParameters<MiningFormRequest>(PanelRemark::MINING_TEMP_FORM_PANEL);
    EXPECT_EQ(request.spriteType, MiningFormRequest::SpriteType::Sprite_Type_Attack);
    EXPECT_EQ(request.oreId, "");
    // The dim backdrop is the way out, with no hint of the panel's own over it.
    EXPECT_FALSE(has("formBackHint"));
}

TEST_F(Mines, TheMinesPicturesAreLoadedOnlyForTheMinesScreens) {
    goToPortal();
    EXPECT_FALSE(QMGame::assetManager().hasAtlas("mining"));
    tap("MapNavigation_activity");
    tap("city_mine");
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(QMGame::assetManager().hasAtlas("mining"));
    // The building brought them in, so the list had nothing to load before it was built.
    EXPECT_FALSE(QMGame::gameStage().curWorld()->currentPanel()->checkDelayResource());
    // They stay while the mines are the latest screen, and go once another opens.
    tap("btn_hero_back");
    EXPECT_EQ(world(), WorldName::City);
    tap("btn_pve_bag");
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
    EXPECT_FALSE(QMGame::assetManager().hasAtlas("mining"));
}

TEST_F(Mines, TheMineScreensAfterTheListAreBuiltAtOnceFromThePicturesItBroughtIn) {
    hold("440001", "250001", 60);
    openMines();
    const auto mine = StaticLibrary::instance().MiningAreaPanel_ChangeData.front();
    EXPECT_FALSE(make<MiningGarrisonPanel>(mine)->inDelay());
    EXPECT_FALSE(make<MiningFightWithPlayerPannel>(mine)->inDelay());
    EXPECT_FALSE(make<MiningFightWithAIPanel>(mine)->inDelay());
    EXPECT_FALSE(make<MiningAreaPanel>()->inDelay());
    tap("mineCell", 0);
    EXPECT_EQ(panel(), PanelRemark::MINING_GARRISION_PANEL);
    EXPECT_TRUE(has("miningLine_1"));
    // Once the pictures have been given back, a mine screen brings them in again before it is built.
    tap("btn_hero_back");
    tap("btn_hero_back");
    tap("btn_pve_bag");
    ASSERT_FALSE(QMGame::assetManager().hasAtlas("mining"));
    EXPECT_TRUE(make<MiningGarrisonPanel>(mine)->inDelay());
}

TEST_F(Mines, ALockedMineIgnoresTaps) {
    openMines();
    tap("mineCell", 2);
    wait(4);
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::BR_Type_Pvp_Mining_Search)));
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
}

TEST_F(Mines, AHeldMineShowsWhatItHasGainedAndLeadsToItsGarrison) {
    // Ten an hour, taken almost an hour ago (the login takes a few seconds): 59 whole minutes.
    sandbox.editRow("miningArea", 440002,
                    {{"output", Value::array({Value::array({60, 69001, 10}), Value::array({60, 69001, 10})})}});
    hold("440002", "250002", 3570);
    openMines();
    screenshot("MINING_AREA_PANEL_held");
    EXPECT_TRUE(shows("Summoners free to defend:  1 / 2"));
    EXPECT_TRUE(shows(" Gained      9"));
    EXPECT_FALSE(outlined(" Gained      9"));
    EXPECT_TRUE(has("miningDi_1") && has("250002"));

    tap("mineCell", 1);
    EXPECT_EQ(panel(), PanelRemark::MINING_GARRISION_PANEL);
    EXPECT_EQ(StaticLibrary::instance().MiningAreaPanel_CurMad->miningId, "440002");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::BR_Type_Pvp_Mining_Search)));
    screenshot(PanelRemark::MINING_GARRISION_PANEL);
    // Its fields are part of the background, which is all that stands behind its lines and defenders.
    EXPECT_TRUE(has("img_miningBg"));
    EXPECT_FALSE(has("miningHeldBox") || has("miningSquadBox"));
    // The player's own level, whatever the summoner's; the yield of an hour.
    EXPECT_TRUE(shows("Korrag LV13"));
    EXPECT_TRUE(shows("Held for less than an hour"));
    // Its title, lines, labels and button captions are plain text.
    for (const auto* words : {"Explore the Mines", "Korrag LV13", "Held for less than an hour", "Yield", "Defenders",
                              "Re-form", "Give up"}) {
        EXPECT_FALSE(outlined(words)) << words;
    }
    EXPECT_TRUE(has("smallIcon_69001"));
    EXPECT_FALSE(has("tf_hasDead"));

    // Coming back shows the mines as they were, without asking again.
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_EQ(std::ranges::count(sandbox.commands(), VeyraRpcTypes::BR_Type_Pvp_Mining_Init), 1);
}

TEST_F(Mines, GivingAMineUpAsksFirstAndFreesIt) {
    hold("440001", "250001", 60);
    openMines();
    tap("mineCell", 0);
    tap("miningGiveUp");
    EXPECT_TRUE(shows("Give this mine up?"));
    tapText("Cancel");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp)));
    EXPECT_EQ(mineType("440001"), 4);

    tap("miningGiveUp");
    tapText("OK");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp), Value({{"oreId", "440001"}}));
    EXPECT_EQ(mineType("440001"), 0);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(shows("Summoners free to defend:  2 / 2"));
    EXPECT_EQ(find("miningExplore").size(), 2u);
    // The grid of two rows stands in the middle of the screen.
    const auto first = areaOf("mineCell", 0);
    const auto last = areaOf("mineCell", 2);
    EXPECT_NEAR((first.y + last.y + last.height) / 2, kDesignCenter.y, 1);
    // The record button keeps its one look.
    EXPECT_FALSE(looksUnavailable("record"));
}

TEST_F(Mines, NoSearchWhenEverySummonerDefendsAMine) {
    hold("440001", "250001", 60);
    hold("440002", "250002", 60);
    setLevel(16);
    openMines();
    tap("mineCell", 2);
    EXPECT_TRUE(shows("Every summoner already defends a mine"));
    wait(4);
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::BR_Type_Pvp_Mining_Search)));
}

TEST_F(Mines, AWonAttackGarrisonsTheMine) {
    // A single weak guard, so that the summoner's own hero wins alone.
    sandbox.editRow("enemyForm", 160023, {{"lv", 1}, {"enemy", Value::array({170001})}});
    openMines();
    tapAt(areaOf("mineCell", 0).center());
    wait(3.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    screenshot(PanelRemark::MINING_TEMP_FORM_PANEL);
    tap("btn_form_battle");
    const auto attack = sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart);
    EXPECT_EQ(attack["oreId"], "440001");
    EXPECT_EQ(attack["pid"], "151001");
    // Seats never filled go as null.
    EXPECT_EQ(attack["hero"].size(), 5u);
    EXPECT_TRUE(attack["hero"][4].isNull());
    EXPECT_EQ(world(), WorldName::Fight);

    waitFor("Tap to continue", 300);
    EXPECT_TRUE(sandbox.lastParam(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND)["win"].truthy());
    // The board takes a tap once it has been seen.
    wait(1);
    tap("resultCover");
    ASSERT_EQ(world(), WorldName::City);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    screenshot("MINING_TEMP_FORM_PANEL_garrison");
    tap("click_to_defense");
    const auto garrison = sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense);
    EXPECT_EQ(garrison["oreId"], "440001");
    EXPECT_EQ(garrison["sid"][0], attack["sid"]);
    EXPECT_TRUE(garrison["form"][0][4].isNull());
    EXPECT_EQ(mineType("440001"), 4);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_TRUE(shows("Summoners free to defend:  1 / 2"));
    EXPECT_TRUE(has("miningDi_0"));
}

TEST_F(Mines, AnAttackOpensOnTheFirstSummonerWhoeverLeadsAndMarksNoneAsDefending) {
    hold("440002", "250002", 60);
    sandbox.editRole([](Role& role) { role.edit(section::Role, "role_us") = "250002"; });
    openMines();
    const auto& summoners = GameConfig::instance().role.summonerList;
    ASSERT_EQ(summoners.size(), 2u);
    ASSERT_EQ(summoners.front()->id, "250001");
    ASSERT_EQ(GameConfig::instance().role.role_us, "250002");
    // As a garrison shown before leaves them.
    for (const auto& summoner : summoners) summoner->minShowType = "defense";

    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    EXPECT_FALSE(has("tf_hasDefense"));
    tap("btn_form_battle");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart)["sid"], "250001");
}

TEST_F(Mines, LeavingAnAttackFreesWhatItsListPlacedAndTheOwnHeroesStayMarked) {
    openMines();
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    tap("choose_40006");
    tap("choose_40007");
    EXPECT_EQ(find("tf_hasOnForm").size(), 2u);
    // A tap that misses the list by a little lands on its frame, and keeps the panel and what it holds.
    const auto frame = areaOf("img_fightBox");
    tapAt({frame.center().x, frame.y + 4});
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    EXPECT_EQ(find("tf_hasOnForm").size(), 2u);
    tapAt({600, 340});
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    for (const auto& hero : DataHelper::getHeroList()) {
        EXPECT_EQ(hero->minAtkForm, hero->isSumHero) << hero->globalId;
    }
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    EXPECT_FALSE(has("tf_hasOnForm")) << "a new attack starts with every hero free";
}

TEST_F(Mines, AFallenHeroWearsTheDeadMarkInTheAttackAndTakesNoSeat) {
    openMines();
    // Nothing in the game fells a hero for good yet; a hero marked so stands in for one.
    for (const auto& hero : DataHelper::getHeroList()) hero->minDead = hero->hid == "40006";
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    EXPECT_EQ(find("tf_hasDead").size(), 1u);
    EXPECT_FALSE(has("tf_hasOnForm"));
    tap("choose_40006");
    EXPECT_FALSE(has("tf_hasOnForm")) << "no seat taken";
    tap("choose_40007");
    EXPECT_EQ(find("tf_hasOnForm").size(), 1u);
    for (const auto& hero : DataHelper::getHeroList()) hero->minDead = false;
}

TEST_F(Mines, AFormationWithoutAMineShowsItsFrameAndHeroesButNoSummonerSeatOrButton) {
    openMines();
    for (const auto mode : {MiningTempFormPanel::Sprite_Type_Attack, MiningTempFormPanel::Sprite_Type_Defense}) {
        StaticLibrary::instance().MiningAreaPanel_CurMad = nullptr;
        openPanelWith(PanelRemark::MINING_TEMP_FORM_PANEL, MiningFormRequest{.spriteType = mode});
        settle();
        ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
        if (mode == MiningTempFormPanel::Sprite_Type_Attack) screenshot("MINING_TEMP_FORM_PANEL_noMine");
        EXPECT_TRUE(has("img_fightBox"));
        EXPECT_TRUE(has("choose_40006"));
        EXPECT_FALSE(has("choose_580002")) << "no summoner, so none of its pieces";
        EXPECT_FALSE(has("250001") || has("250002")) << "no carousel";
        EXPECT_FALSE(has("btn_form_battle") || has("click_to_defense"));
        sandbox.forgetRequests();
        tap("choose_40006");
        EXPECT_FALSE(has("tf_hasOnForm")) << "no seat takes it";
        EXPECT_TRUE(sandbox.commands().empty());
        // Off the attack by its backdrop, back at the list.
        tapAt({600, 340});
        settle();
    }
}

TEST_F(Mines, TheMiningEditorsPlaceWhatTheyAreGivenAndLeaveTheMarksToTheCells) {
    openMines();
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    FormSprite* editor = nullptr;
    forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
        if (auto* found = dynamic_cast<FormSprite*>(&object)) editor = found;
    });
    ASSERT_NE(editor, nullptr);
    const auto hero = DataHelper::getHeroById(heroOf("40006"));
    ASSERT_TRUE(hero);
    // Marked elsewhere, as its cell would show it: the editor still seats it when it is handed over.
    hero->minAtkForm = true;
    EXPECT_TRUE(editor->onSellectHero(hero));
    EXPECT_FALSE(editor->onSellectHero(hero)) << "a hero takes one seat";
}

TEST_F(Mines, TheAttackTheGarrisonAndTheReformListTheirOwnKindsOfCells) {
    // The kind of cell of the list on show, or nothing.
    const auto cellsAre = [](const char* kind) {
        FormPanel* shown = nullptr;
        forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
            if (auto* found = dynamic_cast<FormPanel*>(&object)) shown = found;
        });
        if (!shown || !shown->heroScroll()) return false;
        const auto rows = shown->heroScroll()->chooser().rows();
        return !rows.empty() && std::ranges::all_of(rows, [&](const auto& row) {
            return std::string_view(kind) == "attack"
                       ? std::dynamic_pointer_cast<MiningFormChooserView>(row) != nullptr
                       : std::dynamic_pointer_cast<MiningDefenseFormChooserView>(row) != nullptr;
        });
    };
    hold("440002", "250002", 60);
    openMines();
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    EXPECT_TRUE(cellsAre("attack"));
    openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
    settle();
    openPanelWith(PanelRemark::MINING_TEMP_FORM_PANEL,
                  MiningFormRequest{.spriteType = MiningTempFormPanel::Sprite_Type_Defense});
    settle();
    EXPECT_TRUE(cellsAre("garrison"));
    openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
    settle();
    tap("mineCell", 1);
    tap("miningChange");
    ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
    EXPECT_TRUE(cellsAre("garrison"));
}

TEST_F(Mines, TheEditorKeepsItsChoosableSummonersApartFromTheReadOnlyOnes) {
    const auto editorSummoners = [] {
        MiningTempFormSprite* editor = nullptr;
        forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
            if (auto* found = dynamic_cast<MiningTempFormSprite*>(&object)) editor = found;
        });
        std::vector<std::vector<std::string>> ids(2);
        if (!editor) return ids;
        for (const auto& summoner : editor->liveS()) ids[0].push_back(summoner->id);
        for (const auto& summoner : editor->deadS()) ids[1].push_back(summoner->id);
        return ids;
    };
    using Ids = std::vector<std::vector<std::string>>;
    hold("440002", "250002", 60);
    openMines();
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // An attack may be led by a summoner that defends a mine.
    EXPECT_EQ(editorSummoners(), (Ids{{"250001", "250002"}, {}}));
    openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
    settle();
    openPanelWith(PanelRemark::MINING_TEMP_FORM_PANEL,
                  MiningFormRequest{.spriteType = MiningTempFormPanel::Sprite_Type_Defense});
    settle();
    EXPECT_EQ(editorSummoners(), (Ids{{"250001"}, {"250002"}}));
}

TEST_F(Mines, AFormationsFirstSeatTakesTheFirstCopyOfTheSummonersOwnHeroInThePlayersOrder) {
    // A server that keeps two copies of one hero.
    sandbox.editRole([](Role& role) {
        auto& copies = role.edit(section::Hero, RecordKey::Heroes).edit("40001");
        const auto first = copies.members().front();
        copies.set(first.key + "9", first.value);
    });
    openMines();
    std::vector<Ref<HeroModel>> copies;
    for (const auto& hero : DataLibrary::instance().heroList()) {
        if (hero->hid == "40001") copies.push_back(hero);
    }
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& kind : {miningForm::attack(), miningForm::garrison()}) {
        const auto seats = kind->savedHeroes("250001");
        ASSERT_EQ(seats.size(), 5u);
        EXPECT_EQ(seats[0]->hero, copies.front());
    }
    missing.clear();
}

TEST_F(Mines, AGarrisonOfASummonerWithoutItsOwnHeroLeavesTheFirstSeatEmpty) {
    // The summoner's own hero is one that the player doesn't have.
    sandbox.editRow("role", 250001, {{"hero", 49999}});
    storeDefence("250001", {"40006", "40007"});
    openMines();
    auto& shared = StaticLibrary::instance();
    shared.MiningAreaPanel_CurMad = shared.MiningAreaPanel_ChangeData.at(0);
    openPanelWith(PanelRemark::MINING_TEMP_FORM_PANEL,
                  MiningFormRequest{"440001", MiningFormRequest::SpriteType::Sprite_Type_Defense});
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    tap("click_to_defense");
    const auto seats = sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense)["form"][0];
    ASSERT_EQ(seats.size(), 5u);
    EXPECT_TRUE(seats[0].isNull());
    EXPECT_EQ(seats[1], heroOf("40006"));
    EXPECT_EQ(seats[2], heroOf("40007"));
    // The missing hero is noted, and nothing else is.
    EXPECT_THAT(missing, ::testing::Each(::testing::HasSubstr("own hero")));
    missing.clear();
}

TEST_F(Mines, AReformedSummonerWithoutAStoredFormationStartsFromItsOwnHeroOrShowsNoSeats) {
    // The first summoner's own hero is one that the player doesn't have, and neither summoner has a stored formation.
    sandbox.editRow("role", 250001, {{"hero", 49999}});
    sandbox.editRole([](Role& role) {
        auto& stored = role.edit(section::Form, "oreForm");
        for (const auto summoner : {"250001", "250002"}) stored.erase(summoner);
    });
    openMines();
    ASSERT_TRUE(DataLibrary::instance().formations.minForm.getFormById("250001").empty());
    EXPECT_TRUE(miningForm::reform("250001")->savedHeroes("250001").empty());
    const auto seats = miningForm::reform("250002")->savedHeroes("250002");
    ASSERT_EQ(seats.size(), 5u);
    EXPECT_TRUE(seats[0]->hero);
    EXPECT_TRUE(std::ranges::all_of(seats.begin() + 1, seats.end(), [](const auto& seat) { return !seat->hero; }));
    missing.clear();

    // Moved to the seatless summoner, the re-form still commits and returns to the mines.
    hold("440002", "250002", 60);
    storeDefence("250002", {"40008"});
    tap("btn_hero_back");
    tap("city_mine");
    tap("mineCell", 1);
    tap("miningChange");
    ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
    tap("250001");
    wait(0.7);
    EXPECT_FALSE(has("heroSeat_onForm"));
    tap("click_to_defense");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense)["sid"][0], "250001");
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    missing.clear();
}

TEST_F(Mines, AHeldMinesDefenceIsReformedAndCommittedWithTheOthers) {
    hold("440001", "250001", 60);
    hold("440002", "250002", 60);
    storeDefence("250002", {"40008"});
    const auto newcomer = heroOf("40009");
    openMines();
    tap("mineCell", 1);
    tap("miningChange");
    ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
    screenshot(PanelRemark::MINING_DEFENSE_FORM_PANEL);
    EXPECT_FALSE(has("formBackHint"));
    // The other mine's summoner follows read-only, so the carousel shows the defender first.
    EXPECT_EQ(find("tf_hasOnForm").size(), 1u);
    tap("choose_40009");
    // The stored formation is the one edited, before the server has heard of it.
    const auto stored = DataLibrary::instance().formations.minForm.getFormById("250002");
    EXPECT_EQ(std::ranges::count(stored, newcomer, &FormModel::hid), 1);
    tap("click_to_defense");

    const auto garrison = sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense);
    EXPECT_EQ(garrison["oreId"], "440002");
    EXPECT_EQ(garrison["sid"][0], "250002");
    EXPECT_EQ(garrison["sid"].size(), 2u);
    EXPECT_EQ(std::ranges::count(garrison["form"][0].items(), Value(newcomer)), 1);
    EXPECT_EQ(garrison["form"][0].size(), 5u);
    // Here empty seats go as the empty text.
    EXPECT_EQ(std::ranges::count(garrison["form"][0].items(), Value("")), 2);
    EXPECT_EQ(sandbox.role().get(section::Form, "oreForm")["250002"].size(), 5u);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
}

TEST_F(Mines, TheReformEditorsRestoreWritesItsSeatsBackAndMarksTheDefendersAgain) {
    hold("440002", "250002", 60);
    storeDefence("250002", {"40008"});
    const auto newcomer = heroOf("40009");
    openMines();
    tap("mineCell", 1);
    tap("miningChange");
    ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
    tap("choose_40009");
    MiningDefenseFormSprite* editor = nullptr;
    forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
        if (auto* found = dynamic_cast<MiningDefenseFormSprite*>(&object)) editor = found;
    });
    ASSERT_NE(editor, nullptr);
    const auto hero = DataHelper::getHeroById(newcomer);
    ASSERT_TRUE(hero);
    // Placed here, the newcomer stands on a mining formation; restored, it defends the mine that is open.
    EXPECT_TRUE(hero->minDefForm);
    EXPECT_FALSE(hero->minDef);
    // The editor's copies follow the edit at once, as records of their own.
    const auto& copies = editor->copyForm();
    const auto copied = std::ranges::find(copies, std::string("250002"), [](const auto& entry) { return entry.first; });
    ASSERT_NE(copied, copies.end());
    EXPECT_TRUE(std::ranges::any_of(copied->second, [&](const auto& seat) { return seat->hid == newcomer; }));
    const auto& live = DataLibrary::instance().formations.minForm.getFormById("250002");
    ASSERT_FALSE(live.empty());
    EXPECT_NE(copied->second.front(), live.front());

    editor->restore();
    const auto& stored = DataLibrary::instance().formations.minForm.getFormById("250002");
    const auto& shown = editor->memory().formChange();
    const auto edited = std::ranges::find(shown, std::string("250002"), [](const auto& entry) { return entry.first; });
    ASSERT_NE(edited, shown.end());
    ASSERT_EQ(stored.size(), edited->second.size());
    for (std::size_t seat = 0; seat < stored.size(); ++seat) {
        EXPECT_EQ(stored[seat]->hid, edited->second[seat]->hid);
        EXPECT_NE(stored[seat], edited->second[seat]);
    }
    EXPECT_TRUE(hero->minDef);
    EXPECT_FALSE(hero->minDefForm);
}

TEST_F(Mines, OnlyTheAttackAndGarrisonEditorsTellTheirPanelThatTheCarouselStartsToMove) {
    struct Case {
        std::string_view editor;
        bool reform;
        std::string_view otherSummoner;
        bool tellsStart;
    };
    for (const auto& c : {Case{"attack", false, "250002", true}, Case{"re-form", true, "250001", false}}) {
        SCOPED_TRACE(c.editor);
        if (c.reform) hold("440002", "250002", 60);
        openMines();
        if (c.reform) {
            tap("mineCell", 1);
            tap("miningChange");
            ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
        } else {
            search(0);
            ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
        }
        FormSprite* editor = nullptr;
        forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
            if (auto* found = dynamic_cast<FormSprite*>(&object)) editor = found;
        });
        ASSERT_NE(editor, nullptr);
        int starts = 0;
        int ends = 0;
        const Lifetime listener;
        editor->addEventListener(FormSprite::MOVE_EVENT_START, listener, [&] { ++starts; });
        editor->addEventListener(FormSprite::MOVE_EVENT_END, listener, [&] { ++ends; });
        tap(c.otherSummoner);
        wait(1);
        EXPECT_EQ(starts > 0, c.tellsStart);
        EXPECT_GT(ends, 0);
        stop();
    }
}

TEST_F(Mines, AGuardedMineShowsItsBossAndCanBeSearchedAgain) {
    openMines();
    tapAt(areaOf("mineCell", 0).center());
    wait(3.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // Leaving the attack goes back to the list, which shows the mine as searched.
    tapAt({600, 340});
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_EQ(std::ranges::count(sandbox.commands(), VeyraRpcTypes::BR_Type_Pvp_Mining_Init), 2);

    // An earlier attack felled the guard of the first seat.
    sandbox.editRole([](Role& role) {
        role.edit(section::Private, "mines").edit("440001").set("defState", {{"hp", Value::array({0, -1, 50})}});
    });
    // Only a search from the opponent's panel routes the list there; stand in for the first one.
    StaticLibrary::instance().MiningAreaPanel_NeedRoute = true;
    StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
    tap("btn_hero_back");
    tap("city_mine");
    ASSERT_EQ(panel(), PanelRemark::MINING_FIGHTWITHAI_PANEL);
    screenshot(PanelRemark::MINING_FIGHTWITHAI_PANEL);
    EXPECT_TRUE(shows("Copper Seam") && shows("Line-up"));
    EXPECT_FALSE(outlined("Copper Seam"));
    EXPECT_FALSE(StaticLibrary::instance().MiningAreaPanel_NeedRoute);
    EXPECT_EQ(find("tf_hasDead").size(), 1u);

    sandbox.forgetRequests();
    tap("miningrefresh");
    EXPECT_THAT(sandbox.commands(), ::testing::ElementsAre(VeyraRpcTypes::BR_Type_Pvp_Mining_Search,
                                                           VeyraRpcTypes::BR_Type_Pvp_Mining_Init));
    EXPECT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
}

TEST_F(Mines, TheTowerChoiceOpensByNameAndMarksATowerAsTheFingerComesDown) {
    openMines();
    openPanelWith(PanelRemark::MINING_TOWER_PANEL, std::string("440002"));
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TOWER_PANEL);
    screenshot(PanelRemark::MINING_TOWER_PANEL);
    EXPECT_TRUE(shows("Choose a tower") && shows("Silver Seam") && shows("Yield"));
    EXPECT_FALSE(outlined("Choose a tower") || outlined("Silver Seam"));
    EXPECT_EQ(StaticLibrary::instance().MiningTowerSellectPanel_TowerIndex, 0);

    press(areaOf("40001").center());
    frames(2);
    EXPECT_EQ(StaticLibrary::instance().MiningTowerSellectPanel_TowerIndex, 2);
    lift();
    // Confirming sends nothing; the button keeps its one look and its tap says why.
    EXPECT_FALSE(looksUnavailable("btn1_miningBtn"));
    sandbox.forgetRequests();
    tap("btn1_miningBtn");
    EXPECT_THAT(sandbox.commands(), ::testing::IsEmpty());
    EXPECT_TRUE(shows("Towers can't be raised on a mine yet"));
    EXPECT_EQ(panel(), PanelRemark::MINING_TOWER_PANEL);

    // A mine that is not in the list still shows its towers.
    openPanelWith(PanelRemark::MINING_TOWER_PANEL, std::string("449999"));
    settle();
    EXPECT_TRUE(has("40001") && shows("Choose a tower"));
}

TEST_F(Mines, AnAttackLeavesThePiecesOfAGarrisonAlone) {
    hold("440002", "250002", 60);
    storeDefence("250002", {"40008"});
    const auto piece = pieceOf("580002");
    ASSERT_FALSE(piece.empty());
    sandbox.editRole([&](Role& role) {
        role.edit(section::Form, "oreWepon").set("250002", Value::array({piece, ""}));
        role.edit(section::Role, "role_us") = "250002";
    });
    openMines();
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // The attack opens on the first summoner; the one with the garrison's pieces is the next.
    tap("250002");
    settle();
    tap("btn_form_battle");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart)["sid"], "250002");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::OR_Type_PutOn)));
    EXPECT_EQ(sandbox.role().get(section::Form, "oreWepon")["250002"][0], piece);
}

TEST_F(Mines, HeroesOfAnyStoredMiningFormationCannotBeChosenForAGarrison) {
    // One summoner defends a mine; another's formation is left from a mine it no longer holds.
    sandbox.editRole([this](Role& role) { role.addSummoner("250003", sandbox.now()); });
    hold("440002", "250002", 60);
    storeDefence("250002", {"40008"});
    storeDefence("250003", {"40009"});
    openMines();
    winGarrisonFight();
    screenshot("MINING_TEMP_FORM_PANEL_marked");
    EXPECT_EQ(find("tf_hasDefense").size(), 2u);  // The defender's cell and its summoner in the carousel.
    EXPECT_EQ(find("tf_hasOnForm").size(), 1u);

    sandbox.forgetRequests();
    tap("choose_40009");
    tap("choose_40008");
    tap("click_to_defense");
    const auto garrison = sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense);
    EXPECT_EQ(garrison["sid"], Value::array({"250001", "250002", "250003"}));
    EXPECT_EQ(std::ranges::count(garrison["form"][0].items(), Value(heroOf("40009"))), 0);
    EXPECT_EQ(mineType("440001"), 4);
    EXPECT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
}

TEST_F(Mines, AFigureIsTakenOffByATouchAndNeverCarriedToAnotherSeat) {
    openMines();
    search(0);
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    tap("choose_40006");
    tap("choose_40007");
    const auto before = find("heroSeat_unForm").size();
    std::string seated;
    for (const auto* name : {"seat4", "seat3", "seat2", "seat1"}) {
        if (seated.empty() && has(name)) seated = name;
    }
    ASSERT_FALSE(seated.empty());
    drag(areaOf(seated).center(), areaOf("heroSeat_unForm", 0).center());
    settle();
    EXPECT_EQ(find("heroSeat_unForm").size(), before + 1);
    // The button slides out with the seats when the summoner changes.
    const auto button = areaOf("btn_form_battle");
    tap("250002");
    EXPECT_FALSE(has("btn_form_battle"));
    wait(1);
    EXPECT_EQ(areaOf("btn_form_battle").x, button.x);
    tap("250001");
    wait(1);
    tap("btn_form_battle");
    const Value heroes = sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart)["hero"];
    EXPECT_EQ(std::ranges::count(heroes.items(), Value("")), 1);
}

TEST_F(Mines, AMineIsWonFromARivalHeldReformedPaidThenLostAndAnotherGivenUp) {
    sandbox.editRule("mining", {{"rivalChance", 0.5}});
    openMines();
    const double vigour = sandbox.role().amount(itemId::Stamina);
    int searches = 0;
    bool found = false;
    while (!found && searches < 10) {
        search(0);
        ++searches;
        ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
        found = mineOf("440001")["fd"]["roleInfo"]["def"].has("id");
        tapAt({600, 340});
        settle();
    }
    ASSERT_TRUE(found) << "no rival in " << searches << " searches";
    EXPECT_LE(sandbox.role().amount(itemId::Stamina), vigour - 5 * searches + 1);

    // Only a search from an opponent's panel routes the list there; stand in for the first one.
    StaticLibrary::instance().MiningAreaPanel_NeedRoute = true;
    StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
    tap("btn_hero_back");
    tap("city_mine");
    ASSERT_EQ(panel(), PanelRemark::MINING_FIGHTWITHPLAYER_PANEL);
    screenshot(PanelRemark::MINING_FIGHTWITHPLAYER_PANEL);
    const auto rival = mineOf("440001")["fd"]["roleInfo"]["def"]["name"].toText();
    EXPECT_TRUE(shows(rival + " LV" +
                      std::to_string(DataHelper::getRoleLv(mineOf("440001")["fd"]["roleInfo"]["def"]["exp"].toInt()))));
    EXPECT_TRUE(shows("Rival camp") && shows("100"));

    tap("btn1_miningBtn", 0);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // From the rival's panel too the attack is told only its mode.
    EXPECT_EQ(PanelDispatcher::getPanelParameters<MiningFormRequest>(PanelRemark::MINING_TEMP_FORM_PANEL).oreId, "");
    for (const auto* hero : {"choose_40006", "choose_40007", "choose_40008", "choose_40009"}) tap(hero);
    tap("btn_form_battle");
    waitFor("Tap to continue", 300);
    ASSERT_TRUE(sandbox.lastParam(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND)["win"].truthy())
        << "the rival's defence held";
    wait(1);
    tap("resultCover");
    ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
    // The garrison starts from the summoner's own hero: the attackers stay behind unless they are chosen again.
    tap("choose_40006");
    tap("choose_40007");
    tap("click_to_defense");
    ASSERT_EQ(mineType("440001"), 4);
    ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);

    // The defence loses a hero, and the server hears of it.
    tap("mineCell", 0);
    ASSERT_EQ(panel(), PanelRemark::MINING_GARRISION_PANEL);
    EXPECT_TRUE(has("40006") && has("40007"));
    screenshot("MINING_GARRISION_PANEL_won");
    tap("miningChange");
    ASSERT_EQ(panel(), PanelRemark::MINING_DEFENSE_FORM_PANEL);
    settle();
    std::string seated;
    for (const auto* name : {"seat4", "seat3", "seat2", "seat1"}) {
        if (seated.empty() && has(name)) seated = name;
    }
    ASSERT_FALSE(seated.empty());
    tap(seated);
    tap("click_to_defense");
    const auto stored = sandbox.role().get(section::Form, "oreForm")[mineOf("440001")["sid"].toText()];
    EXPECT_EQ(std::ranges::count(stored.items(), Value("")), 3);
    ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);

    // Four hours on, the term is over: the mine is free again and its yield waits in the mail.
    const double gold = sandbox.role().amount(itemId::Gold);
    sandbox.setTime(sandbox.now() + 4 * 3600);
    tap("btn_hero_back");
    tap("city_mine");
    EXPECT_EQ(mineType("440001"), 0);
    EXPECT_EQ(find("miningExplore").size(), 2u);
    tap("btn_hero_back");
    tap("btn_hero_back");
    tap("homePageBtn");
    tap("eMailBtn");
    tapText("Your mine has paid");
    wait(0.6);
    tap("receive");
    EXPECT_EQ(sandbox.role().amount(itemId::Gold), gold + 240);
    tap("eMailCloseBtn");

    // A rival takes the second mine a minute into its term; the player gives the first up after ten minutes.
    hold("440002", "250002", 0);
    sandbox.editRole([this](Role& role) {
        auto& mine = role.edit(section::Private, "mines").edit("440002");
        mine.set("raidAt", sandbox.now() + 60);
        mine.set("raider", "r1002");
    });
    hold("440001", "250001", 600);
    tap("battleBtn");
    tap("MapNavigation_activity");
    tap("city_mine");
    EXPECT_TRUE(shows("Summoners free to defend:  0 / 2"));
    sandbox.setTime(sandbox.now() + 120);
    tap("mineCell", 0);
    tap("miningGiveUp");
    tapText("OK");
    ASSERT_EQ(panel(), PanelRemark::MINING_AREA_PANEL);
    EXPECT_EQ(mineType("440001"), 0);
    EXPECT_EQ(mineType("440002"), 0);
    EXPECT_EQ(mineOf("440002")["holder"], "r1002");
    EXPECT_TRUE(shows("Summoners free to defend:  2 / 2"));

    tap("btn_hero_back");
    tap("btn_hero_back");
    tap("homePageBtn");
    tap("eMailBtn");
    EXPECT_TRUE(shows("A mine was taken") && shows("A mine given up"));
    tapText("A mine was taken");
    wait(0.6);
    EXPECT_TRUE(shows("Corin Ashdown has beaten your defenders"));
    screenshot("EMAIL_PANEL_mine_lost");
    tap("receive");
    tapText("A mine given up");
    wait(0.6);
    tap("receive");
    // Three for the one minute that the second mine was held, one for each of the first one's twelve.
    EXPECT_EQ(sandbox.role().amount(itemId::Gold), gold + 240 + 3 + 12);
}

}
}
