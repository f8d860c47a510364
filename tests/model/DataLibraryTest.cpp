/*
 * Drives the client's data library the way the server does: a full load builds the state, later
 * messages change or delete parts of it, and the tests read back what the models hold. Most tests
 * log in with a small record, send a change as JSON and compare lists, marks or powers. The
 * library owns its lists, while heroes, pieces and other rows come from pools that hand out one
 * shared model for each id, so many checks compare pointers rather than values. Tables set by a
 * test must be in place before the login that reads them.
 */
#include "model/ModelHooks.h"
#include "model/StaticLibrary.h"
#include "model/arena/VideoInfo.h"
#include "net/LocalBackUp.h"
#include "net/NetHooks.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using DataLibraryTest = ModelTest;

// The parts of this record refer to each other: hero 40001_1 lists piece 70001_1 in "eq", and that
// piece names the hero back in "iu". Summoner 250001 is the one in use and seats the first hero,
// with 0 as an empty seat, while 250002 seats the second. The "bz" entries sit beside the serials
// but are no models, so two heroes are listed, not three. Several tests count on these exact ids.
constexpr std::string_view kVeteran = R"({
    "Item": {"item": {"60001": {"1": {"ct": 3}, "bz": 2}}},
    "SoulWepon": {"580001": {"1": {"stone": [5]}, "2": {}}},
    "Role": {"name": "Ash", "role_us": 250001, "summoner": {"250001": {"sk": [1]}}, "propUp": {"400001": 1}},
    "RoleProp": {"prop": {"69001": {"0": {"ct": 5000000000}}, "69004": {"0": {"ct": 300}}}},
    "Vip": {"optionUseTimes": {"buy_vit": 2}},
    "Equip": {"equips": {"70001": {"1": {"iu": "40001_1", "lv": 1}}}},
    "Hero": {"heros": {"40001": {"1": {"exp": 150, "eq": ["70001_1"], "xle": [3]}, "2": {"exp": 0}, "bz": {"n": 3}}}},
    "Form": {"form": {"250001": ["40001_1", 0], "250002": ["40001_2"]},
             "wepon": {"250001": ["580001_1"], "250002": ["580001_2"]},
             "arenaForm": {"250001": ["40001_1"], "250002": ["40001_2"]},
             "arenaWepon": {"250001": ["580001_1"], "250002": ["580001_2"]}},
    "Fight": {"map": {"140001": {"150001": {"lv": 1}}}, "mapCT": {"140001": {"150001": 2}}},
    "Arena": {"medal": {"330001": 1}},
    "Mission": {"tagValue": {"wins": 4}},
    "Activity": {"monthCardUsed": [1, 0]},
    "Mail": {"mails": {"100_1": {}}}})";

/// Something of every part of the state.
Value summary() {
    // Two calls of this are compared as whole values, so an entry is known by its place alone. A
    // new part of the state is covered by the tests for malformed changes and for a re-login as
    // soon as it is added here.
    auto& library = DataLibrary::instance();
    const auto& [role, vip] = GameConfig::instance();
    // The stage may be unknown, as after a login without fights; the entry is then -1, which
    // differs from a stage that was entered 0 times.
    const auto* stage = library.pveInfo.getMapEventData2("150001");
    return Value::array({
        role.name,
        role.role_us_hero,
        role.gold.ct,
        role.expData.lv,
        role.summonerList.size(),
        role.propUp.getProperty(Prop::Hp),
        vip.buy_vit,
        Value::arrayOf(each(library.itemList(), &ItemModel::count)),
        Value::arrayOf(each(library.heroList(), &HeroModel::power)),
        Value::arrayOf(each(library.heroList(), &HeroModel::onForm)),
        Value::arrayOf(each(library.equipList(), &EquipModel::lv)),
        Value::arrayOf(each(library.excEquipList(), &ExcEquipModel::lv)),
        library.formations.roleForm.forms().size(),
        stage ? stage->ct : -1,
        library.pvpInfo.medal.size(),
        library.missionInfo.progress.size(),
        Value::arrayOf(each(library.activities.monthCardList, &MonthCardModel::recState)),
        library.mailbox.eMailList().size(),
        VideoInfo::instance().localData().size(),
    });
}

