/*
 * Parses raw fight records into a FightFormat and checks what comes out: the seed, upgrades, skill
 * slots, seats, maps and asset lists. A test writes table rows, which return their ids, refers to
 * these ids in data, and calls format() to read both. Since format() parses data as it stands at
 * the call, a test can change one field and parse again. The last test takes its data from
 * FightDemoData instead, which builds a whole fight from an event's rows.
 */
#include "model/fight/FightDemoData.h"
#include "model/hero/FightHeroModel.h"
#include "support/Text.h"
#include "tests/battle/BattleFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

using FightFormatTest = BattleFixture;

// Empty slots appear as empty strings, so the result shows the position of a skill as well as its
// id.
std::vector<std::string> idsOf(const std::vector<FightSide::Skill>& skills) {
    std::vector<std::string> ids;
    for (const auto& skill : skills) ids.push_back(skill.id);
    return ids;
}

TEST_F(FightFormatTest, ReadsTheSeedAndTheFightTag) {
    // The tag becomes an unsigned number of 32 bits: the fraction goes, -1 wraps to the highest
    // value, and 4294967301 is 2^32 + 5 and leaves 5. Text must be a number as a whole, so
    // "1700_3" gives 0 and not 1700.
    const std::pair<Value, std::uint32_t> cases[] = {{"17", 17},    {17.9, 17}, {-1, 0xFFFFFFFF}, {4294967301.0, 5},
                                                     {"1700_3", 0}, {"", 0},    {nullptr, 0}};
    for (const auto& [tag, seed] : cases) {
        data.set("vTag", tag);
        EXPECT_EQ(format()->seed(), seed) << tag;
    }
    EXPECT_EQ(format()->fightTag(), "");
    data.set("fightTag", "pvp_week");
    EXPECT_EQ(format()->fightTag(), "pvp_week");
}

TEST_F(FightFormatTest, TheLastExclusivePieceAloneGivesTheGrooveBonus) {
    wave("atk", {hero()});
    const std::string bonus = row("ability", json("{'type': 'pc', 'changeProp': {'hp': 1}}"));
    // row() picks the ids itself, so rows are added until one gets the id 402013 that the bonus is
    // tied to. The condition does the work and the body stays empty.
    while (row("rolePropUp", {{"ability", bonus}}) != "402013") {
    }
    // Ten upgrades are there from the start, worth 1 hit point each through the ability, so the
    // base of 10000 reads 10010 without any bonus.
    data.set("roleInfo", json("{'atk': {'propUp': {'402013': 10}}}"));

    // The bonus is the lowest of a piece's first five stones: 4, 3, 2, 4, 5 give 2, and the 0 in
    // sixth place doesn't count. Fewer than five stones, or a lowest of -1, give nothing. In the
    // final row the second piece counts with 1 although the first would give 3; the entries
    // without stones after it are passed over.
    const std::pair<std::string, double> cases[] = {
        {"[]", 10010},
        {"[{'stone': [2]}]", 10010},
        {"[{'stone': [4, 3, 2, 4, 5, 0]}]", 10012},
        {"[{'stone': [4, 3, 2, 4, -1]}]", 10010},
        {"[{'stone': [3, 3, 3, 3, 3]}, {'stone': [1, 1, 1, 1, 1]}, {'id': 1}, null]", 10011},
    };
    for (const auto& [pieces, hp] : cases) {
        data.edit("exEq").set("atk", json(pieces));
        const auto parsed = format();
        EXPECT_EQ(parsed->atk().waves[0][0]->props[Prop::Hp], hp) << pieces;
        // The bonus is added to the upgrade count itself, and the hit points follow from that.
        EXPECT_EQ(parsed->atk().role.propUp["402013"], hp - 10000) << pieces;
    }
    // A side without a record holds no upgrades.
    EXPECT_EQ(format()->def().role.propUp, Value::object());
}

