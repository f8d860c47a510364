/*
 * Checks how table rows and player records become items, equipment, gems and rewards, and how
 * lists of them are filtered and ordered. Rows are put in with setTable(), owned things with
 * login() and later updates with change(); a model looks up its row while it is being built, so
 * the table has to be set first. Equipment counts its properties in upDate(), and repeated calls
 * must not pile up. Log lines and shortage offers are caught through signals, which have to be
 * connected before the call that raises them.
 */
#include <functional>
#include <type_traits>

#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/ModelHooks.h"
#include "model/activity/RewardRows.h"
#include "model/activity/TimeActModel.h"
#include "model/campaign/FightEventModel.h"
#include "model/campaign/MissionInfo.h"
#include "model/campaign/StoryLineModel.h"
#include "model/fight/ItemRole.h"
#include "model/hero/FightHeroModel.h"
#include "model/item/FuwenModel.h"
#include "model/role/VipModel.h"
#include "support/Log.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ItemTest = ModelTest;

TEST_F(ItemTest, RowsAreReadLooselyAndAMissingOneIsLogged) {
    setTable("item", R"([{"id": "60001", "occupied": "0", "rare": "2.9", "access": "not a list", "name": 5}])");
    // The part before the underscore finds the row, while globalId keeps the whole id. The text
    // "0" counts as true in a flag, "2.9" is cut to 2, the number 5 becomes text, and a value that
    // is no list leaves a list field empty.
    const ItemModel item("60001_3");
    EXPECT_EQ(std::tuple(item.globalId, item.occupied, item.rare, item.name), std::tuple("60001_3", true, 2, "5"));
    EXPECT_TRUE(item.access.empty());

    std::vector<std::string> lines;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    // A missing row does not throw; the model comes back with an empty id, by which a caller can
    // tell.
    EXPECT_EQ(ItemModel("123").id, "");
    EXPECT_THAT(lines, ::testing::Contains("veyra::ItemModel:配置信息丢失(123)"));
}

// The message names the class of the record being built, not the one that holds its row fields.
TEST_F(ItemTest, AMissingRowNamesTheRecordThatWasBuilt) {
    std::vector<std::string> lines;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    // The constructor itself writes the message, so each one waits in a lambda until its own case
    // is up and lines has been emptied.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { ExcEquipData("123"); }, "ExcEquipData"},
        {[] { ExcEquipModel("123"); }, "ExcEquipModel"},
        {[] { GemModel("123", 0); }, "GemModel"},
        {[] { ItemData("123"); }, "ItemData"},
        {[] { UpLevelRewardsModel("123"); }, "UpLevelRewardsModel"},
        {[] { DayLoginAwardsModel("123"); }, "DayLoginAwardsModel"},
        {[] { CheckInModel("123"); }, "CheckInModel"},
        {[] { TimeActChooserData("123"); }, "TimeActChooserData"},
        {[] { TimeActChooserModel("123"); }, "TimeActChooserModel"},
        {[] { HeroData("123"); }, "HeroData"},
        {[] { HeroModel("123"); }, "HeroModel"},
        {[] { FightHeroModel("123", ItemRole()); }, "FightHeroModel"},
        {[] { EquipModel("123"); }, "EquipModel"},
        {[] { FuwenModel("123"); }, "FuwenModel"},
        {[] { VipModel("123"); }, "VipModel"},
        {[] { VipSkillModel("123", {}); }, "VipSkillModel"},
        {[] { MissionModel("123"); }, "MissionModel"},
        {[] { RolePropModel("123"); }, "RolePropModel"},
        {[] { FightEventData("123"); }, "FightEventData"},
        {[] { FightEventModel("123"); }, "FightEventModel"},
        {[] { StoryLineData("123"); }, "StoryLineData"},
        {[] { StoryLineModel("123"); }, "StoryLineModel"},
    };
    for (const auto& [build, record] : cases) {
        lines.clear();
        build();
        // Contains leaves room for other messages that the same build may write.
        EXPECT_THAT(lines, ::testing::Contains("veyra::" + record + ":配置信息丢失(123)")) << record;
    }
}