TEST_F(DataLibraryTest, OnlyAGoodReplyCompletesTheLoadAndLetsChangesIn) {
    std::vector<bool> initAtComplete;
    // Notes the flag at the moment of the event. The single false expected below shows two things:
    // the event comes once, for the good reply alone, and it comes before the library counts as
    // loaded, so a listener must not rely on isInit() yet.
    library().addEventListener(kComplete, lifetime, [&] { initAtComplete.push_back(library().isInit()); });
    int changesApplied = 0;
    library().addEventListener(Data_Update_Complete, lifetime, [&] { ++changesApplied; });

    int refusalsTold = 0;
    // The whole line is compared, so a reworded message makes this count 0 and fails the test.
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) {
        refusalsTold += line == "DataLibrary: Role's Session Check Error." ? 1 : 0;
    });

    // Each commit posts a new request, and posts.back() is that newest one. The three rounds
    // answer with a refusal, with an empty value and with a real record.
    library().commit();
    server->posts.back().reply({false});
    // No load has succeeded yet, so this change must be dropped: neither the name nor the count of
    // applied changes may move.
    change(R"({"Role": {"update": {"name": "Early"}}})");
    EXPECT_FALSE(library().isInit());
    EXPECT_EQ(role().name, "");
    EXPECT_EQ(changesApplied, 0);
    library().commit();
    server->posts.back().reply({Value()});
    EXPECT_EQ(refusalsTold, 1) << "an empty reply is no refusal";

    library().commit();
    EXPECT_EQ(server->posts.back().command(), VeyraRpcTypes::GI_Type_Initialize);
    server->posts.back().reply({withPrefix(json(kVeteran))});
    EXPECT_THAT(initAtComplete, ElementsAre(false));
    EXPECT_TRUE(library().isInit());
    // Five thousand million does not fit a 32-bit integer, so this fails if the amount of gold is
    // ever narrowed on its way in.
    EXPECT_EQ(role().gold.ct, 5e9);
    EXPECT_THAT(each(library().heroList(), &HeroModel::globalId), ElementsAre("40001_1", "40001_2"));

    // Even a change that no model reads is announced.
    change(R"({"Shop": {"update": {}}})");
    EXPECT_EQ(changesApplied, 1);

    // The flag alone decides whether changes are taken.
    library().setInit(false);
    // Refused while the flag is down, and not kept for later: the same change has to be sent again
    // once the flag is up.
    change(R"({"Role": {"update": {"name": "Late"}}})");
    EXPECT_EQ(changesApplied, 1);
    library().setInit(true);
    change(R"({"Role": {"update": {"name": "Late"}}})");
    EXPECT_EQ(role().name, "Late");
}

TEST_F(DataLibraryTest, MalformedChangesLeaveTheStateAlone) {
    login(kVeteran);
    std::vector<std::string> told;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { told.push_back(line); });
    const auto before = summary();
    const auto sections = json(kVeteran);
    // Names of the entries inside the sections. One part carries them all, so the same part can be
    // sent to any section and will hit the entries that it reads.
    const char* keys[] = {"item", "soulWepons", "summoner", "propUp",   "prop",   "equips",        "heros",  "form",
                          "map",  "mapCT",      "medal",    "tagValue", "tStamp", "monthCardUsed", "userBox"};

    // No list is among these values, because an empty list has a meaning of its own for some
    // entries: it clears the role's upgrades and the rune board.
    for (const Value& junk : {Value(), Value(7), Value("text"), Value(true)}) {
        Value part;
        for (const auto* key : keys) part.set(key, junk);
        // Three depths of damage: the section itself is junk, its "update" and "delete" are junk,
        // or both are maps whose entries are junk. With four junk values that makes twelve
        // messages for a section.
        for (const Value& section :
             {junk, Value{{"update", junk}, {"delete", junk}}, Value{{"update", part}, {"delete", part}}}) {
            for (const auto& known : sections.members()) {
                // A readable VIP record replaces the last one, whatever it holds.
                if (known.key == "Vip" && section["update"].isObject()) continue;
                library().update(withPrefix({{known.key, section}}));
                // Stops at the first difference. Each message is applied on top of the last, so
                // after one leak the later comparisons would blame the wrong section.
                ASSERT_EQ(summary(), before) << known.key << ": " << section;
            }
        }
        // The whole message can be junk too, with no section to look into.
        library().update(junk);
    }
    // Each section that was no map is told of once.
    EXPECT_EQ(
        std::ranges::count_if(
            told, [](const std::string& line) { return line.find("_Role of the changes is not a map;") != line.npos; }),
        1);
    // Thirteen sections arrive as bare values several times over, yet thirteen lines are expected
    // in all, so a repeated fault does not flood the log.
    EXPECT_EQ(
        std::ranges::count_if(told, [](const std::string& line) { return line.find("is not a map") != line.npos; }),
        static_cast<long>(sections.size()));

    // Here the sections are well formed and the damage lies deeper: a number or text where a
    // hero's record belongs, text as an amount, a list in place of a map, and deletions of ids
    // that are not owned, are empty or lack a serial. The entry 40001 without "_1" must not delete
    // either hero of that kind.
    change(R"({"Shop": {"update": {}},
        "Hero": {"update": {"heros": {"40001": {"1": 5}, "40002": "x"}}, "delete": {"heros": ["49999_1", "", "40001"]}},
        "Item": {"delete": {"item": ["60001_2"]}},
        "RoleProp": {"update": {"prop": {"69001": {"0": {"ct": "lots"}}, "12": [{"ct": 1}]}}, "delete": {"prop": ["5_0"]}}})");
    EXPECT_EQ(summary(), before);
}