TEST_F(FightFormatTest, OnlyTheAttackersSkillsAreSlottedAndRobotsAreNamed) {
    const std::string sid = row("role", json("{'skills': [100004, '100002', 100003, 100001]}"));
    // The second skill of the role's list, 100002, isn't owned, and 100009 is owned but not in the
    // list.
    const std::string skills = "[{'100003': 1, '100001': 1, '100004': 1}, {'100009': 1}]";
    data = json("{'roleInfo': {'atk': {'sid': " + sid + "}, 'def': {'rid': 'robot', 'name': 'x'}}, " +
                "'roleSkill': {'atk': " + skills + ", 'def': " + skills + "}}");
    const auto parsed = format();
    // The attacker's three slots follow the role's own order. A skill that isn't owned leaves its
    // slot empty, so the others don't move up, and the fourth entry has no slot.
    EXPECT_THAT(idsOf(parsed->atk().roleSkills), ElementsAre("100004", "", "100003"));
    // The defender gets the first three owned skills by ascending id without regard to slots; the
    // full list of four is kept beside them.
    EXPECT_THAT(idsOf(parsed->def().roleSkills), ElementsAre("100001", "100003", "100004"));
    EXPECT_EQ(parsed->def().listedRoleSkills.size(), 4u);
    // The given name 'x' is replaced by one with a dot after three characters. It is decoded first
    // because find() on UTF-8 text would count bytes.
    EXPECT_EQ(decodeUtf8(parsed->def().role.name).find(U'·'), 3u);
}

TEST_F(FightFormatTest, RebuildingTheModelsGivesEveryWaveNewHeroesOfTheSameData) {
    wave("atk", {hero("'hp': 500"), nullptr});
    wave("def", {hero("'hp': 300")});
    wave("def", {nullptr, hero("'hp': 200")});
    const auto parsed = format();
    // Holding these references keeps the old heroes alive, so a new hero can't be given the same
    // address and the comparisons below tell them apart.
    const Ref<FightHeroModel> attacker = parsed->getAtkHeros()[0];
    const Ref<FightHeroModel> last = parsed->getDefHeros(1)[1];

    parsed->initAllModes();
    ASSERT_EQ(parsed->getAtkHeros().size(), 2u);
    EXPECT_NE(parsed->getAtkHeros()[0], attacker);
    EXPECT_EQ(parsed->getAtkHeros()[0]->props[Prop::Hp], attacker->props[Prop::Hp]);
    EXPECT_FALSE(parsed->getAtkHeros()[1]);
    // Counts the defender's waves; rebuilding must replace them and not append to them.
    EXPECT_EQ(parsed->pveLength(), 2);
    EXPECT_FALSE(parsed->getDefHeros(1)[0]);
    EXPECT_NE(parsed->getDefHeros(1)[1], last);
    EXPECT_EQ(parsed->getDefHeros(1)[1]->props[Prop::Hp], last->props[Prop::Hp]);
}

TEST_F(FightFormatTest, ASeatKeepsOnlyWhatCountsAsTrueOfItsSevenKeys) {
    // An id becomes text, while exp keeps its number in the record. 'avaTest': 0 and 'bk': 0 count
    // as missing and give way to the defaults -1 and {}, and the keys 'es' and 'xlct' are dropped.
    EXPECT_EQ(ItemForm(json("{'id': 40001, 'avaTest': 0, 'bk': 0, 'es': '410009', 'xlct': 5, 'exp': 12}")).record,
              json("{'id': '40001', 'exp': 12, 'rare': '0', 'sk': [], 'eq': [], 'bk': {}, 'avaTest': -1}"));
    const ItemForm seat(json("{'id': '40001_3', 'exp': 12, 'avaTest': 2, 'sk': [1, 2], 'bk': [4]}"));
    EXPECT_EQ(seat.id, "40001_3");
    // The field gives as text what the record holds as the number 12.
    EXPECT_EQ(seat.exp, "12");
    EXPECT_EQ(seat.rare, "0");
    EXPECT_EQ(seat.sk, json("[1, 2]"));
    EXPECT_EQ(seat.eq, Value::array());
    EXPECT_EQ(seat.bk, json("[4]"));
    EXPECT_EQ(seat.avaTest, 2);
    EXPECT_EQ(ItemForm(json("{'avaTest': 0}")).avaTest, -1);
}

TEST_F(FightFormatTest, WavesOnOneMapMirrorItAndLoadItsPictureOnce) {
    // Without a fight id there is no map, and the result is a default background rather than a
    // failure.
    EXPECT_EQ(format()->getFightBG(0), FightBackground());
    const std::string a = row("fightMap", json("{'source': 'map_a'}"));
    const std::string b = row("fightMap", json("{'source': 'map_b'}"));
    // The map is given once as a number and once as text, which must count as the same map. The
    // "_1" after the event's id has to be cut off before the row is looked up.
    data.set("fightId", row("fightEvent", json("{'maps': [" + a + ", '" + a + "', " + b + "]}")) + "_1");
    const std::int32_t first = Value(a).toInt();
    const std::int32_t second = Value(b).toInt();
    // Wave 1 repeats the map of wave 0 and is mirrored. From wave 3 on the list is used up, so its
    // last map stays and is mirrored at every second wave.
    const FightBackground expected[] = {{first}, {first, true}, {second}, {second, true}, {second}};
    for (int wave = 0; wave < 5; ++wave) EXPECT_EQ(format()->getFightBG(wave), expected[wave]) << wave;
    EXPECT_THAT(format()->getFightBGSource(), ElementsAre("map_a", "map_b"));
    EXPECT_EQ(format()->fightConfig()["maps"].items().size(), 3u);
}

