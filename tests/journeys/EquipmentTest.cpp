#include <cmath>
#include <set>

#include "display/Image.h"
#include "model/ColorData.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

Ref<HeroModel> shownHero() {
    return StaticLibrary::instance().HeroPanel_Hero;
}

class EquipmentJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
    }

    void openBrowser() {
        goHome();
        tap("heroBtn");
        settle();
    }

    /// Gives the role one piece of each of these rows, and answers their global ids in the same order.
    std::vector<std::string> grant(std::initializer_list<const char*> ids) {
        std::vector<std::string> pieces;
        sandbox.editRole([&](sandbox::Role& role) {
            for (const auto* id : ids) {
                std::set<std::string> before;
                for (const auto& [serial, record] : role.get(sandbox::section::Equip, "equips")[id].members()) {
                    before.insert(serial);
                }
                role.grant(id, 1);
                for (const auto& [serial, record] : role.get(sandbox::section::Equip, "equips")[id].members()) {
                    if (!before.contains(serial)) pieces.push_back(std::string(id) + "_" + serial);
                }
            }
        });
        return pieces;
    }

    /// Puts a piece on a hero of the role behind the client's back, with its levels.
    void dress(const std::string& hero, const std::string& piece, int slot, int level = 0, int enchant = 0) {
        sandbox.editRole([&](sandbox::Role& role) {
            role.editRecord(piece).set("iu", hero);
            role.editRecord(piece).set("lv", level);
            role.editRecord(piece).set("mac", Value::array({enchant, 0}));
            role.editRecord(hero).edit("eq").editItem(static_cast<std::size_t>(slot)) = piece;
        });
    }

    std::string worn(const std::string& hero, int slot) { return sandbox.role().record(hero)["eq"][slot].toText(); }

    std::string heroOf(const char* heroId) { return sandbox.role().heroOf(heroId); }
};

TEST_F(EquipmentJourney, TheChooserListsTheFreePiecesOfTheSlotAndPutsTheChosenOneOn) {
    // Two free swords of the weapon slot and one worn by another hero; a jerkin of the armour slot.
    const auto pieces = grant({"70001", "70005", "70001", "70002"});
    ASSERT_EQ(pieces.size(), 4u);
    const auto &sword = pieces[0], &blade = pieces[1], &takenSword = pieces[2];
    const auto other = heroOf("40002");
    dress(other, takenSword, 2);
    openBrowser();
    if (shownHero()->globalId == other) tap("heroRight");
    const auto hero = shownHero();
    ASSERT_NE(hero->globalId, other);

    tap("column_weapon");
    ASSERT_EQ(panel(), PanelRemark::EQUIPMENT_CHOOSE_PANEL);
    screenshot(PanelRemark::EQUIPMENT_CHOOSE_PANEL);
    // The rarer piece comes first; the worn sword and the jerkin are not there.
    const auto blades = find("70005");
    const auto swords = find("70001");
    ASSERT_EQ(blades.size(), 1u);
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_FALSE(has("70002"));
    EXPECT_LT(blades[0].center().x, swords[0].center().x);

    // A tap beside the card's button only closes it.
    sandbox.forgetRequests();
    tap("70001");
    ASSERT_TRUE(has("equipInfoPop"));
    EXPECT_TRUE(shows("Militia Sword"));
    EXPECT_TRUE(shows("Plain, honest steel"));
    EXPECT_TRUE(shows("0★0"));
    tapAt({320, 300});
    EXPECT_FALSE(has("equipInfoPop"));
    EXPECT_TRUE(sandbox.commands().empty());

    tap("70005");
    screenshot("EQUIPMENT_CHOOSE_PANEL_card");
    tap("equipPopButton");
    EXPECT_FALSE(has("equipInfoPop"));
    const auto sent = sandbox.lastParam(VeyraRpcTypes::ER_Type_Add);
    EXPECT_EQ(sent["hid"].toText(), hero->globalId);
    EXPECT_EQ(sent["equip"].toText(), blade);
    EXPECT_EQ(sent["index"].toInt(), 2);
    ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(worn(hero->globalId, 2), blade);
    EXPECT_EQ(hero->equipAt(2), blade);
    EXPECT_EQ(sandbox.role().record(sword)["iu"].toText(), "");
    EXPECT_EQ(sandbox.role().record(takenSword)["iu"].toText(), other);

    // The filled slot now opens the details of the new piece, whose take-off empties the slot again.
    tap("column_weapon");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
    EXPECT_TRUE(shows("Stormedge"));
    tap("xiexia");
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(worn(hero->globalId, 2), "");
    EXPECT_EQ(hero->equipAt(2), "");
    EXPECT_EQ(sandbox.role().record(blade)["iu"].toText(), "");
}