TEST_F(DataLibraryTest, AChangeRecomputesOnlyTheHeroesThatItTouches) {
    login(kVeteran);
    // Both models are held across all the changes below, which works because a change updates the
    // listed model in place. The last check of the test confirms that the list still holds these
    // two.
    const auto wearer = library().findHero("40001_1");
    const auto other = library().findHero("40001_2");
    constexpr int kUntouched = -1;
    const auto recomputedBy = [&](std::string_view sections) {
        // A recompute writes over the marker, so a power other than -1 tells that the hero was
        // computed again, even if the result equals its former power.
        wearer->power = other->power = kUntouched;
        change(sections);
        return std::array{wearer->power != kUntouched, other->power != kUntouched};
    };

    EXPECT_THAT(recomputedBy(R"({"Hero": {"update": {"heros": {"40001": {"2": {"exp": 1}}}}}})"),
                ElementsAre(false, true));
    // The hero is not named in a section of its own; it is reached through the piece's "iu". The
    // other hero wears nothing of this and must keep its marker.
    EXPECT_THAT(recomputedBy(R"({"Equip": {"update": {"equips": {"70001": {"1": {"iu": "40001_1", "lv": 2}}}}}})"),
                ElementsAre(true, false));
    EXPECT_THAT(recomputedBy(R"({"Role": {"update": {"name": "Elm"}}})"), ElementsAre(false, false));
    // Upgrades belong to the role and count for every hero, so this one entry reaches both, while
    // the role's name above reaches neither.
    EXPECT_THAT(recomputedBy(R"({"Role": {"update": {"propUp": {}}}})"), ElementsAre(true, true));
    EXPECT_THAT(library().heroList(), ElementsAre(wearer, other));
}

TEST_F(DataLibraryTest, AnyUpgradeValueReplacesTheRolesUpgrades) {
    login(kVeteran);
    auto& role = GameConfig::instance().role;
    // Without a bonus to begin with, the zero expected below would prove nothing.
    ASSERT_GT(role.propUp.getProperty(Prop::Hp), 0);
    // The second hero wears no piece, so the drop and the return of its hit points come from the
    // upgrades alone.
    const auto hero = library().findHero("40001_2");
    const double before = hero->props[Prop::Hp];

    change(R"({"Role": {"update": {"propUp": []}}})");
    EXPECT_EQ(role.propUp.getProperty(Prop::Hp), 0) << "an empty list means no upgrades";
    EXPECT_LT(hero->props[Prop::Hp], before);
    change(R"({"Role": {"update": {"propUp": {"400001": 1}}}})");
    // Exact equality is meant: the upgrades are computed from scratch and not added to what was
    // there, so a round trip leaves no remainder.
    EXPECT_EQ(hero->props[Prop::Hp], before);
}

