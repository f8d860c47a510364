/*
 * Makes each skill of two tables the opening action of a staged fight and checks that all the
 * pictures its rows name appear on the stage. picturesOf gathers the names, startFight bends the
 * tables so that the skill comes first, and strikeOff takes away the names it sees, look after
 * look, until none should be left. The changed rows stay loaded, so each fight sets anew the ones
 * that name its skill.
 */
#include <set>

#include "config/GameData.h"
#include "display/DisplayContainer.h"
#include "model/skill/SkillModel.h"
#include "screens/battle/FightManager.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"

namespace veyra::testing {
namespace {

constexpr int kCaster = 40001;
constexpr int kCasterFigure = 122001;
constexpr int kBystander = 40006;
constexpr int kDragonSkill = 119997;
constexpr int kPicksTheDead = 3;

void changeRow(std::string_view table, const Value& id, const Value& fields) {
    Value rows = Value::array();
    // The table is rebuilt whole and loaded again, with the fields laid over the row of that id;
    // ids compare as text, so the number 40001 also finds "40001".
    for (Value row : GameData::getItems(table)) {
        if (row["id"].toText() == id.toText()) {
            for (const auto& [key, value] : fields.entries()) row.set(key, value);
        }
        rows.push(row);
    }
    GameData::loadTable(table, rows);
}

/// The clips, particles and projectile that the skill's rows name.
std::set<std::string> picturesOf(const SkillModel& skill) {
    std::set<std::string> names;
    auto lists = skill.dandaoEffect;
    lists.insert(lists.end(), {skill.effect, skill.atkEffect});
    for (const auto& ids : lists) {
        for (const auto& id : ids) {
            const Value row = GameData::getItemConfig(id);
            if (row["effectName"].truthy() && row["type"].toText() != "2") names.insert(row["effectName"].toText());
        }
    }
    if (!skill.dandao.empty()) names.insert(GameData::getItemConfig(skill.dandao)["dandao"].toText());
    return names;
}

void strikeOff(std::set<std::string>& names, const DisplayObject& object) {
    // A hidden container hides what it holds, so its whole branch is passed over.
    if (!object.visible()) return;
    names.erase(object.name());
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
        for (const auto& child : container->children()) strikeOff(names, *child);
    }
}

class SkillEffects : public Journey {
protected:
    /// Starts a fight whose first action is that skill: the first hero's, or the summoner's.
    void startFight(std::string_view table, const Value& skill) {
        const bool summoners = table == "roleSkill" || skill["id"].toInt() == kDragonSkill;
        // Nobody has fallen at the first action, so a skill that aims at the dead would have no
        // target.
        if (skill["ai"].toInt() == kPicksTheDead) changeRow(table, skill["id"], {{"ai", 0}});
        changeRow(table, skill["id"], {{"cd", 0}});
        changeRow("hero", kCaster, {{"speed", 1000}, {"hp", 1e6}});
        // Speed 1 against the caster's 1000 gives the caster the first turn, and the large hp
        // keeps both standing through it.
        changeRow("hero", kBystander, {{"speed", 1}, {"hp", 1e6}, {"dodge", 0}});
        changeRow("heroAva", kCasterFigure,
                  {{"normalAtk", summoners ? Value("110001") : skill["id"]}, {"skills", Value::array()}});

        const auto seat = [](int hero) { return Value{{"id", hero}, {"rare", "420001"}}; };
        const Value other = seat(kBystander);
        Value data{{"vTag", 1}, {"fightId", 150001}};
        data.edit("form").edit("atk").push(Value::array({other, other, 0, seat(kCaster), 0, other}));
        data.edit("form").edit("def").push(Value::array({other, other, other, other, other, other}));
        data.edit("roleInfo").edit("atk").set("sid", "250001");
        if (summoners) data.edit("dragon").set("atk", skill["id"]);
        FightManager::getInstance().playVideo(data);
    }
};

TEST_F(SkillEffects, EverySampleSkillShowsAllThatItNamesWithOnlyItsOwnAtlases) {
    createRole();
    login();
    for (const std::string_view table : {"heroSkill", "roleSkill"}) {
        const auto rows = GameData::getItems(table);
        // A copy, because startFight reloads the table being walked.
        for (const Value& row : std::vector(rows.begin(), rows.end())) {
            const SkillModel skill(row["id"].toText());
            SCOPED_TRACE(skill.name);
            auto unseen = picturesOf(skill);
            EXPECT_FALSE(skill.effect.empty());

            startFight(table, row);
            // 540 frames in all, looked at every third, so a picture counts if it shows at any one
            // look.
            for (int look = 0; look < 180; ++look) {
                frames(3);
                strikeOff(unseen, QMGame::gameStage());
            }
            EXPECT_THAT(unseen, ::testing::IsEmpty());
            EXPECT_THAT(std::exchange(missing, {}), ::testing::IsEmpty());

            QMGame::gameStage().setWorld(WorldName::Build);
            settle();
            // With its atlases gone, a later skill cannot borrow them and has to name its own.
            QMGame::assetManager().batchRemoveTextureAtlas(skill.source());
        }
    }
}

}
}