// The maps that a row may leave out read as empty maps, not as nothing.
TEST_F(ItemTest, APieceWhoseRowLacksItsMapsHasEmptyOnes) {
    setTable("equip", R"([{"id": 70009, "rare": 1}, {"id": 70010, "resolve": {"70001": 1}}])");
    setTable("excEquip", R"([{"id": 580009, "rare": 1}])");
    EXPECT_TRUE(EquipData("70009").resolve.isObject());
    EXPECT_EQ(EquipData("70010").resolve["70001"].toInt(), 1);
    const ExcEquipModel piece("580009_1");
    EXPECT_TRUE(piece.property.isObject());
    EXPECT_EQ(piece.property.size(), 0);
}

// The map of base values sets any field of its name, not only the values that gems add to.
TEST_F(ItemTest, APiecesBaseValuesSetTheFieldsTheyName) {
    setTable("excEquip", R"([{"id": 580008, "rare": 1, "name": "Edge",
        "property": {"rare": 4, "roleId": 250003, "occupied": 1, "skillCt": 2, "hp": 50, "unknown": 7,
                     "gemProperty": [61002], "openCost": "none"}}])");
    // The map is applied over the row's own columns, so rare ends as 4 and not 1, while name,
    // which the map does not mention, stays. Values take the type of their field: 250003 becomes
    // text and 1 becomes true. skillCt and hp land in base, and the unknown key is dropped.
    const ExcEquipModel piece("580008_1");
    EXPECT_EQ(std::tuple(piece.rare, piece.roleId, piece.occupied, piece.name), std::tuple(4, "250003", true, "Edge"));
    EXPECT_EQ(std::tuple(piece.base.skillCt, piece.base.props[Prop::Hp]), std::tuple(2, 50));
    EXPECT_THAT(each(piece.gemSortArr(), &GemModel::id), ElementsAre("61002")) << "its grooves follow the list given";
    EXPECT_EQ(piece.openCost.size(), 0) << "a list field takes only a list";
}

// The grooves are made when they are first asked for, from the kinds of gem that the piece names then.
TEST_F(ItemTest, APiecesGroovesAreMadeWhenFirstAskedFor) {
    ExcEquipModel piece("580001_1");
    // The list may still be changed here because nothing has asked for the grooves yet. After the
    // first gemSortArr() a longer list has no effect on them, so gemProperty has to be final by
    // then.
    piece.gemProperty = {"61002"};
    EXPECT_THAT(each(piece.gemSortArr(), &GemModel::id), ElementsAre("61002"));
    piece.gemProperty = {"61001", "61002"};
    EXPECT_THAT(each(piece.gemSortArr(), &GemModel::id), ElementsAre("61002")) << "and kept for the piece's life";
}

TEST_F(ItemTest, EnchantingOpensAbilitiesRankByRank) {
    struct Case {
        int fmLv, rank;
        std::string reached, next;
        double hiddenCrit;
    };
    // Levels 6, 18 and -12 give one rank for six levels, but 24 gives rank 2 and not 4, so a rank
    // can't be had by dividing alone. A positive rank reaches an ability and names the one after
    // it until none is left, as at rank 3. A negative rank has neither.
    for (const auto& c : {Case{0, 0, "", "290002", 0},
                          {6, 1, "290002", "290003", 0},
                          {18, 3, "290004", "", 1},
                          {24, 2, "290003", "290004", 1},
                          {-12, -2, "", "", -1}}) {
        SCOPED_TRACE(c.fmLv);
        EquipModel piece("70001_1");
        // Two equal updates must leave the same result as one. At enchanting level 6 the attack is
        // 150 + 1.5 x 6 = 159 after both.
        for (int i = 0; i < 2; ++i) piece.upDate({{"lv", 5}, {"mac", Value::array({c.fmLv, 0})}});
        EXPECT_EQ(piece.fmRank, c.rank);
        // Either skill is null when there is none to show, so it has to be tested before use.
        EXPECT_EQ(piece.equipSkill ? piece.equipSkill->itemId : "", c.reached);
        EXPECT_EQ(piece.unOpenSkill ? piece.unOpenSkill->itemId : "", c.next);
        EXPECT_EQ(piece.unOpenSkill ? piece.unOpenSkill->lv : 0, 0);
        EXPECT_EQ(piece.props[Prop::Crit], c.hiddenCrit);
        EXPECT_DOUBLE_EQ(piece.props[Prop::AttackPower], 150 + 1.5 * c.fmLv);
    }
}