TEST_F(EquipmentJourney, TheDetailsShowValuesLevelsAndTheSkillOfTheRank) {
    const auto pieces = grant({"70005", "70003"});
    const auto &blade = pieces[0], &coif = pieces[1];
    const auto hero = heroOf("40002");
    ASSERT_FALSE(hero.empty());
    // Strengthened five times and enchanted to rank 1, step 2.
    dress(hero, blade, 2, 5, 8);
    dress(hero, coif, 0);
    setLevel(8);
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");

    tap("column_weapon");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
    screenshot(PanelRemark::EQUIP_INFO_PANEL);
    const auto piece = DataHelper::getEquipById(blade);
    ASSERT_TRUE(piece);
    // The box names the piece in plain text of its rarity's colour.
    const auto* name = shownText(piece->name);
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->style().stroke);
    EXPECT_EQ(name->color(), ColorData::getRareColor(piece->rare));
    EXPECT_TRUE(shows("Attack"));
    EXPECT_TRUE(shows(std::to_string(static_cast<long long>(std::floor(piece->props[Prop::AttackPower] + 0.5)))));
    EXPECT_TRUE(shows(std::to_string(static_cast<long long>(std::floor(piece->props[Prop::Crit] + 0.5))) + "★"));
    // Of the two hidden properties, only the one that is not 0 has a row.
    EXPECT_TRUE(shows("Crit + 4★"));
    EXPECT_FALSE(shows("Tenacity + "));
    // The first skill is open at rank 1; the tag cycles between the two levels.
    EXPECT_TRUE(has("equipSkillOpen"));
    EXPECT_FALSE(has("equipSkillLocked"));
    EXPECT_TRUE(has("equipLevels"));

    // The skill is described while its tile is held.
    ASSERT_TRUE(piece->equipSkill);
    press(areaOf("equipSkillOpen").center());
    frames(2);
    EXPECT_TRUE(shows(piece->equipSkill->name));
    lift();
    frames(2);

    tap("qianghua");
    EXPECT_EQ(panel(), PanelRemark::EQUIP_STRENGTHEN_PANEL);
    goBack();
    settle();
    ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);

    // A piece without skills can't be enchanted, and its details stay.
    tap("heroBack");
    tap("column_Helmet");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
    EXPECT_TRUE(shows("Copper Coif"));
    EXPECT_FALSE(has("equipSkillOpen"));
    EXPECT_FALSE(has("equipSkillLocked"));
    EXPECT_FALSE(has("equipLevels"));
    tap("fumo");
    EXPECT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
    EXPECT_TRUE(shows("Only equipment with skills can be enchanted."));
}