TEST_F(DataLibraryTest, AnEmptyStackStaysListedUntilItIsDeleted) {
    login(R"({"Item": {"item": {"60001": {"1": {"ct": 0}}}}})");
    const auto counts = [] { return each(library().itemList(), &ItemModel::count); };
    const auto setCount = [](int count) {
        // Six maps are open at the point where the count goes in, so six braces close the text.
        change(R"({"Item": {"update": {"item": {"60001": {"1": {"ct": )" + std::to_string(count) + "}}}}}}");
    };
    // A stack that is already empty at the load is not listed at all. One that runs down to 0
    // later stays, as the next check shows.
    EXPECT_THAT(counts(), IsEmpty());
    setCount(3);
    setCount(0);
    EXPECT_THAT(counts(), ElementsAre(0));
    // The first two parts of an id, kind and serial, name the stack; the rest is ignored, so this
    // deletes 60001_1.
    change(R"({"Item": {"delete": {"item": ["60001_1_extra"]}}})");
    EXPECT_THAT(counts(), IsEmpty());
    setCount(2);
    EXPECT_THAT(counts(), ElementsAre(2));
}

TEST_F(DataLibraryTest, ALoadListsOnlyWhatItsDataHolds) {
    // The board is built from this table during a load, so the rows must be there before the
    // login.
    setTable("fuwen", R"([{"id": 460001}, {"id": 460002}])");
    login(kVeteran);
    // A second load on top of the first. Sections that arrive replace their lists instead of
    // merging into them: hero 40001_1 is gone although nothing deleted it.
    library().initData(withPrefix(json(R"({"Item": {"item": {}}, "SoulWepon": {}, "Equip": {"equips": {}},
        "Hero": {"heros": {"40001": {"2": {}}}}, "Fuwen": {"fuwen": {}}})")));
    EXPECT_THAT(library().itemList(), IsEmpty());
    EXPECT_THAT(library().excEquipList(), IsEmpty());
    EXPECT_THAT(library().equipList(), IsEmpty());
    EXPECT_THAT(library().heroList(), ElementsAre(library().getHero("40001_2")));
    EXPECT_THAT(library().fuwenList(), SizeIs(2)) << "one row of the board for each row of its table";

    library().initData(withPrefix(json(R"({"RoleList": {"roles": {"250001": {"sk": [1]}}}})")));
    // The empty "RoleList" clears the leader that the load before brought. The veteran had
    // formations for two summoners, and only the one sent here is left.
    library().initData(withPrefix(json(R"({"RoleList": {}, "Form": {"form": {"250003": ["40001_2"]}}})")));
    EXPECT_THAT(library().leaderList, IsEmpty());
    EXPECT_THAT(library().formations.roleForm.forms(), SizeIs(1)) << "the stores are made anew";
    EXPECT_THAT(library().formations.arenaForm.forms(), IsEmpty());
}

TEST_F(DataLibraryTest, TheCurrencyMapNamesTheRolesRecordOfEachItem) {
    login();
    EXPECT_EQ(std::ssize(DataLibrary::Role_Prop_Map), 11);
    // The third member points to a field of the role, so each entry is followed to the live record
    // and the id found there is compared with the map's own.
    for (const auto& [id, name, property] : DataLibrary::Role_Prop_Map) EXPECT_EQ((role().*property).id, id) << name;
    const auto* experience = std::ranges::find(DataLibrary::Role_Prop_Map, itemId::Experience, &RoleProp::itemId);
    EXPECT_EQ(experience->name, "exp");
}

TEST_F(DataLibraryTest, TheFormationStoresStandOnlyOnceALoadHasBroughtThem) {
    login(R"({"Role": {"roleId": 8}})");
    EXPECT_EQ(library().roleForm(), nullptr);
    EXPECT_EQ(library().minForm(), nullptr);
    EXPECT_EQ(library().arenaForm(), nullptr);
    // An empty section is enough. The pointers tell whether formations have arrived, not whether
    // there are any seats in them.
    library().initData(withPrefix(json(R"({"Form": {}})")));
    // The addresses are compared because callers must get the library's own stores and not copies
    // of them.
    EXPECT_EQ(library().roleForm(), &library().formations.roleForm);
    EXPECT_EQ(library().minForm(), &library().formations.minForm);
    EXPECT_EQ(library().arenaForm(), &library().formations.arenaForm);
}

TEST_F(DataLibraryTest, ThePoolsGiveOneModelForEachIdUntilTheServerDeletesIt) {
    login(R"({"Hero": {"heros": {"40001": {"1": {}}}}})");
    // Only kind and serial choose the model, so an id with a longer tail finds the same one as
    // 40001_1.
    const auto hero = library().getHero("40001_1_old");
    EXPECT_EQ(hero, library().heroList().at(0));
    EXPECT_NE(library().getHero("40001_2"), hero);

    const auto stranger = library().getEquip("70001_9");
    EXPECT_THAT(library().equipList(), IsEmpty()) << "a look-up owns nothing";
    // Deletion reaches the pool even for a piece that the player never owned, and an id that no
    // one has asked for does no harm.
    change(R"({"Hero": {"delete": {"heros": ["40001_1"]}}, "Equip": {"delete": {"equips": ["70001_9", "79999_1"]}}})");
    EXPECT_THAT(library().heroList(), IsEmpty());
    // The old models are still held here, so their addresses cannot be used again and a different
    // pointer surely means a new model.
    EXPECT_NE(library().getHero("40001_1"), hero);
    EXPECT_NE(library().getEquip("70001_9"), stranger);

    const auto kept = library().getHero("40001_3");
    ModelMemoryPool::release();
    EXPECT_NE(library().getHero("40001_3"), kept) << "an emptied pool builds every model anew";
}

TEST_F(DataLibraryTest, ThePoolsAreTheClientsAndOutliveALibrary) {
    login(R"({"Hero": {"heros": {"40001": {"1": {}}}}})");
    const auto hero = library().getHero("40001_1");
    // Ends this library alone; the next use of library() gets a new, empty one. The look-ups by id
    // are static and read the pools, which stay as they are.
    DataLibrary::release();
    EXPECT_THAT(library().heroList(), IsEmpty()) << "the lists are the library's";
    EXPECT_EQ(DataLibrary::getHero("40001_1"), hero);
    EXPECT_EQ(library().findHero("40001_1"), nullptr) << "pooled, but not owned by this library";

    releaseModels();
    EXPECT_NE(DataLibrary::getHero("40001_1"), hero) << "a re-login empties the pools";
}

TEST_F(DataLibraryTest, WhatAPooledRowIsBuiltWithCountsOnlyForItsBuilding) {
    // The state is used when the row is first built. Asking again with another state gives back
    // the pooled row, still Claimable, so a caller cannot change a row by looking it up.
    const auto reward = library().getUpLevelRewards("300005", RewardState::Claimable);
    EXPECT_EQ(library().getUpLevelRewards("300005", RewardState::NotYet), reward);
    EXPECT_EQ(reward->state, RewardState::Claimable);
    EXPECT_EQ(library().getUpLevelRewards("300006")->state, RewardState::NotYet);

    const auto rune = library().getFuwen("460001", 3);
    EXPECT_EQ(library().getFuwen("460001", 1), rune);
    EXPECT_EQ(rune->parted, 3);
    // Neither 2.5 nor the text "3" is cut or converted; both leave the count at 0.
    EXPECT_EQ(library().getFuwen("460002", 2.5)->parted, 0) << "only a whole number of parts";
    EXPECT_EQ(library().getFuwen("460003", "3")->parted, 0);
}

TEST_F(DataLibraryTest, ChangingOneSummonersFormationKeepsTheOthersSeated) {
    login(kVeteran);
    // No summoner is given, so this reads the list of the one in use, 250001. Its 0 becomes a seat
    // with no hero and an empty id, which keeps the later seats in place.
    const auto seats = DataHelper::getFormList();
    EXPECT_THAT(each(seats, &FormModel::hero), ElementsAre(library().findHero("40001_1"), nullptr));
    EXPECT_THAT(each(seats, &FormModel::hid), ElementsAre("40001_1", ""));
    // A summoner without a list falls back to the first normal one, but gets nothing from the
    // arena store.
    EXPECT_EQ(DataHelper::getFormList("250009"), seats);
    EXPECT_THAT(DataHelper::getFormList("250009", FormType::Arena), IsEmpty());

    // Empties the normal seats of 250001 and the arena seats of 250002, in the different forms
    // that an empty seat or list can take. The marks must then follow the seats that remain: the
    // second hero and weapon in the normal store, the first ones in the arena.
    change(R"({"Form": {"update": {"form": {"250001": [""]}, "wepon": {"250001": []},
                                   "arenaForm": {"250002": [0]}, "arenaWepon": {"250002": []}}}})");
    EXPECT_THAT(each(library().heroList(), &HeroModel::onForm), ElementsAre(false, true));
    EXPECT_THAT(each(library().excEquipList(), &ExcEquipModel::onForm), ElementsAre(false, true));
    EXPECT_THAT(each(library().heroList(), &HeroModel::arenaForm), ElementsAre(true, false));
    EXPECT_THAT(each(library().excEquipList(), &ExcEquipModel::onArenaForm), ElementsAre(true, false));
}

