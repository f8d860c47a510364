#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/PopupHooks.h"
#include "screens/hero/HeroOutfitCon.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMutils.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;

Ref<HeroModel> shownHero() {
    return StaticLibrary::instance().HeroPanel_Hero;
}

class HeroJourney : public Journey {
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

    std::string worn(const Ref<HeroModel>& hero, int slot) {
        return sandbox.role().record(hero->globalId)["eq"][slot].toText();
    }
};

TEST_F(HeroJourney, BrowserStepsRoundTheSortedHeroes) {
    openBrowser();
    screenshot(PanelRemark::HERO_PANEL);
    ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    const auto heroes = DataHelper::getHeroList({.isSort = true});
    ASSERT_GE(heroes.size(), 2u);
    EXPECT_EQ(shownHero(), heroes.front());

    // The growth buttons, 130 apart and 120 wide, are centred as a row that begins 4 left of its place.
    const int buttons = has("huanhua") ? 4 : 3;
    EXPECT_NEAR(areaOf("shenji").x, (640.0 - ((buttons - 1) * 130 + 120)) / 2 - 4, 0.5);

    tap("heroLeft");
    EXPECT_EQ(shownHero(), heroes.back());
    tap("heroRight");
    EXPECT_EQ(shownHero(), heroes.front());
    tap("heroRight");
    EXPECT_EQ(shownHero(), heroes[1]);

    // It opens again on the hero last shown, and its back leads home.
    tap("heroBack");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    tap("heroBtn");
    settle();
    EXPECT_EQ(shownHero(), heroes[1]);
}

TEST_F(HeroJourney, AHeroGainedWhileTheBrowserIsOpenStepsInAtOnceAndJoinsTheStripAtTheNextOpening) {
    sandbox.editRole([](sandbox::Role& role) { role.grant("380010", 20); });
    openBrowser();
    const auto strip = [this]() -> const HeroListSprite* {
        for (const auto& seen : visible())
            if (const auto* found = dynamic_cast<const HeroListSprite*>(seen.object)) return found;
        return nullptr;
    };
    ASSERT_TRUE(strip());
    const auto before = strip()->heroes().size();

    sendCommand(VeyraRpcTypes::OR_Type_Comp, {{"id", "380010"}, {"ct", 1}});
    settle();
    const auto gained = DataHelper::getHeroByShortId("40010");
    ASSERT_TRUE(gained);
    EXPECT_EQ(strip()->heroes().size(), before);
    std::vector<Ref<HeroModel>> stepped;
    for (std::size_t step = 0; step <= before; ++step) {
        tap("heroRight");
        stepped.push_back(shownHero());
    }
    EXPECT_THAT(stepped, Contains(gained)) << "the arrows step through every hero";

    tap("heroBack");
    tap("heroBtn");
    settle();
    ASSERT_TRUE(strip());
    EXPECT_EQ(strip()->heroes().size(), before + 1);
}

TEST_F(HeroJourney, AnotherPlayersHeroIsOnlyLookedAt) {
    goHome();
    // Screens that show heroes the player lacks set one so before they open the browser.
    StaticLibrary::instance().HeroPanel_Hero = make<HeroModel>("40010");
    tap("heroBtn");
    settle();
    screenshot("HERO_PANEL_other");
    EXPECT_FALSE(has("autoEquip"));
    EXPECT_FALSE(has("shenji"));
    tap("column_Helmet");
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL) << "its slots do not react";
    tap("pedestal");
    EXPECT_EQ(panel(), PanelRemark::HERO_INFO_PANEL);
    tap("heroBack");

    // Outside the list, it steps to the last hero leftwards and to the first one rightwards.
    const auto heroes = DataHelper::getHeroList({.isSort = true});
    StaticLibrary::instance().HeroPanel_Hero = make<HeroModel>("40010");
    tap("heroLeft");
    EXPECT_EQ(shownHero(), heroes.back());
    EXPECT_TRUE(has("autoEquip"));
}