TEST_F(ItemTest, TheListOfPropertiesNamesThemInTheOrderOfComparisons) {
    std::vector<std::string_view> names;
    for (const auto prop : kAllProps) names.push_back(propName(prop));
    // propList and kAllProps must hold the same properties in the same places, so a property added
    // to or moved in one has to be changed in the other as well.
    EXPECT_THAT(DataHelper::propList, ::testing::ElementsAreArray(names));
    EXPECT_EQ(DataHelper::propList.front(), "attackPower");
    EXPECT_EQ(DataHelper::propList.back(), "intelligence");
}

TEST_F(ItemTest, ComparingPiecesCutsTheNewValueFirst) {
    EquipModel sword("70001"), horse("70002");
    sword.upDate();
    horse.upDate();
    // Each delta is the first piece less the second: Crit -2 is what is lost by giving up the
    // horse for the sword.
    EXPECT_THAT(DataHelper::calEquipPropDiffer(sword, &horse),
                ElementsAre(PropDelta{Prop::AttackPower, 100}, PropDelta{Prop::Crit, -2}, PropDelta{Prop::Hp, 4},
                            PropDelta{Prop::Strongth, 2}));
}

// A groove's open state is a number, 1 or 0, as the exclusive screens and the tips compare it.
static_assert(std::is_same_v<decltype(GemModel::openState), int>);

TEST_F(ItemTest, GemsAddUpAndAClosedGrooveCountsAsEmpty) {
    ExcEquipModel piece("580001_1");
    // These are the piece's own grooves and not copies, so the pointers taken here show the
    // results of the updates below.
    const auto grooves = piece.gemSortArr();
    EXPECT_THAT(each(grooves, &GemModel::openState), ElementsAre(1, 0));
    EXPECT_THAT(piece.gemProperty, ElementsAre("61001", "61002"));
    EXPECT_EQ(piece.openCost.size(), 2);
    EXPECT_EQ(piece.property["attackPower"].toInt(), 100);

    // -1 marks a closed groove, which adds nothing, and the 9 has no third groove to go to. Five
    // gems at 10 attack each raise 100 to 150. The piece's lv follows its lowest groove, and the
    // closed one holds it at 0.
    piece.upDate(json(R"({"stone": [5, -1, 9]})"));
    EXPECT_EQ(grooves[1]->openState, 0);
    EXPECT_EQ(std::tuple(piece.props[Prop::AttackPower], piece.skillCt, piece.lv), std::tuple(150, 2, 0));

    // The steps lie at 5, 15 and 30 gems: 40 has passed three and 29 two, and the piece takes the
    // lower level, 2. Each gem of the second kind adds one skillCt, 2 + 29 = 31. preLv is the
    // level a groove had before this update, and past the last step the next count stays at 30.
    piece.upDate(json(R"({"stone": [40, 29]})"));
    EXPECT_EQ(std::tuple(piece.props[Prop::AttackPower], piece.skillCt, piece.lv), std::tuple(1080, 31, 2));
    EXPECT_THAT(each(grooves, &GemModel::preLv), ElementsAre(1, 0));
    EXPECT_THAT(each(grooves, &GemModel::curLvInlayCount), ElementsAre(30, 15));
    EXPECT_THAT(each(grooves, &GemModel::nextLvInlayCount), ElementsAre(30, 30));
    EXPECT_EQ(piece.dataObj["stone"][1].toInt(), 29) << "the piece keeps the last record";
    piece.upDate();
    EXPECT_EQ(piece.dataObj["stone"][0].toInt(), 40) << "a recount without a record keeps it";

    // The lookup by gem measures the grooves against the player's level, so it needs a player.
    // 61006 is the gem of neither groove and is given one that is still below that level.
    login();
    EXPECT_EQ(piece.getGemGrooveById("61001"), grooves[0]);
    EXPECT_EQ(piece.getGemGrooveById("61006"), grooves[1]) << "the first groove is at the player's level";
}