// An arena seat holds the pool's model of its hero, so a hero that the player comes to own later is already marked.
TEST_F(DataLibraryTest, AnArenaSeatMarksItsHeroEvenBeforeThePlayerOwnsIt) {
    login(kVeteran);
    change(R"({"Form": {"update": {"arenaForm": {"250003": ["40001_9"]}, "arenaWepon": {"250003": ["580001_9"]}}}})");
    // The player does not own this hero, so it has to be asked for through the pool; findHero
    // looks through the owned ones.
    EXPECT_TRUE(library().getHero("40001_9")->arenaForm);
    EXPECT_TRUE(library().getExcEquip("580001_9")->onArenaForm);
    // Owning the hero takes over the pooled model with its mark. A new model here would start
    // without it, and no formation is sent again to set it.
    change(R"({"Hero": {"update": {"heros": {"40001": {"9": {"exp": 0}}}}}})");
    EXPECT_TRUE(library().findHero("40001_9")->arenaForm);
}

// A piece's wearer recomputes through the pool, so a seated hero that the player does not own is counted too.
TEST_F(DataLibraryTest, AChangedPieceRecomputesItsWearerWhereverThatHeroIsHeld) {
    login(kVeteran);
    // Holding the model keeps its address in use, which makes the pointer check below meaningful.
    const auto stranger = library().getHero("40001_9");
    const int before = stranger->power;
    change(R"({"Equip": {"update": {"equips": {"70001": {"2": {"iu": "40001_9", "lv": 3}}}}}})");
    EXPECT_EQ(library().getHero("40001_9"), stranger);
    EXPECT_NE(stranger->power, before);
    EXPECT_EQ(library().findHero("40001_9"), nullptr) << "it is still not the player's";
}