TEST_F(HeroJourney, OverTheMapTheBrowserCarriesTheHeadBarAndLeavesTheMapInView) {
    goToMap();
    tap("btn_pve_hero");
    ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    screenshot("HERO_PANEL_map");
    // The head bar's copy as a player meets it: over the hero browser outside the town. Its way back and the
    // browser's stand over the map bar's own.
    EXPECT_EQ(find("btn_hero_back").size(), 3);
    EXPECT_TRUE(shows("Tester"));
    screenshot("RoleInfoSprite");
    EXPECT_TRUE(has("heroLeft"));
    tap("heroBack");
    EXPECT_EQ(world(), WorldName::Pve);
    EXPECT_EQ(panel(), "");
}

TEST_F(HeroJourney, AutoEquipPutsOnTheBetterFreePieces) {
    sandbox.editRole([](sandbox::Role& role) {
        role.grant("70001", 1);
        role.grant("70005", 1);
        role.grant("70002", 1);
    });
    openBrowser();
    const auto hero = shownHero();
    ASSERT_TRUE(hero);
    tap("autoEquip");
    screenshot("HERO_PANEL_equipped");

    // The rarer of the two weapons goes on, the only armour, and nothing else.
    const auto first = worn(hero, 2);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.substr(0, 5), "70005");
    EXPECT_EQ(worn(hero, 1).substr(0, 5), "70002");
    EXPECT_EQ(worn(hero, 0), "");
    EXPECT_EQ(hero->equipAt(2), first);
    EXPECT_EQ(sandbox.role().record(first)["iu"].toText(), hero->globalId);

    // Nothing better is left, so a second press asks nothing.
    sandbox.forgetRequests();
    tap("autoEquip");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::ER_Type_Add_All)));
}

TEST_F(HeroJourney, AutoEquipWeighsRarityBeforeStrengthenLevelAndASecondPressChangesNothing) {
    // The weapon slot wears the rarer blade at level 1 beside a free sword at level 5; the armour slot wears a jerkin
    // at level 3 beside another one at level 4.
    std::string wornBlade, freeSword, wornJerkin, freeJerkin;
    sandbox.editRole([&](sandbox::Role& role) {
        const auto hero = role.heroOf("40014");
        for (const auto* id : {"70005", "70001", "70002", "70002"}) role.grant(id, 1);
        const auto piecesOf = [&](const char* id) {
            std::vector<std::string> pieces;
            for (const auto& [serial, record] : role.get(sandbox::section::Equip, "equips")[id].members()) {
                pieces.push_back(std::string(id) + "_" + serial);
            }
            return pieces;
        };
        const auto jerkins = piecesOf("70002");
        ASSERT_EQ(jerkins.size(), 2u);
        wornBlade = piecesOf("70005").front();
        freeSword = piecesOf("70001").front();
        wornJerkin = jerkins[0];
        freeJerkin = jerkins[1];
        const std::tuple<std::string, int, int> levels[] = {
            {wornBlade, 1, 2}, {freeSword, 5, -1}, {wornJerkin, 3, 1}, {freeJerkin, 4, -1}};
        for (const auto& [piece, level, slot] : levels) {
            role.editRecord(piece).set("lv", level);
            if (slot < 0) continue;
            role.editRecord(piece).set("iu", hero);
            role.editRecord(hero).edit("eq").editItem(slot) = piece;
        }
    });
    openBrowser();
    ASSERT_EQ(shownHero()->hid, "40014") << "the browser opens on the first of its order";
    tap("autoEquip");
    screenshot("HERO_PANEL_levels");
    // A higher rarity wins over a strengthen level; of two equally rare pieces the higher level goes on.
    const auto equips = sandbox.lastParam(VeyraRpcTypes::ER_Type_Add_All)["equips"];
    EXPECT_EQ(equips[2].toText(), wornBlade);
    EXPECT_EQ(equips[1].toText(), freeJerkin);
    EXPECT_EQ(shownHero()->equipAt(1), freeJerkin);
    EXPECT_EQ(shownHero()->equipAt(2), wornBlade);
    EXPECT_EQ(sandbox.role().record(wornJerkin)["iu"].toText(), "");

    // The pieces taken off are now the free ones, and none of them is better than what went on.
    sandbox.forgetRequests();
    tap("autoEquip");
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::ER_Type_Add_All)));
    EXPECT_EQ(shownHero()->equipAt(1), freeJerkin);
    EXPECT_EQ(shownHero()->equipAt(2), wornBlade);
}