// Besides what each gem adds, a gem's entry in the option sets any field of the groove that it names.
TEST_F(ItemTest, AGemsOptionEntrySetsTheGroovesFieldsItNames) {
    setTable("sysoption", R"({"gemUp": [5, 15, 30], "gemAddProperty": {"61001": {"attackPower": 5, "name": "Shard",
        "rare": 4, "occupied": 1, "lv": 2, "unknown": 7, "access": [11001], "sell": "none"}}})");
    // The entry is applied while the gem is built, without a piece around it. The second argument
    // is the groove's index.
    const GemModel gem("61001", 1);
    EXPECT_EQ(std::tuple(gem.name, gem.rare, gem.occupied, gem.lv, gem.index), std::tuple("Shard", 4, true, 2, 1));
    EXPECT_EQ(gem.props[Prop::AttackPower], 5);
    EXPECT_THAT(gem.access, ElementsAre("11001"));
    EXPECT_FALSE(gem.sell) << "a list field takes only a list";
}

// A groove that costs nothing is free and open at once, whether its row gives it an empty cost or no cost at all.
TEST_F(ItemTest, AGrooveOpensAtOnceWhenItCostsNothing) {
    // Three costs stand against four grooves: {} and [] ask for nothing, the third asks for 4 of
    // 69013, and the fourth has no entry, which reads as free.
    setTable("excEquip", R"([{"id": 580002, "gemProperty": [61001, 61002, 61003, 61004],
                               "openCost": [{}, [], {"69013": 4}]}])");
    ExcEquipModel piece("580002_1");
    EXPECT_THAT(each(piece.gemSortArr(), &GemModel::openState), ElementsAre(1, 1, 0, 1));
    // In a record 0 means open but empty, where -1 means closed, so the groove with a price is
    // open from here on.
    piece.upDate(json(R"({"stone": [0, 0, 0, 2]})"));
    EXPECT_THAT(each(piece.gemSortArr(), &GemModel::openState), ElementsAre(1, 1, 1, 1));

    // A groove stands closed until it learns its cost.
    GemModel free("61001", 0), paid("61002", 1);
    EXPECT_EQ(free.openState, 0);
    // Building the gem does not open it. setOpenCost() has to be called even when there is nothing
    // to pay.
    free.setOpenCost({});
    paid.setOpenCost({{"69013", 4}});
    EXPECT_EQ(std::tuple(free.openState, free.inlayCount(), paid.openState), std::tuple(1, 0, 0));
}

TEST_F(ItemTest, EquipmentAndRewardsAreSortedByKey) {
    login(
        R"({"Equip": {"equips": {"70001": {"1": {}, "2": {}, "3": {"iu": "40001_1"}}, "70002": {"4": {}, "5": {}}}}})");
    // New pieces are listed first and worn ones last, and within the new and the plain ones 70002
    // goes before 70001. getEquipById() hands out the library's own piece, so the mark set here
    // reaches the list.
    for (const auto* id : {"70001_2", "70002_5"}) DataHelper::getEquipById(id)->isNew = true;
    const auto ids = [](EquipQuery query) { return each(DataHelper::getEquipList(query), &EquipModel::globalId); };
    EXPECT_THAT(ids({}), ElementsAre("70002_5", "70001_2", "70002_4", "70001_1", "70001_3"));
    // 70001_3 drops out because a hero wears it, and both pieces of 70002 because they are not for
    // sale.
    EXPECT_THAT(ids({.clearEquiped = true, .withOutNotSold = true}), ElementsAre("70001_2", "70001_1"));
    EXPECT_THAT(ids({.choosePosition = 3}), ElementsAre("70002_5", "70002_4"));

    // A search may be given a list of its own, such as the unworn pieces.
    const auto unworn = DataHelper::getEquipList({.clearEquiped = true});
    // A given list is searched alone: a worn piece is not found in it although the player owns it,
    // and an empty list finds nothing instead of falling back on the player's pieces.
    EXPECT_EQ(DataHelper::getEquipById("70001_3", unworn), nullptr);
    EXPECT_EQ(DataHelper::getEquipById("70001_1", unworn), DataHelper::getEquipById("70001_1"));
    EXPECT_EQ(DataHelper::getEquipByShortId("70001", unworn), unworn.at(1)) << "the first of the given list";
    EXPECT_EQ(DataHelper::getEquipByShortId("70001", {}), nullptr);

    const auto rewards =
        json(R"({"40002": 1, "40001": 1, "70002": 1, "60001": 1, "380001": 1, "69001": 1, "60002": 1})");
    // The kind of thing decides first. Within a kind the order is not simply by id, as 60002 comes
    // before 60001 but 40001 before 40002.
    EXPECT_THAT(each(DataHelper::getItemIdSortListById(readItemAmounts(rewards)), &ItemAmount::id),
                ElementsAre("69001", "60002", "60001", "380001", "70002", "40001", "40002"));
}

