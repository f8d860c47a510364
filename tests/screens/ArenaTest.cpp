/*
 * Checks the arena's text and level helpers, its panels and the events its list cells send, all on
 * a few small tables loaded before each test. The helpers are called directly with fixed moments
 * or parsed JSON. The ranking test lets a scripted server catch the panel's request and answers it
 * by hand. Medal states live in a shared library object, so tests that set them also clear them.
 */
#include <cmath>

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/arena/FightReadyModel.h"
#include "platform/Time.h"
#include "screens/arena/ArenaHeroPanel.h"
#include "screens/arena/ArenaHonorPanel.h"
#include "screens/arena/ArenaMainPanel.h"
#include "screens/arena/ArenaRankPanel.h"
#include "screens/arena/ArenaReadyPanel.h"
#include "screens/arena/ArenaRoleChoosePanel.h"
#include "screens/arena/ArenaSides.h"
#include "screens/arena/ArenaStorePanel.h"
#include "screens/common/ArenaHeroView.h"
#include "screens/hub/ArenaRulePanel.h"
#include "support/Json.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/UiFixture.h"

namespace veyra::testing {
namespace {

// The keys and spaces in the language rows matter, as the expected lines are joined from them. A
// report row with isConf false takes its value as plain text; with true, the value is the id of a
// row whose name is shown.
constexpr std::string_view kTables = R"({
"language": {"geyueqian": " months ago", "tianqian": " days ago", "yesterday": "Yesterday",
             "赛季结束时间 ": "Ends ", "月1日 0点": "/1"},
"TVwalls": [{"id": 450001, "text": "beat $v and $v", "isConf": false}, {"id": 450002, "text": "reached $v", "isConf": true}],
"arenaDan": [{"id": 180001, "name": "Bronze", "lv": 1, "maxGrade": 300}, {"id": 180002, "name": "Gold", "lv": 2, "maxGrade": 900}],
"hero": [{"id": 40001, "name": "Ash", "initRare": "420001"}, {"id": 40002, "name": "Birch", "initRare": "420002"}],
"rareLv": [{"id": 420001, "rare": 0, "lv": 0, "skillIdx": 0}, {"id": 420002, "rare": 1, "lv": 1, "skillIdx": 1}],
"roleExp": [{"id": 80001, "lv": 1, "limit": 100}],
"heroExp": [{"id": 90001, "lv": 1, "limit": 100}]
})";

using ::testing::Contains;
using ::testing::Not;

class ArenaScreensTest : public UiFixture {
protected:
    ArenaScreensTest() {
        const auto tables = parseJson(kTables).valueOr({});
        for (const auto& [name, rows] : tables.members()) GameData::loadTable(name, rows);
    }

    // Months count from 0 here as well: 2 is March and 11 is December. The result is in seconds.
    static double at(int month, int day, int hour, int minute, int year = 2026) {
        return LocalDate{.year = year, .month = month, .day = day, .hour = hour, .minute = minute}.epochMs() / 1000;
    }
};

TEST_F(ArenaScreensTest, TheSeasonEndsOnTheFirstOfTheNextMonthAndDecemberTurnsTheYear) {
    const std::pair<double, std::string> cases[] = {
        {at(2, 11, 10, 0), "Ends 4/1"}, {at(11, 31, 23, 59), "Ends 1/1"}, {at(0, 1, 0, 0), "Ends 2/1"}};
    // The season line expects milliseconds, hence the factor of 1000.
    for (const auto& [moment, line] : cases) EXPECT_EQ(ArenaStorePanel::seasonEndLine(moment * 1000), line) << line;
}

TEST_F(ArenaScreensTest, AnAgeIsATimeOfDayOnTheSameDateElseMonthsDaysOrYesterdayAndNoneWithoutATime) {
    constexpr int kMarch = 2;
    const double now = at(kMarch, 20, 12, 0);
    // From 20:00 on the 19th to noon on the 20th is 16 hours, which reads as yesterday. From the
    // 18th it is 40 hours, one whole day, so the text says 1 day. 65 days round down to 2 months.
    const std::pair<double, std::string> cases[] = {
        {at(kMarch, 20, 9, 5), "9:05"},
        {at(kMarch, 20, 10, 0), "10:00"},
        {at(kMarch, 19, 20, 0), "Yesterday"},
        {at(kMarch, 18, 20, 0), "1 days ago"},
        {now - 65 * 86400.0, "2 months ago"},
        {at(kMarch, 20, 8, 30, 2025), "8:30"},
        {std::nan(""), ""},
    };
    for (const auto& [event, text] : cases) EXPECT_EQ(arenaSides::ageText(event, now), text) << text;
}