// The details and the strengthening draw on the atlas held for the whole game and open at once; the chooser and the
// enchanting hold the atlases of their own lists.
TEST_F(EquipmentJourney, EachEquipmentScreenHoldsOnlyTheAtlasesOfItsOwnList) {
    const auto pieces = grant({"70005"});
    const auto hero = heroOf("40002");
    dress(hero, pieces[0], 2);
    setLevel(8);
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    const auto held = [] {
        std::set<std::string> names;
        for (const auto* name : {"newShowHero", "mc_ui_enchant", "mc_enchant_success", "mc_enchant_failure"}) {
            if (QMGame::assetManager().holders(name) > 0) names.insert(name);
        }
        return names;
    };
    const std::set<std::string> enchanting{"mc_ui_enchant", "mc_enchant_success", "mc_enchant_failure"};
    const struct {
        const char* button;
        std::string_view panel;
        std::set<std::string> atlases;
    } screens[] = {
        {"column_weapon", PanelRemark::EQUIP_INFO_PANEL, {}},
        {"qianghua", PanelRemark::EQUIP_STRENGTHEN_PANEL, {}},
        {"fumo", PanelRemark::EQUIP_ENCHANT_PANEL, enchanting},
        {"column_Helmet", PanelRemark::EQUIPMENT_CHOOSE_PANEL, {"newShowHero"}},
    };
    for (const auto& screen : screens) {
        if (screen.panel == PanelRemark::EQUIPMENT_CHOOSE_PANEL) {
            // Back from the enchanting to the details, and from there to the hero.
            for (int step = 0; step < 2; ++step) {
                tap("heroBack");
                settle();
            }
            ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
        } else if (screen.panel == PanelRemark::EQUIP_ENCHANT_PANEL) {
            goBack();
            settle();
            ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
        }
        tap(screen.button);
        settle();
        ASSERT_EQ(panel(), screen.panel);
        EXPECT_EQ(held(), screen.atlases) << screen.panel;
    }
    EXPECT_TRUE(has("equipChooseBg"));
}

TEST_F(EquipmentJourney, AnUnenchantedPieceShowsItsFirstSkillLocked) {
    const auto pieces = grant({"70001"});
    const auto hero = heroOf("40002");
    dress(hero, pieces[0], 2);
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
    EXPECT_TRUE(has("equipSkillLocked"));
    EXPECT_FALSE(has("equipLevels"));
    // Its hidden crit is 0 at rank 0, so there is no hidden row.
    EXPECT_FALSE(shows("Crit + "));
    // Strengthening and enchanting are not open at the first level.
    screenshot("EQUIP_INFO_PANEL_locked");
    // Each padlock sits on its button's frame, clear of the caption, so that the locked feature can be read.
    const auto locks = find("btn_lock2");
    ASSERT_EQ(locks.size(), 2u);
    for (const auto* caption : {"Enhance", "Enchant"}) {
        const auto drawn = findText(caption);
        ASSERT_EQ(drawn.size(), 1u) << caption;
        for (const auto& lock : locks) {
            EXPECT_FALSE(lock.contains(drawn[0].center())) << caption;
            EXPECT_FALSE(drawn[0].contains(lock.center())) << caption;
        }
    }
    tap("qianghua");
    tap("fumo");
    EXPECT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
}

TEST_F(EquipmentJourney, StrengtheningChargesGoldAndStopsAtThePlayersLevel) {
    const auto pieces = grant({"70001"});
    const auto& sword = pieces[0];
    const auto hero = heroOf("40002");
    dress(hero, sword, 2);
    setLevel(4);
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::Gold, 6199 - role.amount(itemId::Gold)); });
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    tap("qianghua");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_STRENGTHEN_PANEL);
    const auto piece = DataHelper::getEquipById(sword);
    // Attack 14 now, and 14 + 1.4 after one more level.
    EXPECT_TRUE(shows("14"));
    EXPECT_TRUE(shows("15"));
    EXPECT_TRUE(shows("200"));

    tap("qianghua");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::ER_Type_Strengthen)["ct"].toInt(), 1);
    EXPECT_EQ(piece->lv, 1);
    EXPECT_EQ(sandbox.role().amount(itemId::Gold), 5999);
    EXPECT_TRUE(shows("800"));

    // Up to level 4 costs 800 + 1800 + 3200; the line then shows the cost of the fifth level.
    tap("zdqh");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::ER_Type_Strengthen)["ct"].toInt(), 3);
    EXPECT_EQ(piece->lv, 4);
    EXPECT_EQ(sandbox.role().amount(itemId::Gold), 199);
    EXPECT_TRUE(shows("5000"));
    EXPECT_TRUE(has("equipLevels"));
    wait(1.5);
    screenshot(PanelRemark::EQUIP_STRENGTHEN_PANEL);

    // At the player's level, and short of the next level's gold, the buttons and the cost keep their one look.
    int buttons = 0;
    for (const auto& seen : visible()) {
        if (const auto* image = dynamic_cast<const Image*>(seen.object); image && image->name() == "btn_blue_111_45") {
            EXPECT_EQ(image->color(), 0xFFFFFFu);
            ++buttons;
        }
        if (const auto* text = dynamic_cast<const QMQuadText*>(seen.object); text && text->name() == "strengthenCost") {
            EXPECT_EQ(text->color(), 0xFFE08Au);
            EXPECT_FALSE(text->dimmed());
        }
    }
    EXPECT_EQ(buttons, 2);

    // At the player's level both buttons only say so.
    sandbox.forgetRequests();
    tap("qianghua");
    EXPECT_TRUE(shows("Equipment cannot rise above your level."));
    frames(2);
    tap("zdqh");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::ER_Type_Strengthen)));

    // Once the prompt has gone, the details that the back leads to show the new level's values.
    wait(3);
    tap("heroBack");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_INFO_PANEL);
    EXPECT_TRUE(shows(std::to_string(static_cast<long long>(std::floor(piece->props[Prop::AttackPower] + 0.5)))));
}