TEST_F(ItemTest, FragmentsAreGroupedByCountAndByOwningTheHero) {
    login(R"({"Item": {"item": {"380001": {"1": {"ct": 9}}}}})");
    // The same pointer is read after each change, so an update has to alter the stack in place and
    // not put a new one there.
    const auto fragments = library().itemList().at(0);
    EXPECT_EQ(fragments->debrisSortType, ItemModel::DebrisSortType::TooFew);
    change(R"({"Item": {"update": {"item": {"380001": {"1": {"ct": 10}}}}}})");
    EXPECT_EQ(fragments->debrisSortType, ItemModel::DebrisSortType::Composable);
    // No item changes here, so gaining a hero must itself make the fragments be grouped again.
    // Owning the hero outweighs having the ten fragments to compose it.
    change(R"({"Hero": {"update": {"heros": {"40001": {"1": {}}}}}})");
    EXPECT_EQ(fragments->debrisSortType, ItemModel::DebrisSortType::OwnedHero);
}

TEST_F(ItemTest, StacksAreListedByKindAndOnlyTheBagsOnesWhenAsked) {
    setTable("item", R"([{"id": 60001, "itemType": 0, "occupied": 1}, {"id": 60002, "itemType": 0},
                          {"id": 60003, "itemType": 6, "occupied": 1}])");
    login(R"({"Item": {"item": {"60001": {"1": {"ct": 1}}, "60002": {"1": {"ct": 2}}, "60003": {"1": {"ct": 3}}}}})");
    const auto ids = [](const auto& stacks) { return each(stacks, &ItemModel::id); };
    // Without arguments the call asks for type 0, so 60003, of type 6, stays out although its row
    // is marked occupied.
    EXPECT_THAT(ids(DataHelper::getItemListByType()), ElementsAre("60001", "60002"));
    // The bag's stacks are those whose row has occupied set.
    EXPECT_THAT(ids(DataHelper::getItemListByType(0, true)), ElementsAre("60001"));
    EXPECT_THAT(ids(DataHelper::getItemListByType(ItemData::kAttributeBook)), ElementsAre("60003"));
}

TEST_F(ItemTest, AShortageRaisesTheOfferThatFits) {
    login(R"({"RoleProp": {"prop": {"69001": [{"ct": 100}], "69010": [{"ct": 50}]}},
              "Item": {"item": {"69010": {"1": {"ct": 3}, "2": {"ct": 4}}}}})");
    std::vector<Shortage> raised;
    ModelHooks::instance().shortage.connect(lifetime, [&](const Shortage& shortage) { raised.push_back(shortage); });

    // Having exactly the amount asked for is enough.
    EXPECT_TRUE(DataLibrary::instance().checkItemEnough(itemId::Gold, 100, DataCheck()));
    // Train points are summed over the bag's stacks, 3 + 4 = 7. The 50 held under the same id in
    // the RoleProp record is not added, or the 8 asked for below would pass.
    EXPECT_TRUE(DataLibrary::instance().checkItemEnough(itemId::TrainPoints, 7, DataCheck()));
    EXPECT_FALSE(DataLibrary::instance().checkItemEnough(itemId::Gold, 101, DataCheck()));
    EXPECT_FALSE(DataLibrary::instance().checkItemEnough(itemId::TrainPoints, 8, DataCheck()));
    // Even an amount of 0 is refused here, so the amount alone does not decide.
    EXPECT_FALSE(DataLibrary::instance().checkItemEnough(itemId::Experience, 0, DataCheck()));

    using enum Shortage::Kind;
    // Checks that pass raise nothing; the three that fail arrive in the order in which they were
    // made.
    EXPECT_THAT(each(raised, &Shortage::kind), ElementsAre(Gold, TrainPoints, Other));
    EXPECT_THAT(each(raised, &Shortage::text), ElementsAre("Need gold", "", "Experience is short"));
}

}
}