TEST_F(ArenaScreensTest, AReportFillsItsFirstPlaceholderWithTheValueOrTheRowItNames) {
    // Only the first placeholder is filled, so the second $v stays in the line. In the next report
    // 180002 is looked up and gives the tier's name.
    EXPECT_EQ(arenaSides::reportLine(*parseJson(R"({"id": 450001, "v": "Kor"})")), "beat Kor and $v");
    EXPECT_EQ(arenaSides::reportLine(*parseJson(R"({"id": 450002, "v": "180002"})")), "reached Gold");
}

TEST_F(ArenaScreensTest, ASidesColourIsThatOfItsFirstSeatedHero) {
    // The attackers' first two seats are empty, then comes Birch with rare 1. Ash, with rare 0,
    // sits in a later group, so a result of 1 proves that the first hero decides.
    const auto fight = parseJson(R"({
        "form": {"atk": [[0, 0, {"id": "40002", "rare": "420002"}], [{"id": "40001", "rare": "420001"}]],
                 "def": [[0, 0, 0, 0, 0, 0]]},
        "roleInfo": {"atk": {"exp": 0}, "def": {"exp": 0}}})");
    const FightReadyModel match(*fight);
    // Stops here if the fight could not be read, before its models are used.
    ASSERT_TRUE(match.isReady);
    EXPECT_EQ(ArenaReadyPanel::getRoleRare(match.atkModels), 1);
    EXPECT_EQ(ArenaReadyPanel::getRoleRare(match.defModels), 0) << "no hero at all";
}

TEST_F(ArenaScreensTest, ASideWithoutExperienceIsAtTheFirstLevel) {
    for (const auto& experience : {Value(), Value("none"), Value(0)}) {
        EXPECT_EQ(arenaSides::levelOf(experience), 1) << experience.toText();
    }
}

TEST_F(ArenaScreensTest, AScoreBeyondTheLastTierNamesTheLastTier) {
    // A tier's maxGrade is already outside it: 299 is Bronze, 300 is Gold. A score of 5000 passes
    // the last limit of 900 and stays Gold.
    for (const auto& [score, tier] : {std::pair{0, "Bronze"}, {299, "Bronze"}, {300, "Gold"}, {5000, "Gold"}}) {
        EXPECT_EQ(arenaSides::tierNameOf(score), tier) << score;
    }
}

// The arena's pictures stay loaded while its world lives, so none of its panels waits for them.
TEST_F(ArenaScreensTest, TheArenaPanelsLoadNothingOfTheirOwnAndAreBuiltAtOnce) {
    const auto server = ScriptedServer::install();
    EXPECT_FALSE(make<ArenaRoleChoosePanel>()->inDelay());
    EXPECT_FALSE(make<ArenaMainPanel>()->inDelay());
    EXPECT_FALSE(make<ArenaHeroPanel>()->inDelay());
    EXPECT_FALSE(make<ArenaRankPanel>()->inDelay());
    EXPECT_FALSE(make<ArenaStorePanel>()->inDelay());
    EXPECT_FALSE(make<ArenaRulePanel>()->inDelay());
}

TEST_F(ArenaScreensTest, TheRankingListsItsRowsWhetherTheyComeAsAListOrAsAMap) {
    const auto server = ScriptedServer::install();
    // Tells the dispatcher which class to build for this remark, so that the panel can be opened
    // through the world below.
    PanelDispatcher::registerPanel<ArenaRankPanel>(PanelRemark::PVP_RANKING_PANEL);
    // The same two rows as a list and as a map keyed by rid. In the map Wren has no hero entry,
    // and the row must still be listed.
    constexpr std::string_view kRows[] = {
        R"([{"rid": "5", "rank": 1, "name": "Orrin", "hero": {}}, {"rid": "6", "rank": 2, "name": "Wren", "hero": {}}])",
        R"({"5": {"rid": "5", "rank": 1, "name": "Orrin", "hero": {}}, "6": {"rid": "6", "rank": 2, "name": "Wren"}})",
    };
    for (const auto rows : kRows) {
        SCOPED_TRACE(rows);
        // Drops the previous round's request, so that the first post is the one this round's panel
        // sends.
        server->posts.clear();
        // In the second round this panel is already the active one; refresh makes it open and ask
        // the server again.
        world().setActivePanel(PanelRemark::PVP_RANKING_PANEL, {.refresh = true});
        advance(1);
        ASSERT_EQ(server->posts.size(), 1u);
        EXPECT_EQ(server->posts[0].param(), (Value{{"tag", "rank"}}));
        // Stands where the player's own rank will be until the reply arrives; the 7 from info then
        // replaces it.
        EXPECT_THAT(texts(), Contains("0000"));
        auto reply = *parseJson(R"({"info": {"rank": 7}})");
        reply.set("rank", *parseJson(rows));
        server->posts[0].reply({reply});
        step();
        EXPECT_THAT(texts(), Contains("Orrin"));
        EXPECT_THAT(texts(), Contains("Wren"));
        EXPECT_THAT(texts(), Contains("7"));
        EXPECT_THAT(texts(), Not(Contains("0000")));
    }
}