// A leader reads its row, and the server's record replaces the row's skills; the list is built anew each time.
TEST_F(DataLibraryTest, ALeaderTakesItsRowAndTheSkillsOfItsRecord) {
    setTable("role", R"([{"id": 250001, "name": "Ada", "rare": 2, "skills": ["100001", "100002"]}])");
    // The part before the underscore picks the row of the table, while the full id is kept as the
    // global one.
    EXPECT_THAT(LeaderModel("250001_4").skills, ElementsAre("100001", "100002"));
    EXPECT_EQ(LeaderModel("250001_4").globalId, "250001_4");

    login(R"({"RoleList": {"roles": {"250001": {"sk": [3, 1]}}}})");
    ASSERT_THAT(library().leaderList, SizeIs(1));
    EXPECT_EQ(library().leaderList[0].name, "Ada");
    EXPECT_EQ(library().leaderList[0].rare, "2");
    // The record's numbers become text and keep the order in which they were sent; they are not
    // sorted.
    EXPECT_THAT(library().leaderList[0].skills, ElementsAre("3", "1"));

    // A record without "sk" means no skills. It does not bring back the two of the table's row.
    change(R"({"RoleList": {"update": {"roles": {"250001": {}}}}})");
    ASSERT_THAT(library().leaderList, SizeIs(1));
    EXPECT_THAT(library().leaderList[0].skills, IsEmpty());
}

// The plain query gives a new list of the stored seats; asked for the reference, the stored list itself.
TEST_F(DataLibraryTest, AFormationListIsTheStoredOneOnlyWhenAskedForByReference) {
    login(kVeteran);
    auto copy = DataHelper::getFormList();
    copy.pop_back();
    EXPECT_THAT(DataHelper::getFormList(), SizeIs(2)) << "a new list";
    EXPECT_EQ(DataHelper::getFormList().front(), copy.front()) << "of the same seats";

    // It must be bound as a reference, since a plain auto would copy the list and the edits below
    // would not reach the library.
    auto& stored = DataHelper::getFormList({}, DataHelper::reference);
    EXPECT_EQ(&stored, &library().formations.roleForm.getFormById(GameConfig::instance().role.role_us));
    // Takes the empty second seat out of the library's own list, so the next plain query finds one
    // seat instead of two.
    stored.pop_back();
    EXPECT_THAT(DataHelper::getFormList(), SizeIs(1));
    auto& pieces = DataHelper::getEquipFormList({}, DataHelper::reference);
    pieces.clear();
    EXPECT_THAT(DataHelper::getEquipFormList(), IsEmpty());

    // A summoner without a list gets the first one of the normal store, and nothing of the arena's.
    EXPECT_EQ(&DataHelper::getFormList("250009", DataHelper::reference), &stored);
    EXPECT_THAT(DataHelper::getFormList("250009", DataHelper::reference, FormType::Arena), IsEmpty());
}