TEST_F(HeroJourney, AutoEquipFloatsEveryChangeInTheGainsFontTheLastFirst) {
    // The free helm is rarer than the worn coif, and trades its magic for defence and health.
    std::string coif, helm;
    sandbox.editRole([&](sandbox::Role& role) {
        const auto hero = role.heroOf("40014");
        role.grant("70003", 1);
        role.grant("70006", 1);
        const auto& equips = role.get(sandbox::section::Equip, "equips");
        coif = "70003_" + equips["70003"].members().begin()->key;
        helm = "70006_" + equips["70006"].members().begin()->key;
        role.editRecord(coif).set("iu", hero);
        role.editRecord(hero).edit("eq").editItem(0) = coif;
    });
    openBrowser();
    ASSERT_EQ(shownHero()->hid, "40014");
    const auto worn = DataHelper::getEquipById(coif);
    const auto free = DataHelper::getEquipById(helm);
    ASSERT_TRUE(worn && free);
    const auto changes = DataHelper::calEquipPropDiffer(*free, worn.get());
    ASSERT_TRUE(std::ranges::any_of(changes, [](const PropDelta& change) { return change.delta < 0; }));

    // Each number stands 60 right of where its caption begins, whichever property it is.
    std::vector<double> gaps;
    const auto numbers = [this, &gaps] {
        std::vector<std::pair<std::string, std::string>> shown;
        const auto sightings = visible();
        for (const auto& sighting : sightings) {
            const auto* glyphs = dynamic_cast<const QMBitmapText*>(sighting.object);
            if (!glyphs || !(glyphs->text().starts_with("+") || glyphs->text().starts_with("-"))) continue;
            shown.emplace_back(glyphs->text(), glyphs->type());
            for (const auto& caption : sightings) {
                if (caption.object->parent() == glyphs->parent() && caption.object->name().starts_with("green_"))
                    gaps.push_back(sighting.area.x - caption.area.x);
            }
        }
        return shown;
    };
    const auto before = numbers();
    tap("autoEquip");
    std::vector<std::pair<std::string, std::string>> seen;
    for (int step = 0; step < 60 && seen.size() < changes.size(); ++step) {
        for (const auto& number : numbers()) {
            if (std::ranges::find(before, number) == before.end() && std::ranges::find(seen, number) == seen.end())
                seen.push_back(number);
        }
        frames(3);
    }
    screenshot("HERO_PANEL_gains");
    // The last change shows first, and a loss keeps its minus sign in the same font as the gains.
    std::vector<std::pair<std::string, std::string>> expected;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        expected.emplace_back((change->delta >= 0 ? "+" : "") + std::to_string(change->delta), "font_green");
    }
    EXPECT_EQ(seen, expected);
    ASSERT_FALSE(gaps.empty());
    for (const double gap : gaps) EXPECT_NEAR(gap, 60, 2);
}