TEST_F(ArenaScreensTest, AMedalTakesTheStateTheServerGivesItAndOneItDoesNotKnowIsLocked) {
    GameData::loadTable("medal", *parseJson(R"([{"id": 330001}])"));
    using Active = HonorModel::Active;
    // A reference into the shared library, not a copy, so what is set here is what honorMedals
    // reads.
    auto& states = DataLibrary::instance().pvpInfo.medal;
    states.clear();
    // The server's values 0 to 3 each have a state of their own; 7 has none and falls back to
    // locked.
    const std::pair<int, Active> cases[] = {
        {0, Active::Fightable}, {1, Active::Won}, {2, Active::Unlockable}, {3, Active::Locked}, {7, Active::Locked}};
    for (const auto& [value, active] : cases) {
        SCOPED_TRACE(value);
        states["330001"] = static_cast<PvpModel::Medal>(value);
        const auto medals = honorMedals();
        ASSERT_FALSE(medals.empty());
        EXPECT_EQ(medals[0].active, active);
    }
    states.clear();
}

TEST_F(ArenaScreensTest, AMedalsCellHandsItsListTheMedalAsTheCellShowsIt) {
    GameData::loadTable("medal", *parseJson(R"([{"id": 330001, "bossId": "40001"}])"));
    auto& states = DataLibrary::instance().pvpInfo.medal;
    // Set before the list is built, because honorMedals reads the states when it is called.
    // Unlocked on the server's side becomes Fightable in the model, which is what the event must
    // carry.
    states = {{"330001", PvpModel::Medal::Unlocked}};
    const auto grid = world().addChild(
        make<ScrollList<ArenaHonorView>>(ListLayout{.size = {640, 545}, .item = {145, 145}}, honorMedals()));
    std::vector<HonorModel> heard;
    grid->chooser().addEventListener(ArenaHonorView::HONOR_FIGHT, lifetime_,
                                     [&](const HonorEvent& event) { heard.push_back(event.medal); });
    // Lets the list run a step before its cell is looked up by name and tapped.
    step();
    tap("honor330001");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].id, "330001");
    EXPECT_EQ(heard[0].active, HonorModel::Active::Fightable);
    EXPECT_EQ(heard[0].bossId, "40001");
    states.clear();
}

TEST_F(ArenaScreensTest, APressedPoolHeroHandsItsListTheHeroAndItsIcon) {
    const std::vector pools{ArenaHelperModel(*parseJson(R"({"id": 320001, "type": 1, "heropoor": [40001, 40002]})"))};
    const auto list =
        world().addChild(make<ScrollList<ArenaHeroView>>(ListLayout{.size = {640, 545}, .item = {640, 120}}, pools));
    std::vector<HeroIconEvent> heard;
    list->chooser().addEventListener(ArenaHeroView::HEROICON_TOUCH, lifetime_,
                                     [&](const HeroIconEvent& event) { heard.push_back(event); });
    step();
    // The second hero is pressed on purpose: an event that always carried the pool's first hero
    // would fail the checks below.
    const auto* second = find("40002");
    ASSERT_TRUE(second);
    const Point at = areaOf(*second).center();
    press(at);
    lift(at);
    ASSERT_EQ(heard.size(), 1u);
    // Both are pointers, so they are checked before the lines below follow them.
    ASSERT_TRUE(heard[0].data && heard[0].icon);
    EXPECT_EQ(heard[0].data->hid, "40002");
    EXPECT_EQ(heard[0].icon->name(), "40002");
}

}
}