TEST_F(FightFormatTest, TheAssetListsFollowTheWavesAndKeepTheirDuplicates) {
    const Value first = hero("", skill("'source': ['atk_a']"));
    // The same hero on two seats makes the duplicate that the lists below must keep.
    wave("atk", {first, 0, first});
    wave("atk", {hero("", skill("'source': ['atk_b']"))});
    wave("def", {hero("", skill("'source': ['def_a']"))});
    const std::string effect = row("effect", json("{'source': ['fx']}"));
    const std::string summonerSkill = skill("'source': ['role_x'], 'effect': [" + effect + "]");
    summoner("atk", {summonerSkill});
    summoner("def", {summonerSkill});
    data.edit("exSkills").set("atk", json("[{'" + skill("'source': ['ex_y']") + "': 1}]"));
    const auto parsed = format();

    EXPECT_THAT(parsed->getAtkSkillSource(0), ElementsAre("atk_a", "atk_a"));
    EXPECT_THAT(parsed->getAtkSkillSource(1), ElementsAre("atk_b"));
    // A wave number past the end gives an empty list.
    EXPECT_THAT(parsed->getAtkSkillSource(2), ::testing::IsEmpty());
    EXPECT_THAT(parsed->getAllAtkSkillSources(), ElementsAre("atk_a", "atk_a", "atk_b"));
    EXPECT_THAT(parsed->getAllDefSkillSources(), ElementsAre("def_a"));
    // Both summoners contribute, so the entry appears twice; the 'fx' of the skill's effect isn't
    // part of this list.
    EXPECT_THAT(parsed->getRoleSkillSource(), ElementsAre("role_x", "role_x"));
    EXPECT_THAT(parsed->getExSkillSource(), ElementsAre("ex_y"));
    EXPECT_THAT(idsOf(parsed->getAtkExSkillData()), ElementsAre(parsed->atk().exSkills[0].id));
    EXPECT_EQ(parsed->roleInfo().atk.sid, parsed->atk().role.sid);
}

TEST_F(FightFormatTest, TheTutorialsFightIsBuiltFromItsEvent) {
    const std::string id = hero()["id"].toText();
    const std::string first = row("enemyForm", json("{'friend': [" + id + ", 0, '" + id + "']}"));
    const std::string second = row("enemyForm", json("{'enemy': [" + id + "]}"));
    // The middle entry names no wave row. The first row has no 'enemy' and the second no 'friend',
    // so each lacks one side.
    const std::string event = row("fightEvent", json("{'enemy': [[[" + first + "]], [[]], [[" + second + "]]]}"));
    const std::string sid = row("role", json("{'skills': [100001]}"));
    const std::string trailing = row("fightEvent", json("{'enemy': [[[" + second + "]], [[]]]}"));
    format();

    data = FightDemoData::testNewBee(event, sid);
    const auto parsed = format(false);
    EXPECT_THAT(parsed->atk().waves[0], ElementsAre(::testing::NotNull(), nullptr, ::testing::NotNull()));
    // The first wave has seven empty seats because its row names no enemies, the second has the
    // single enemy. The entry without a row adds no wave between them.
    EXPECT_THAT(parsed->def().waves, ElementsAre(::testing::SizeIs(7), ::testing::SizeIs(1)));
    EXPECT_EQ(parsed->atk().roleSkills[0].lv, 10);
    EXPECT_THAT(idsOf(parsed->atk().exSkills), ElementsAre("101006"));
    EXPECT_EQ(parsed->atk().dragon, "119997");

    EXPECT_EQ(FightDemoData::formFormat(event), data["form"]);
    // Only after a last entry without a wave row do both sides keep an empty wave.
    EXPECT_EQ(FightDemoData::formFormat(trailing)["atk"], json("[[0, 0, 0, 0, 0, 0, 0], []]"));
    // Without a summoner the three slots stay empty.
    data = FightDemoData::testNewBee(event);
    EXPECT_THAT(idsOf(format(false)->atk().roleSkills), ElementsAre("", "", ""));
}

}
}