TEST_F(HeroJourney, SlotsAndPedestalLeadOn) {
    openBrowser();
    tap("column_armor");
    EXPECT_EQ(panel(), PanelRemark::EQUIPMENT_CHOOSE_PANEL);
    EXPECT_EQ(HeroOutfitPanel::showType(), 4);

    goBack();
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    const auto hero = shownHero();
    tap("pedestal");
    ASSERT_EQ(panel(), PanelRemark::HERO_INFO_PANEL);
    screenshot(PanelRemark::HERO_INFO_PANEL);
    // The title plate's text is plain, of size 20.
    const auto* plate = shownText(Language::getTextFromId("yxxx"));
    ASSERT_TRUE(plate);
    EXPECT_FALSE(plate->style().stroke);
    EXPECT_EQ(plate->style().size, 20);
    EXPECT_TRUE(shows(std::to_string(static_cast<int>(hero->props[Prop::AttackPower]))));
    EXPECT_TRUE(shows(std::to_string(static_cast<int>(hero->props[Prop::Speed])) + "★"));

    // The skills are described while the row is held, wherever the finger then goes.
    ASSERT_FALSE(hero->skills.empty());
    const auto& skill = hero->skills.front().name;
    EXPECT_FALSE(shows(skill));
    press(areaOf("heroSkills").center());
    moveTo({600, 100});
    frames(2);
    EXPECT_TRUE(shows(skill));
    lift();
    frames(2);
    EXPECT_FALSE(shows(skill));

    // Another hero of the strip opens the browser on that hero; the details' back leads to the browser too.
    tap("heroBack");
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    tap("pedestal");
    tap("hero_list_unChoose_bg", 0);
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_NE(shownHero(), hero);
}

// The strip stands where the details screen puts it, and the titles keep above it.
TEST_F(HeroJourney, TheTitlesKeepClearOfTheStripOfHeroes) {
    openBrowser();
    const auto expectClear = [this](std::string_view screen) {
        const auto strip = areaOf("heroStrip");
        EXPECT_EQ((Point{strip.x, strip.y}), (Point{50, 160})) << screen;
        for (const char* title : {"img_myhero", "hero_title_bg"}) {
            if (has(title)) {
                EXPECT_TRUE(areaOf(title).intersection(strip).empty()) << screen << " " << title;
            }
        }
        EXPECT_TRUE(has("img_myhero")) << screen;
    };
    expectClear(PanelRemark::HERO_PANEL);
    tap("pedestal");
    ASSERT_EQ(panel(), PanelRemark::HERO_INFO_PANEL);
    expectClear(PanelRemark::HERO_INFO_PANEL);
}

// One strip of heroes serves every hero screen: a screen that goes takes it out, and the next one puts it up again.
TEST_F(HeroJourney, EveryHeroScreenPutsUpTheOneStripOfHeroes) {
    openBrowser();
    const auto stripOnShow = [this]() -> const DisplayObject* {
        for (const auto& [object, area] : visible()) {
            if (object->name() == "heroStrip") return object;
        }
        return nullptr;
    };
    const auto* strip = stripOnShow();
    ASSERT_TRUE(strip);
    tap("pedestal");
    ASSERT_EQ(panel(), PanelRemark::HERO_INFO_PANEL);
    EXPECT_EQ(stripOnShow(), strip);
    tap("heroBack");
    ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(stripOnShow(), strip);
    // Still whole: its heroes show and answer a tap.
    EXPECT_TRUE(has("hero_list_choose_bg"));
    tap("hero_list_unChoose_bg", 0);
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
}