TEST_F(DataLibraryTest, HeroesAreSortedByRarityStarIdAndPower) {
    // Seven heroes go in, made so that each rule decides once: 40001_4 leads by rarity, 40001_3 by
    // stars, 40002_6 by its higher id, and 40001_2 stands before 40001_1 by the power that its
    // experience gives. The locked 40001_5 and 40003_7 are left out.
    login(R"({"Hero": {"heros": {
        "40001": {"1": {"exp": 0}, "2": {"exp": 300}, "3": {"es": 410001}, "4": {"rare": 420002}, "5": {"lock": 1}},
        "40002": {"6": {}}, "40003": {"7": {}}}}})");
    const auto heroes = DataHelper::getHeroList({.clearLock = true, .isSort = true, .notSum = true});
    EXPECT_THAT(each(heroes, &HeroModel::globalId), ElementsAre("40001_4", "40001_3", "40002_6", "40001_2", "40001_1"));
    EXPECT_THAT(DataHelper::getHeroAvaList(), ElementsAre("squire", "knight"));
}

TEST_F(DataLibraryTest, OnlyAnEmptyListResetsTheRuneBoard) {
    setTable("fuwen", R"([{"id": 460001}, {"id": 460002}])");
    login(R"({"Fuwen": {"fuwen": {"460001": 3}}})");
    // A change adds to the board: the 3 parts of the first rune stay. The id 469999 has no row in
    // the table, so it is passed over.
    change(R"({"Fuwen": {"update": {"fuwen": {"460002": 1, "469999": 1}}}})");
    change(R"({"Fuwen": {"update": {"fuwen": {}}}})");
    EXPECT_THAT(each(library().fuwenList(), &FuwenModel::parted), ElementsAre(3, 1));
    // An empty map, as sent just before, says that nothing changed; an empty list says that there
    // are no parts. The rows themselves stay, at 0.
    change(R"({"Fuwen": {"update": {"fuwen": []}}})");
    EXPECT_THAT(each(library().fuwenList(), &FuwenModel::parted), ElementsAre(0, 0));
}

TEST_F(DataLibraryTest, ARecruitOfferNeedsItsSummonerAndStartAndKeepsTheDialogueFlagAsSent) {
    login(R"({"Kael_Gain": {"kinfo": {"id": 250002, "st": 0}, "bDialogue": 1}})");
    EXPECT_FALSE(library().roleRecruit) << "an offer that never started is none";
    change(R"({"Kael_Gain": {"update": {"kinfo": {"id": 250002, "st": 100}, "bDialogue": 2}}})");
    // Stops the test here if there is no offer, because the lines below reach through it.
    ASSERT_TRUE(library().roleRecruit);
    EXPECT_EQ(library().roleRecruit->st, 100);
    // The flag is a number and not a yes or no, so 2 must not turn into 1.
    EXPECT_EQ(library().roleRecruit->bDialogue, 2);
    change(R"({"Kael_Gain": {"update": {"kinfo": {"id": 250003, "st": 200}}}})");
    EXPECT_EQ(library().roleRecruit->id, "250003");
    // A new offer replaces the last one whole; the 2 of the former offer is not carried over.
    EXPECT_EQ(library().roleRecruit->bDialogue, 0);
}