TEST_F(EquipmentJourney, OverTheMapTheHeadBarFollowsTheGoldThatStrengtheningTakes) {
    const auto pieces = grant({"70001"});
    const auto hero = heroOf("40002");
    dress(hero, pieces[0], 2);
    setLevel(4);
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::Gold, 6199 - role.amount(itemId::Gold)); });
    goToMap();
    tap("btn_pve_hero");
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    tap("qianghua");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_STRENGTHEN_PANEL);
    EXPECT_TRUE(shows("6199"));
    tap("qianghua");
    EXPECT_EQ(sandbox.role().amount(itemId::Gold), 5999);
    EXPECT_TRUE(shows("5999"));
    EXPECT_FALSE(shows("6199"));
    // The sparks of the strengthening have died down.
    wait(1.5);
    screenshot("EQUIP_STRENGTHEN_PANEL_map");
}

TEST_F(EquipmentJourney, StrengtheningAskForTheWholeCostInGold) {
    const auto pieces = grant({"70001"});
    const auto hero = heroOf("40002");
    dress(hero, pieces[0], 2);
    setLevel(4);
    sandbox.editRole([](sandbox::Role& role) { role.charge(itemId::Gold, role.amount(itemId::Gold) - 1000); });
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    tap("qianghua");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_STRENGTHEN_PANEL);
    sandbox.forgetRequests();
    // Four levels cost 6000: the shortage is offered and nothing is sent, though one level would be affordable.
    tap("zdqh");
    EXPECT_TRUE(shows("Not enough gold"));
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::ER_Type_Strengthen)));
}