TEST_F(HeroJourney, CollectionListsEveryHeroAndOpensTheBrowser) {
    goToMap();
    tap("btn_pve_mission");
    // The daily drill is done on the heroes, so its way leads to the collection.
    std::optional<Rect> drill;
    for (const auto& [object, area] : visible()) {
        const auto* text = dynamic_cast<const QMQuadText*>(object);
        if (text && text->text() == "Level up a hero") drill = area;
    }
    ASSERT_TRUE(drill);
    std::optional<Rect> go;
    for (const auto& area : find("missionGo")) {
        if (std::abs(area.center().y - drill->center().y) < 40) go = area;
    }
    ASSERT_TRUE(go);
    tapAt(go->center());
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_CHECK_PANEL);
    screenshot(PanelRemark::HERO_CHECK_PANEL);
    EXPECT_TRUE(has("_img_equip") && has("_bbag_debris"));
    // Each tab shows the picture of its own name.
    for (const auto* title : {"_img_equip", "_bbag_debris"}) {
        const auto sightings = visible();
        const auto tab = std::ranges::find_if(sightings, [&](const Sighting& sighting) {
            return sighting.object->name() == title && dynamic_cast<const Image*>(sighting.object);
        });
        ASSERT_NE(tab, sightings.end()) << title;
        EXPECT_EQ(dynamic_cast<const Image*>(tab->object)->texture(), QMutils::getTexture(title)) << title;
    }

    const auto heroes = DataHelper::getHeroList();
    EXPECT_EQ(find("listingViewBg").size(), heroes.size());
    // A cell's name is plain text in the colour of the hero's rarity.
    for (const auto& hero : heroes) {
        const auto* name = shownText(hero->name);
        ASSERT_TRUE(name) << hero->name;
        EXPECT_FALSE(name->style().stroke) << hero->name;
        EXPECT_EQ(name->style().size, 30) << hero->name;
        EXPECT_EQ(name->color(), hero->rareData.color) << hero->name;
    }
    const auto last = DataHelper::getHeroList({.isSort = true}).back();
    tapText(last->name);
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(shownHero(), last);
    EXPECT_TRUE(has("heroLeft"));
}

TEST_F(HeroJourney, ComposingAHeroPutsItFirstWithItsMark) {
    sandbox.editRole([](sandbox::Role& role) {
        role.grant("380010", 20);
        role.grant("60041", 10);
    });
    goHome();
    openPanel(PanelRemark::HERO_CHECK_PANEL);
    settle();
    tap("_bbag_debris");
    screenshot("HERO_CHECK_PANEL_debris");
    tap("compose_380010");
    settle();
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::OR_Type_Comp));
    ASSERT_TRUE(DataHelper::getHeroByShortId("40010"));
    EXPECT_EQ(sandbox.role().amount("380010"), 0);
    screenshot("HERO_CHECK_PANEL_composed");

    // The heroes' tab is back, the new hero heads it and carries the mark.
    EXPECT_TRUE(shows("Hakon"));
    ASSERT_TRUE(has("hero_new"));
    EXPECT_LT(areaOf("hero_new").center().y, areaOf("hero_onForm", 0).center().y + 1);
    // The team's mark lies aslant, the new hero's level.
    for (const auto& [mark, tilt] : {std::pair{"hero_new", 0.0}, {"hero_onForm", -0.7}}) {
        const auto sightings = visible();
        const auto shown =
            std::ranges::find_if(sightings, [&](const Sighting& sighting) { return sighting.object->name() == mark; });
        ASSERT_NE(shown, sightings.end()) << mark;
        EXPECT_DOUBLE_EQ(shown->object->rotation(), tilt) << mark;
    }
    EXPECT_FALSE(DataHelper::getHeroByShortId("40010")->isNew);

    // A piece of equipment is not listed here, so the fragments stay in view.
    tap("_bbag_debris");
    tap("compose_60041");
    EXPECT_TRUE(DataHelper::getEquipByShortId("70005"));
    EXPECT_TRUE(has("debris_sepLine_4"));
    EXPECT_FALSE(has("hero_new"));
}