TEST_F(DataLibraryTest, TellsTheGuideOfItsProgressAndOfTheCampaigns) {
    std::vector<GuideProgress> reports;
    int campaignChanges = 0;
    // Connected before the login, because the load itself already reports the first step.
    ModelHooks::instance().guideProgress.connect(lifetime, [&](const GuideProgress& p) { reports.push_back(p); });
    ModelHooks::instance().campaignChanged.connect(lifetime, [&] { ++campaignChanges; });

    login(R"({"Map": {}, "NewBee": {"step": 470001, "weakStepList": {"530005": 1}}})");
    // "Map" is a bare number here and the step stands outside any "update", yet the step is still
    // read and reported.
    change(R"({"Map": 1, "NewBee": {"step": 470002}})");
    EXPECT_EQ(campaignChanges, 1);
    EXPECT_THAT(each(reports, &GuideProgress::step), ElementsAre("470001", "470002"));
    // A message without the list reports none at all, which differs from an empty list: the guide
    // can tell "not sent" from "nothing left".
    EXPECT_THAT(each(reports, &GuideProgress::weakStepList),
                ElementsAre(std::vector<std::string>{"530005"}, std::nullopt));
}

TEST_F(DataLibraryTest, NothingOfTheFormerRoleOutlastsARelogin) {
    const auto newcomer = R"({"Role": {"roleId": 8}})";
    login(newcomer);
    // The measure for the whole test: what this role sees when nobody was logged in before it.
    const auto fresh = summary();

    releaseModels();
    login(kVeteran);
    // The static library holds the hero strongly while the test keeps a weak pointer. It expires
    // only when the last owner has let go, so one forgotten reference anywhere fails the check
    // below.
    const std::weak_ptr hero = StaticLibrary::instance().HeroPanel_Hero = library().findHero("40001_1");
    StaticLibrary::instance().FightClock_TotalSpeed = 1000;
    // Leaves a time stamp, a kept fight and a power clock behind, each of which could act after
    // the role has gone.
    role().update({{"tStamp", {{"prt", startTime()}}}});
    VideoInfo::instance().update({{"first", 1}});
    VideoInfo::instance().communicate();
    role().onPowerClock();

    releaseModels();
    login(newcomer);
    // The oldest request is answered only now, with the newcomer logged in, so a reply meant for
    // the former role must not reach the new state.
    server->posts.front().reply({Value{{"late", 1}}});
    // Counted before the last reply and the timers, so any request that a leftover callback or
    // clock sends shows up as a difference.
    const auto posts = server->posts.size();
    server->posts.back().reply({true});
    advanceTimers(1000);
    EXPECT_EQ(summary(), fresh);
    EXPECT_TRUE(hero.expired());
    EXPECT_EQ(StaticLibrary::instance().FightClock_TotalSpeed, 3000);
    EXPECT_EQ(server->posts.size(), posts);
    EXPECT_TRUE(NetHooks::instance().needShowLoading);

    const auto* videos = &VideoInfo::instance();
    releaseModels();
    login();
    // The fight was kept for the first role and comes back with this login, though the newcomer
    // between them did not see it in its summary.
    EXPECT_EQ(VideoInfo::instance().localData(), (Value{{"first", 1}}));
    EXPECT_EQ(&VideoInfo::instance(), videos) << "the kept fights are made once a run";
}

// The login's record ends with the login: its role's stamina refresh never comes, and the next record is a new one.
TEST_F(DataLibraryTest, ReleasingTheRecordEndsItsRoleAndItsStaminaClock) {
    login(kVeteran);
    // Stamping the present time gives the stamina clock something to count from, so there is a
    // refresh pending when the record is released.
    role().update({{"tStamp", {{"prt", startTime()}}}});
    const auto posts = server->posts.size();
    GameConfig::release();
    advanceTimers(700);
    EXPECT_EQ(server->posts.size(), posts);
    // Asking for the role again makes a new record, and its empty name shows that nothing of the
    // old one was carried over.
    EXPECT_EQ(role().name, "");
}

TEST_F(DataLibraryTest, ARoleWithNoKeptFightsGetsAnEmptyRecordOfThem) {
    login(R"({"Role": {"roleId": 9}})");
    LocalBackUp::clearData(Backup::GameRole);
    // Written when the record of fights is made, before anything reads it.
    resetSingleton<VideoInfo>();
    // Called for its effect alone: making the record is what writes the empty map into the backup
    // that was cleared above.
    VideoInfo::instance();
    EXPECT_EQ(LocalBackUp::getData(backup::ArenaVideos), Value::object());
    EXPECT_EQ(VideoInfo::instance().localData(), Value::object());
}

}
}