TEST_F(EquipmentJourney, EnchantingLightsStonesAndARankOpensTheNextSkill) {
    const auto pieces = grant({"70005"});
    const auto& blade = pieces[0];
    const auto hero = heroOf("40002");
    // Five steps of the first rank are lit.
    dress(hero, blade, 2, 0, 5);
    setLevel(8);
    // Exactly so many stones, whatever the level gave.
    sandbox.editRole([](sandbox::Role& role) {
        role.charge(67008, role.amount(67008));
        role.grant("67008", 30);
    });
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    EXPECT_TRUE(has("equipSkillLocked"));
    tap("fumo");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_ENCHANT_PANEL);
    EXPECT_EQ(PanelDispatcher::getPanelParameters<Ref<EquipModel>>(PanelRemark::EQUIP_ENCHANT_PANEL),
              DataHelper::getEquipById(blade));
    EXPECT_EQ(find("enchantStoneLit").size(), 5u);
    EXPECT_TRUE(shows("30"));

    // Failed attempts spend a stone and light nothing; the first success completes the rank.
    const auto piece = DataHelper::getEquipById(blade);
    int attempts = 0;
    while (piece->fmLv == 5 && attempts < 30) {
        tap("fumo");
        ++attempts;
        if (piece->fmLv == 5) {
            EXPECT_TRUE(has("fumoshibai"));
            EXPECT_EQ(find("enchantStoneLit").size(), 5u);
            wait(1);
        }
    }
    ASSERT_EQ(piece->fmLv, 6);
    EXPECT_TRUE(has("fumochenggong"));
    EXPECT_TRUE(shows(std::to_string(30 - attempts)));
    EXPECT_EQ(find("enchantFlight").size(), 6u);
    EXPECT_TRUE(find("enchantStoneLit").empty());
    EXPECT_TRUE(has("equipSkillOpen"));
    wait(0.5);
    screenshot(PanelRemark::EQUIP_ENCHANT_PANEL);

    // A tap during the flight sends nothing.
    sandbox.forgetRequests();
    tap("fumo");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::ER_Type_Enchant)));
    wait(2.5);
    EXPECT_TRUE(find("enchantFlight").empty());
    // The stones have reached the piece, whose new rank is celebrated.
    ASSERT_TRUE(has("tip_title_enchant"));
    screenshot("GrowUpPop_enchant");
    // The rows, the hidden bonus's long one too, keep clear of the panel's frame.
    const auto cells = findText("bonus");
    ASSERT_EQ(cells.size(), 6u);
    for (const auto& cell : cells) EXPECT_TRUE(cell.x >= 55 && cell.right() <= 585) << cell.x << " " << cell.right();
}

TEST_F(EquipmentJourney, ARankReachedWithASuccessWrittenAsTextIsCelebratedToo) {
    const auto pieces = grant({"70005"});
    const auto& blade = pieces[0];
    const auto hero = heroOf("40002");
    dress(hero, blade, 2, 0, 5);
    setLevel(8);
    sandbox.editRole([](sandbox::Role& role) { role.grant("67008", 30); });
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    tap("fumo");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_ENCHANT_PANEL);

    // The server writes its 1 as "1", which equals 1 as well.
    const auto asText = [](std::string& body) {
        for (const std::string one : {"\"result\":[1", "\"result\": [1"}) {
            if (const auto at = body.find(one); at != std::string::npos) {
                body.replace(at, one.size(), one.substr(0, one.size() - 1) + "\"1\"");
            }
        }
    };
    const auto piece = DataHelper::getEquipById(blade);
    for (int attempts = 0; piece->fmLv == 5 && attempts < 30; ++attempts) {
        sandbox.failCommand(VeyraRpcTypes::ER_Type_Enchant, {.kind = Fault::Kind::Rewrite, .rewrite = asText});
        tap("fumo");
        if (piece->fmLv == 5) wait(1);
    }
    ASSERT_EQ(piece->fmLv, 6);
    EXPECT_EQ(find("enchantFlight").size(), 6u);
    wait(2.5);
    EXPECT_TRUE(has("tip_title_enchant"));
}

TEST_F(EquipmentJourney, EnchantingWithoutStonesOnlySaysSo) {
    const auto pieces = grant({"70005"});
    const auto hero = heroOf("40002");
    dress(hero, pieces[0], 2);
    setLevel(8);
    // Exactly so many stones, whatever the level gave.
    sandbox.editRole([](sandbox::Role& role) {
        role.charge(67008, role.amount(67008));
        role.grant("67008", 1);
    });
    openBrowser();
    while (shownHero()->globalId != hero) tap("heroRight");
    tap("column_weapon");
    tap("fumo");
    ASSERT_EQ(panel(), PanelRemark::EQUIP_ENCHANT_PANEL);
    tap("fumo");
    EXPECT_THAT(sandbox.commands(), ::testing::Contains(VeyraRpcTypes::ER_Type_Enchant));
    EXPECT_EQ(sandbox.role().amount("67008"), 0);
    EXPECT_TRUE(shows("0"));
    sandbox.forgetRequests();
    wait(1.5);
    tap("fumo");
    EXPECT_TRUE(shows("You have no enchant stones."));
    EXPECT_TRUE(sandbox.commands().empty());
}
}
}