TEST_F(HeroJourney, TheSeatingCollectionPutsTheTappedHeroOnItsSeat) {
    goHome();
    // No screen opens it yet; it is handed its seat as a formation screen would.
    auto seat = make<FormModel>();
    seat->index = 4;
    openPanelWith(PanelRemark::HERO_CHANGE_PANEL, seat);
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_CHANGE_PANEL);
    const auto hero = DataHelper::getHeroList({.isSort = true}).back();
    tapText(hero->name);
    const auto param = sandbox.lastParam(VeyraRpcTypes::HR_Type_Form);
    EXPECT_EQ(param["hidx"].toInt(), 4);
    EXPECT_EQ(param["hid"].toText(), hero->globalId);
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(HeroJourney, TheSeatingCollectionWithoutASeatSaysSoAndSendsNothing) {
    goHome();
    openPanel(PanelRemark::HERO_CHANGE_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_CHANGE_PANEL);
    const auto hero = DataHelper::getHeroList({.isSort = true}).back();
    tapText(hero->name);
    EXPECT_TRUE(shows("No seat is chosen for a hero"));
    EXPECT_TRUE(sandbox.lastParam(VeyraRpcTypes::HR_Type_Form).isNull());
    EXPECT_EQ(panel(), PanelRemark::HERO_CHANGE_PANEL);
}

TEST_F(HeroJourney, TheDemonstrationLeavesOnAnyTouch) {
    goHome();
    // No screen opens it.
    openPanel(PanelRemark::Demo_Panel_Describe);
    settle();
    ASSERT_EQ(panel(), PanelRemark::Demo_Panel_Describe);
    screenshot(PanelRemark::Demo_Panel_Describe);
    const auto* text = shownText("231232");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->style().stroke) << "a plain text, not a caption";
    EXPECT_EQ(text->style().size, 50);
    tapAt({180, 380});
    settle();
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(HeroJourney, NewHeroPopupBringsTheSummonerFirst) {
    goHome();
    // The card draw asks for it so.
    newHeroPopupAsked().emit("40003");
    wait(1);
    screenshot("SumHeroPop_summoner");
    EXPECT_TRUE(shows("Maldren"));
    // The summoner's name is outlined; the hero's, later, is plain text in its rarity's colour.
    const auto* summonerName = shownText("Maldren");
    ASSERT_TRUE(summonerName);
    EXPECT_TRUE(summonerName->style().stroke);
    // The portrait stands as on the other summoner screens, centred on its point.
    const auto portrait = areaOf("portrait");
    EXPECT_NEAR(portrait.x + portrait.width / 2, 320, 1);
    EXPECT_NEAR(portrait.y + portrait.height / 2, 553.15, 1);
    EXPECT_TRUE(has("tf_SumHeroAdd"));
    tapAt({320, 900});
    wait(1.5);
    screenshot("SumHeroPop_hero");
    EXPECT_TRUE(shows("Ombra"));
    const auto* heroName = shownText("Ombra");
    ASSERT_TRUE(heroName);
    EXPECT_FALSE(heroName->style().stroke);
    EXPECT_EQ(heroName->color(), HeroModel("40003").rareData.color);
    EXPECT_FALSE(has("tf_SumHeroAdd"));
    tapAt({320, 900});
    wait(1);
    EXPECT_FALSE(has("tf_getNewHero"));
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

// The guide takes one step for each of its events, so each growth button of the hero screen raises one, once. The
// pedestal and the auto-equip button tell the main guide nothing; auto-equip tells only the optional one.
TEST_F(HeroJourney, EachGrowthButtonOfTheHeroScreenTellsTheGuideOnce) {
    setLevel(12);
    openBrowser();
    Lifetime listener;
    int heard = 0;
    int stepsDone = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&heard] { ++heard; });
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, listener,
                                               [&stepsDone] { ++stepsDone; });
    const std::pair<std::string_view, int> controls[] = {
        {"shenji", 1}, {"jinhua", 1}, {"xunlian", 1}, {"pedestal", 0}, {"autoEquip", 0}};
    for (const auto& [control, raised] : controls) {
        for (int backs = 0; backs < 3 && panel() != PanelRemark::HERO_PANEL; ++backs) tap("btn_hero_back");
        ASSERT_EQ(panel(), PanelRemark::HERO_PANEL) << control;
        heard = 0;
        stepsDone = 0;
        tap(control);
        EXPECT_EQ(heard, raised) << control;
        if (control == "autoEquip") {
            EXPECT_GE(stepsDone, 1);
        }
    }
}

}
}
