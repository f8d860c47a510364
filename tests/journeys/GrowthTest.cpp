#include <algorithm>
#include <optional>
#include <regex>
#include <set>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/formation/FormationStore.h"
#include "model/hero/HeroModel.h"
#include "model/hero/RarityStep.h"
#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/hero/GrowUpPop.h"
#include "screens/hero/HeroChoosers.h"
#include "screens/hero/HeroSkillSmallView.h"
#include "screens/hero/HeroUpLevelPanel.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/DesignSpace.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/primitives/ChangeFlashing.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelDispatcher.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/QMQuadText.h"
#include "ui/text/StrokeQuadText.h"

namespace veyra::testing {
namespace {

/// The first of the shown objects with this name, in drawing order.
std::vector<Sighting>::const_iterator firstDrawn(const std::vector<Sighting>& sightings, std::string_view name) {
    return std::ranges::find_if(sightings, [&](const Sighting& sighting) { return sighting.object->name() == name; });
}

/// Where each part of a chooser's rows is first drawn. A list draws one part of all its rows at once, so this is the
/// order in which a row puts up its parts.
std::vector<std::string> rowPartsInDrawingOrder(const std::vector<Sighting>& sightings) {
    static constexpr std::string_view kParts[] = {"stars", "chooseHero_", "heroPower", "heorSelectBox", "img_onForm"};
    std::vector<std::string> order;
    for (const auto& sighting : sightings) {
        for (const auto part : kParts) {
            if (sighting.object->name().starts_with(part) && std::ranges::find(order, part) == order.end()) {
                order.emplace_back(part);
            }
        }
    }
    return order;
}

/// Answers every command of the batch with 0: an answer that is no refusal.
void answerZero(std::string& body) {
    std::smatch results;
    if (!std::regex_search(body, results, std::regex(R"("result":\s*\[[^\]]*\])"))) return;
    const auto zeros = std::regex_replace(results.str(), std::regex("true"), "0");
    body.replace(static_cast<std::size_t>(results.position(0)), static_cast<std::size_t>(results.length(0)), zeros);
}

class GrowthJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        sandbox.editRole([](sandbox::Role& role) {
            role.grant("60011", 12);
            role.grant("60012", 1);
        });
    }

    // The red close button is drawn whole, on the wooden board and inside the screen.
    void expectCloseOnBoard() {
        const auto close = areaOf("red_Closebtn_box");
        EXPECT_EQ(close.intersection(areaOf("panelInfo_woodbg")), close);
        EXPECT_EQ(close.intersection(kDesignArea), close);
    }

    void openLevelUp() {
        goHome();
        tap("heroBtn");
        settle();
        hero_ = StaticLibrary::instance().HeroPanel_Hero;
        ASSERT_TRUE(hero_);
        tap("shenji");
        settle();
        ASSERT_EQ(panel(), PanelRemark::HERO_UPLEVEL_PANEL);
    }

    double serverExp() { return sandbox.role().record(hero_->globalId)["exp"].toNumber(); }
    double levelUps() { return sandbox.role().get(sandbox::section::Mission, "tagValue")["yxsj"].toNumber(); }

    Ref<HeroModel> hero_;
};

TEST_F(GrowthJourney, HeldBooksFeedTheCopyAndAreSentOnTheWayBack) {
    setLevel(10);
    openLevelUp();
    screenshot(PanelRemark::HERO_UPLEVEL_PANEL);
    EXPECT_EQ(areaOf("lvUpExpProgressBox"), (Rect{302, 674, 156, 31})) << "the bar lies 3 and 6 inside its box";
    const double before = serverExp();
    const int level = hero_->lv();

    // Ten books: the first at once, the others ever faster, within 2.75 s. They raise several levels, and every book
    // that raises one floats its own six gains; the lines queue up rather than overlap.
    const auto& notices = TipInfoPopup::instanse();
    // Held, so that no line that has gone lends its address to a later one.
    std::set<Ref<DisplayObject>> lines;
    const auto noteLines = [&] {
        for (const auto& line : notices.children()) {
            const auto* parts = dynamic_cast<const DisplayContainer*>(line.get());
            if (!parts) continue;
            for (const auto& piece : parts->children())
                if (dynamic_cast<const QMBitmapText*>(piece.get())) lines.insert(line);
        }
    };
    press(areaOf("expBook_60011").center());
    for (int step = 0; step < 28; ++step) {
        wait(0.1);
        noteLines();
    }
    lift();
    settle();
    EXPECT_EQ(serverExp(), before) << "nothing goes out before the screen is left";
    for (int step = 0; step < 200; ++step) {
        wait(0.1);
        noteLines();
        if (step == 10) screenshot("HERO_UPLEVEL_PANEL_gains");
    }
    EXPECT_GT(lines.size(), 6u) << "a column of gains for each book that raised the level";
    EXPECT_EQ(lines.size() % 6, 0u);
    screenshot("HERO_UPLEVEL_PANEL_fed");

    tap("heroBack");
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(serverExp(), before + 1000);
    EXPECT_EQ(sandbox.role().amount("60011"), 2);
    EXPECT_EQ(sandbox.role().amount("60012"), 1);
    EXPECT_GT(hero_->lv(), level + 1);
    EXPECT_EQ(levelUps(), 1);
}

TEST_F(GrowthJourney, APressOnABooksCountFeedsAsOneOnItsIcon) {
    setLevel(10);
    openLevelUp();
    const Rect icon = areaOf("expBook_60011");
    std::optional<Point> onCount;
    for (const Rect& count : findText("12")) {
        const Rect below{count.x, std::max(count.y, icon.bottom()), count.width, count.bottom() - icon.bottom()};
        if (count.intersection(icon).width > 0 && below.height > 1) onCount = below.center();
    }
    ASSERT_TRUE(onCount) << "the count reaches below the icon";
    press(*onCount);
    wait(0.1);
    lift();
    settle();
    EXPECT_TRUE(shows("11")) << "one book of the stack is fed";
    tap("heroBack");
    settle();
    EXPECT_EQ(sandbox.role().amount("60011"), 11);
}

TEST_F(GrowthJourney, NoBookLiftsTheHeroPastThePlayersLevel) {
    // At level 5 a hero's experience ends at 685: six books of 100 fit, the seventh does not.
    setLevel(5);
    openLevelUp();
    press(areaOf("expBook_60011").center());
    wait(5);
    lift();
    // The gains of the feeding have risen and gone.
    wait(4);
    tap("expBook_60011");
    EXPECT_TRUE(shows("A hero cannot rise above your own level"));
    screenshot("HERO_UPLEVEL_PANEL_ceiling");
    wait(1);
    tap("heroBack");
    settle();
    EXPECT_EQ(serverExp(), 600);
    EXPECT_EQ(sandbox.role().amount("60011"), 6);
}

TEST_F(GrowthJourney, LeavingUnfedSendsNothing) {
    openLevelUp();
    // The boosts of the VIP levels tell what they are while held.
    press(areaOf("vipSkill_610002").center());
    wait(0.2);
    EXPECT_TRUE(has("tip"));
    screenshot("HERO_UPLEVEL_PANEL_vipSkill");
    lift();
    settle();
    EXPECT_FALSE(has("tip"));
    // So does the rim of its cell, around the icon.
    const auto cell = areaOf("vipSkillBg_610002");
    const Point rim{cell.x + 3, cell.center().y};
    ASSERT_FALSE(areaOf("vipSkill_610002").contains(rim));
    press(rim);
    wait(0.2);
    EXPECT_TRUE(has("tip"));
    lift();
    settle();
    EXPECT_FALSE(has("tip"));
    tap("heroBack");
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(levelUps(), 0);
}

TEST_F(GrowthJourney, ARefusedFeedingGoesOutOnceMoreAsTheScreenGoesAndNamesEveryStack) {
    setLevel(10);
    openLevelUp();
    const double before = serverExp();
    tap("expBook_60011");
    sandbox.forgetRequests();
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Upgrade, Fault::refuse());
    tap("heroBack");
    settle();
    // The way back is refused; the hide that follows sends the same record again, and the screen goes.
    EXPECT_EQ(std::ranges::count(sandbox.commands(), VeyraRpcTypes::HR_Type_Upgrade), 2);
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(serverExp(), before + 100);
    std::multiset<int> fed;
    const Value sent = sandbox.lastParam(VeyraRpcTypes::HR_Type_Upgrade);
    for (const auto& entry : sent["consume"].members()) fed.insert(entry.value.toInt());
    EXPECT_EQ(fed, (std::multiset<int>{0, 1})) << "the stack not fed from is sent with 0";
}

TEST_F(GrowthJourney, AFeedingAnsweredWithZeroIsTakenAndNotSentAgain) {
    setLevel(10);
    openLevelUp();
    tap("expBook_60011");
    sandbox.forgetRequests();
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Upgrade, {.kind = Fault::Kind::Rewrite, .rewrite = answerZero});
    tap("heroBack");
    settle();
    // Only false, null or an empty answer is a refusal: the record is emptied, so the hide has nothing to send.
    EXPECT_EQ(std::ranges::count(sandbox.commands(), VeyraRpcTypes::HR_Type_Upgrade), 1);
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
}

TEST_F(GrowthJourney, TheTargetChooserListsTheCentreHeroFirstAndLevelsTheOneTapped) {
    openLevelUp();
    // No screen opens it; a guide step names it.
    openPanel(PanelRemark::UP_HERO_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::UP_HERO_PANEL);
    screenshot(PanelRemark::UP_HERO_PANEL);
    expectCloseOnBoard();
    const auto heroes = DataHelper::getHeroList();
    ASSERT_GE(heroes.size(), 2u);
    EXPECT_EQ(find("heorSelect").size(), 1u) << "only the centre hero is ticked";
    EXPECT_EQ(rowPartsInDrawingOrder(visible()),
              (std::vector<std::string>{"stars", "heroPower", "chooseHero_", "img_onForm", "heorSelectBox"}));
    const auto rows = find("newSmallBg");
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(areaOf("chooseHero_" + hero_->globalId).y, rows[0].bottom()) << "the centre hero comes first";

    const auto other = heroes[0] == hero_ ? heroes[1] : heroes[0];
    tapAt(findText(other->name).front().center());
    // The board slides away in the framework's own time.
    wait(0.5);
    EXPECT_EQ(panel(), PanelRemark::HERO_UPLEVEL_PANEL);
    settle();
    EXPECT_EQ(PanelDispatcher::getPanelParameters<Ref<HeroModel>>(PanelRemark::UP_HERO_PANEL), other);
    EXPECT_TRUE(shows(other->name));
}

TEST_F(GrowthJourney, TheTargetChooserFollowsTheHeroesWhileItShows) {
    openLevelUp();
    openPanel(PanelRemark::UP_HERO_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::UP_HERO_PANEL);
    const auto heroes = DataHelper::getHeroList();
    ASSERT_FALSE(heroes.empty());
    heroes.back()->name = "Renamed Hero";
    EXPECT_FALSE(shows("Renamed Hero"));
    QMGame::gameStage().curWorld()->excuteDataEvent({std::string(DataEvent::On_Hero_Change)});
    settle();
    EXPECT_TRUE(shows("Renamed Hero")) << "the rows are drawn again from the heroes as they now are";
    EXPECT_EQ(find("heorSelect").size(), 1u) << "the centre hero is still ticked";
}

TEST_F(GrowthJourney, TheBookChooserTakesSixBooksAtMostAndPricesThem) {
    sandbox.editRole([](sandbox::Role& role) {
        role.charge("60011", 10);
        role.grant("60012", 9);
        role.charge(std::string(itemId::Gold), role.amount(itemId::Gold));
    });
    openLevelUp();
    openPanel(PanelRemark::MATTER_HERO_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::MATTER_HERO_PANEL);
    for (int i = 0; i < 3; ++i) tap("matter_60011");
    for (int i = 0; i < 5; ++i) tap("matter_60012");
    screenshot(PanelRemark::MATTER_HERO_PANEL);
    expectCloseOnBoard();
    // The close button goes up before the hero strip, and clear of it.
    const auto sightings = visible();
    EXPECT_LT(firstDrawn(sightings, "red_Closebtn_box"), firstDrawn(sightings, "heroStrip"));
    EXPECT_TRUE(areaOf("red_Closebtn_box").intersection(areaOf("heroStrip")).empty());
    // Two of the small books, as many as there are, and four of the large one, at 10 gold an experience and level.
    const auto cost = std::to_string((2 * 100 + 4 * 500) * 10 * hero_->lv());
    EXPECT_TRUE(shows(cost));
    // It is only a preview, in its one colour whether or not the gold would reach.
    const auto texts = visible();
    const auto preview = std::ranges::find_if(texts, [&](const Sighting& sighting) {
        const auto* text = dynamic_cast<const QMQuadText*>(sighting.object);
        return text && text->text() == cost;
    });
    ASSERT_NE(preview, texts.end());
    EXPECT_EQ(static_cast<const QMQuadText*>(preview->object)->color(), 0xFFE2A0u);
    // The picks are the shared library's while the chooser shows, and the preview is the class's.
    EXPECT_EQ(StaticLibrary::instance().MatterHeroPanel_ExpBabyList.size(), 6u);
    EXPECT_EQ(std::to_string(MatterHeroPanel::cost), cost);
    tap("matterConfirm");
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_UPLEVEL_PANEL);
    EXPECT_EQ(PanelDispatcher::getPanelParameters<MatterPicks>(PanelRemark::MATTER_HERO_PANEL).size(), 6u);
    EXPECT_TRUE(StaticLibrary::instance().MatterHeroPanel_ExpBabyList.empty()) << "they go with the chooser";
}

TEST_F(GrowthJourney, TheTrainingChooserOpensTrainingForTheHeroTapped) {
    goHome();
    openPanel(PanelRemark::CHOOSE_TRAIN_HERO_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::CHOOSE_TRAIN_HERO_PANEL);
    screenshot(PanelRemark::CHOOSE_TRAIN_HERO_PANEL);
    expectCloseOnBoard();
    const auto heroes = DataHelper::getHeroList();
    ASSERT_FALSE(heroes.empty());
    EXPECT_EQ(find("newSmallBg").size(), std::min<std::size_t>(heroes.size(), 5));
    // The list lies on the wood and under the frame, which the rows' taps go through.
    const auto sightings = visible();
    const auto drawn = [&](std::string_view name) { return firstDrawn(sightings, name); };
    ASSERT_NE(drawn("panelInfo_newRockbox"), sightings.end());
    EXPECT_LT(drawn("panelInfo_woodbg"), drawn("heroChoices"));
    EXPECT_LT(drawn("heroChoices"), drawn("panelInfo_newRockbox"));
    EXPECT_EQ(rowPartsInDrawingOrder(sightings),
              (std::vector<std::string>{"stars", "chooseHero_", "heroPower", "heorSelectBox", "img_onForm"}));
    // A hero of the team is trained like any other.
    const auto inTeam = std::ranges::find_if(heroes, [](const Ref<HeroModel>& hero) { return hero->onForm; });
    ASSERT_NE(inTeam, heroes.end());
    tapAt(findText((*inTeam)->name).front().center());
    // This board takes longer to go.
    wait(0.5);
    EXPECT_EQ(panel(), PanelRemark::CHOOSE_TRAIN_HERO_PANEL);
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_UP_TRAIN_PANEL);
    EXPECT_EQ(PanelDispatcher::getPanelParameters<Ref<HeroModel>>(PanelRemark::HERO_UP_TRAIN_PANEL), *inTeam);
}

class EvolveJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        sandbox.editRole([](sandbox::Role& role) {
            role.grant("60021", 2);
            role.grant("60022", 1);
        });
        setLevel(5);
    }

    void openEvolve() {
        goHome();
        tap("heroBtn");
        settle();
        hero_ = StaticLibrary::instance().HeroPanel_Hero;
        ASSERT_TRUE(hero_);
        tap("jinhua");
        settle();
        ASSERT_EQ(panel(), PanelRemark::HERO_UPRANK_PANEL);
    }

    Value record() { return sandbox.role().record(hero_->globalId); }

    Ref<HeroModel> hero_;
};

TEST_F(EvolveJourney, TheLastMaterialSendsTheActivationsWithTheEvolve) {
    openEvolve();
    // The evolve clip stands over the hero from the start, hidden and still, until the materials reach the hero.
    const auto clip = QMGame::gameStage().curWorld()->currentPanel()->getChildByName("huanhua");
    ASSERT_TRUE(clip);
    EXPECT_GT(std::dynamic_pointer_cast<QMMovieClip>(clip)->frameLength(), 0) << "the art draws the clip's frames";
    EXPECT_FALSE(clip->visible());
    const auto star = record()["es"].toText();
    screenshot(PanelRemark::HERO_UPRANK_PANEL);
    tap("stuff_60021");
    settle();
    EXPECT_FALSE(record()["jhjd"][0].truthy()) << "an activation waits for the others";
    tap("stuff_60022");
    settle();
    EXPECT_NE(record()["es"].toText(), star);
    EXPECT_EQ(sandbox.role().amount("60021"), 1);
    EXPECT_EQ(sandbox.role().amount("60022"), 0);
    wait(3);
    ASSERT_TRUE(has("tip_title_evolve"));
    EXPECT_FALSE(clip->visible()) << "the clip hides again once it has played";
    screenshot("GrowUpPop_evolve");
    // Both cells of a row name what they tell: the growth before and after, then each raised property.
    const auto texts = this->texts();
    EXPECT_EQ(
        std::ranges::count_if(texts, [](const std::string& text) { return text.starts_with("Growth per level "); }), 2);
    EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.starts_with("HP "); }), 2);
    // Before and after are written alike: no colour of the popup's own carries a meaning here.
    int rowTexts = 0;
    for (const auto& sighting : visible()) {
        const auto* text = dynamic_cast<const QMQuadText*>(sighting.object);
        if (!text || !(text->text().starts_with("Growth per level ") || text->text().starts_with("HP "))) continue;
        ++rowTexts;
        EXPECT_EQ(text->color(), 0xFFFFFFu) << text->text();
    }
    EXPECT_EQ(rowTexts, 4);
    tapAt({320, 900});
    settle();
    EXPECT_FALSE(has("tip_title_evolve"));
    // The next star asks for more than is left.
    EXPECT_TRUE(has("stuff_60023"));
}

TEST_F(EvolveJourney, AMaterialGoesInFromATapOnItsCountAsOnItsIcon) {
    openEvolve();
    const Rect icon = areaOf("stuff_60021");
    // The count stands under the icon, its foot a little lower than the icon's edge.
    tapAt({icon.center().x, icon.bottom() + 3});
    settle();
    tap("heroBack");
    settle();
    EXPECT_TRUE(record()["jhjd"][0].truthy());
    EXPECT_EQ(sandbox.role().amount("60021"), 1);
}

TEST_F(EvolveJourney, AMaterialThatCanGoInGlowsOnAndOff) {
    openEvolve();
    const auto area = areaOf("stuff_60021");
    std::vector<double> seen;
    for (int step = 0; step < 8; ++step) {
        wait(0.25);
        seen.push_back(brightness(area));
    }
    const auto [dimmest, brightest] = std::ranges::minmax(seen);
    EXPECT_GT(brightest, dimmest * 1.05) << "the glow over a material that can go in pulses once in two seconds";
}

// The glow stands lit as the screen opens, holds for its first second and only then fades out.
TEST_F(EvolveJourney, AMaterialsGlowStartsLit) {
    goHome();
    tap("heroBtn");
    settle();
    tapAt(areaOf("jinhua").center());
    wait(0.3);
    const auto area = areaOf("stuff_60021");
    const double opening = brightness(area);
    wait(0.5);
    const double later = brightness(area);
    EXPECT_GE(opening, later * 0.98) << "the glow does not rise from nothing";
}

TEST_F(EvolveJourney, AnUnfinishedListIsSentOnLeavingAndShownOnReturn) {
    openEvolve();
    tap("stuff_60021");
    tap("heroBack");
    settle();
    EXPECT_TRUE(record()["jhjd"][0].truthy());
    EXPECT_EQ(sandbox.role().amount("60021"), 1);
    tap("jinhua");
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_UPRANK_PANEL);
    EXPECT_TRUE(has("UIxiaogu")) << "a material put in on an earlier visit sparkles from the start";
    screenshot("evolve_material_in");
    // A material already in tells what it is while the finger rests on it, and no longer once it moves.
    const auto inside = areaOf("stuff_60021").center();
    press(inside);
    wait(0.2);
    EXPECT_TRUE(has("tip"));
    moveTo(inside + Point{6, 0});
    wait(0.2);
    EXPECT_FALSE(has("tip"));
    lift();
    settle();
    tap("stuff_60022");
    settle();
    EXPECT_EQ(record()["es"].toText(), "410001");
    EXPECT_EQ(sandbox.role().amount("60021"), 1) << "a material already in costs nothing again";
}

TEST_F(EvolveJourney, AnEvolveRefusedAfterEveryMaterialWentInIsAskedForAgainByATap) {
    openEvolve();
    const auto star = record()["es"].toText();
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Evolve, Fault::refuse());
    tap("stuff_60021");
    tap("stuff_60022");
    settle();
    EXPECT_EQ(record()["es"].toText(), star);
    wait(3);
    tap("heroBack");
    settle();
    ASSERT_TRUE(record()["jhjd"][0].truthy() && record()["jhjd"][1].truthy()) << "leaving sends the activations again";
    tap("jinhua");
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_UPRANK_PANEL);
    tap("stuff_60021");
    settle();
    EXPECT_NE(record()["es"].toText(), star);
    wait(3);
    EXPECT_TRUE(has("tip_title_evolve"));
}

TEST_F(EvolveJourney, AnEvolveAnsweredWithZeroIsCelebrated) {
    openEvolve();
    const auto star = record()["es"].toText();
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Evolve, {.kind = Fault::Kind::Rewrite, .rewrite = answerZero});
    tap("stuff_60021");
    tap("stuff_60022");
    settle();
    ASSERT_NE(record()["es"].toText(), star);
    wait(3);
    EXPECT_TRUE(has("tip_title_evolve"));
}

class IllusionJourney : public Journey {
protected:
    /// Gives so many fragments of every hero.
    void openIllusion(int fragments) {
        createRole();
        sandbox.editRole([fragments](sandbox::Role& role) {
            for (int debris = 380001; debris <= 380015; ++debris) role.grant(std::to_string(debris), fragments);
        });
        setLevel(6);
        goHome();
        tap("heroBtn");
        settle();
        hero_ = StaticLibrary::instance().HeroPanel_Hero;
        ASSERT_TRUE(hero_);
        tap("huanhua");
        settle();
        ASSERT_EQ(panel(), PanelRemark::HERO_ILLUSION_PANEL);
    }

    std::string rarity() { return sandbox.role().record(hero_->globalId)["rare"].toText(); }

    Ref<HeroModel> hero_;
};

TEST_F(IllusionJourney, TheStepTakesTheFragmentsAndShowsWhatItGave) {
    openIllusion(20);
    screenshot(PanelRemark::HERO_ILLUSION_PANEL);
    EXPECT_FALSE(has("illusionSkill"));
    // The heroes' title above the strip, and the screen's own below it.
    const auto strip = areaOf("heroStrip");
    EXPECT_LE(areaOf("img_myhero").bottom(), strip.y);
    EXPECT_GE(areaOf("hero_title_bg").y, strip.bottom());
    // The fragments' bar, and their count against the need in the glyphs' fight alignment.
    EXPECT_EQ(areaOf("heroIllBar_Bg").size(), (Size{266, 62}));
    const auto need = std::to_string(RarityStep::of(*hero_, hero_->initRare).debris);
    const auto sightings = visible();
    const auto count = std::ranges::find_if(sightings, [&](const Sighting& sighting) {
        const auto* glyphs = dynamic_cast<const QMBitmapText*>(sighting.object);
        return glyphs && glyphs->text() == "20S" + need;
    });
    ASSERT_NE(count, sightings.end());
    EXPECT_EQ(dynamic_cast<const QMBitmapText*>(count->object)->algin(), GlyphAlign::Fight);
    // The preview's rarity and its hint of a hidden bonus take turns, written plain as the hero's rarity is.
    const auto cycler = std::ranges::find_if(
        sightings, [](const Sighting& sighting) { return dynamic_cast<const ChangeFlashing*>(sighting.object); });
    ASSERT_NE(cycler, sightings.end());
    for (const auto& line : dynamic_cast<const ChangeFlashing*>(cycler->object)->list()) {
        EXPECT_TRUE(dynamic_cast<const QMQuadText*>(line.get()));
        EXPECT_FALSE(dynamic_cast<const StrokeQuadText*>(line.get()));
    }
    // The button is built before the pedestals, and the fragments after them.
    const auto drawn = [&](std::string_view name) { return firstDrawn(sightings, name); };
    EXPECT_LT(drawn("illusion"), drawn("pedestal"));
    EXPECT_LT(drawn("pedestal"), drawn("illusionFragment"));
    const auto before = rarity();
    tap("illusion");
    EXPECT_NE(rarity(), before);
    const int rareClass = GameData::getItemConfig(hero_->initRare)["rare"].toInt();
    EXPECT_EQ(sandbox.role().amount(hero_->debris),
              20 - GameData::getItemConfig(rarity())["debris"][rareClass].toInt());
    wait(2);
    ASSERT_TRUE(has("tip_title_illusion"));
    screenshot("GrowUpPop_illusion");
    // The gains, the long names too, keep clear of the panel's frame.
    const auto gains = findText("Base ");
    ASSERT_FALSE(gains.empty());
    for (const auto& gain : gains) EXPECT_TRUE(gain.x >= 55 && gain.right() <= 585) << gain.x << " " << gain.right();
    tapAt({320, 900});
    settle();
    EXPECT_FALSE(has("tip_title_illusion"));
    // The step before kept the skill it had; the next one opens a skill, shown in its frame beside the preview.
    ASSERT_TRUE(has("illusionSkill"));
    EXPECT_TRUE(has("new_skillBg"));
    // A cell of its own on the screen, outside any list.
    const auto shown = visible();
    const auto frame =
        std::ranges::find_if(shown, [](const Sighting& sighting) { return sighting.object->name() == "new_skillBg"; });
    ASSERT_NE(frame, shown.end());
    const auto* cell = dynamic_cast<const HeroSkillSmallView*>(frame->object->parent());
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->parentChooser());
    EXPECT_TRUE(cell->parent());
    screenshot("HERO_ILLUSION_PANEL_skill");
}

TEST_F(IllusionJourney, AtTheHighestRarityTheFragmentsStillTellWhereTheyComeFrom) {
    openIllusion(5000);
    for (int step = 0; step < 12 && has("illusion"); ++step) {
        tap("illusion");
        wait(2);
        tapAt({320, 900});
        settle();
    }
    ASSERT_FALSE(has("illusion"));
    EXPECT_EQ(rarity(), hero_->maxRare);
    EXPECT_TRUE(shows(Language::getTextFromId("maxLv")));
    ASSERT_TRUE(has("fragmentArea"));
    tap("fragmentArea");
    settle();
    EXPECT_TRUE(has("itemInfoPop") || shows(Language::getTextFromId("getway")));
}

TEST_F(IllusionJourney, TooFewFragmentsSendNothing) {
    openIllusion(1);
    const auto before = rarity();
    tap("illusion");
    settle();
    EXPECT_EQ(rarity(), before);
    EXPECT_EQ(sandbox.role().amount(hero_->debris), 1);
}

class TrainingJourney : public Journey {
protected:
    /// Opens the training screen of the hero panel's first hero, with so many training points to spend.
    void openTraining(int points) {
        createRole();
        sandbox.editRole([points](sandbox::Role& role) {
            role.grant(std::string(itemId::TrainPoints), points);
            role.grant(std::string(itemId::Gold), 1000000);
        });
        setLevel(12);
        goHome();
        tap("heroBtn");
        settle();
        hero_ = StaticLibrary::instance().HeroPanel_Hero;
        ASSERT_TRUE(hero_);
        tap("xunlian");
        settle();
        ASSERT_EQ(panel(), PanelRemark::HERO_UP_TRAIN_PANEL);
    }

    Ref<HeroModel> hero_;
};

TEST_F(TrainingJourney, TrainingChargesAPointAndEveryTenthGivesAnExpertStep) {
    ASSERT_NO_FATAL_FAILURE(openTraining(20));
    const auto& hero = hero_;
    EXPECT_TRUE(shows("Train 10 more times for an expert step"));
    // The title goes in before the strip, and the pedestal before the back button.
    const auto sightings = visible();
    const auto drawn = [&](std::string_view name) { return firstDrawn(sightings, name); };
    ASSERT_NE(drawn("hero_title_bg"), sightings.end());
    EXPECT_LT(drawn("hero_title_bg"), drawn("heroStrip"));
    EXPECT_LT(drawn("pedestal"), drawn("heroBack"));
    const double points = sandbox.role().amount(itemId::TrainPoints);

    for (int training = 1; training <= 10; ++training) {
        tap("train");
        wait(1.2);
        // A skill that rose shows its popup, which the next touch closes as soon as the finger comes down.
        while (has("skillLvUp")) {
            screenshot("SkillLvUpTop");
            press({320, 900});
            frames(1);
            EXPECT_FALSE(has("skillLvUp"));
            lift();
            settle();
        }
    }
    const auto record = sandbox.role().record(hero->globalId);
    EXPECT_EQ(record["xlct"].toInt(), 10);
    EXPECT_EQ(sandbox.role().amount(itemId::TrainPoints), points - 10);
    EXPECT_EQ(record["xle"].entries().size(), 1u);
    EXPECT_TRUE(shows("Train 10 more times for an expert step"));
    screenshot(PanelRemark::HERO_UP_TRAIN_PANEL);
}

TEST_F(TrainingJourney, RaisedSkillsAreNotedInTheOrderOfTheReply) {
    ASSERT_NO_FATAL_FAILURE(openTraining(5));
    const auto& hero = hero_;
    ASSERT_GE(hero->skills.size(), 3u);
    // The reply names the third skill before the first.
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Train,
                        {.kind = Fault::Kind::Rewrite, .rewrite = [](std::string& body) {
                             body = std::regex_replace(body, std::regex(R"(,?"sk":\{[^}]*\})"), "");
                             std::smatch head;
                             if (!std::regex_search(body, head, std::regex(R"("result":\s*\[\{)"))) return;
                             const auto at = static_cast<std::size_t>(head.position(0) + head.length(0));
                             body.insert(at, body[at] == '}' ? R"("sk":{"2":1,"0":1})" : R"("sk":{"2":1,"0":1},)");
                         }});
    tap("train");
    wait(1.2);
    ASSERT_THAT(texts(), ::testing::IsSupersetOf({hero->skills[0].name, hero->skills[2].name}));
    // The third skill's note came first, as the reply lists it, so the first's lies on top and goes first.
    press({320, 900});
    frames(1);
    lift();
    settle();
    EXPECT_THAT(texts(), ::testing::Contains(hero->skills[2].name));
    EXPECT_THAT(texts(), ::testing::Not(::testing::Contains(hero->skills[0].name)));
}

TEST_F(Journey, TheTrainingScreenTrainsTheHeroOfAFormationSeatItIsGiven) {
    createRole();
    goHome();
    const auto heroes = DataHelper::getHeroList();
    ASSERT_FALSE(heroes.empty());
    const auto& hero = heroes.back();
    PanelDispatcher::setPanelParameters(PanelRemark::HERO_UP_TRAIN_PANEL,
                                        make<FormModel>(FormModel{.hid = hero->globalId, .hero = hero}));
    openPanel(PanelRemark::HERO_UP_TRAIN_PANEL);
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_UP_TRAIN_PANEL);
    EXPECT_TRUE(has("train"));
    EXPECT_TRUE(shows(hero->name));
}

TEST_F(Journey, TrainingPointsCountDownAndComeBackWhileTheScreenIsOpen) {
    createRole();
    sandbox.editRole([&](sandbox::Role& role) {
        role.charge(std::string(itemId::TrainPoints), role.amount(itemId::TrainPoints));
        // A point falls due about half a minute after the screen opens.
        role.edit(sandbox::section::Role, "tStamp").set("xlrt", sandbox.now() - 570);
    });
    setLevel(12);
    goHome();
    tap("heroBtn");
    settle();
    tap("xunlian");
    const auto countdown = [&] {
        for (const auto& text : texts()) {
            if (std::regex_match(text, std::regex(R"(\d\dm\d\d)"))) return text;
        }
        return std::string();
    };
    waitFor("trainCountdown", 5);
    EXPECT_EQ(countdown(), "00m00") << "until the clock's first tick";
    settle();
    // Without a point the countdown stands where the count would, and counts the seconds down.
    EXPECT_FALSE(has("trainPoints"));
    const auto first = countdown();
    ASSERT_TRUE(first.starts_with("00m")) << first;
    const int left = std::stoi(first.substr(3));
    EXPECT_GT(left, 10);
    EXPECT_LE(left, 31);
    screenshot("HERO_UP_TRAIN_PANEL_countdown");
    wait(2);
    const auto later = countdown();
    ASSERT_TRUE(later.starts_with("00m")) << later;
    EXPECT_LT(std::stoi(later.substr(3)), left);
    EXPECT_GE(std::stoi(later.substr(3)), left - 2);

    // When the point falls due the screen asks for it, and the count takes the countdown's place.
    waitFor("trainPoints", 40);
    EXPECT_THAT(sandbox.commands(), ::testing::Contains(VeyraRpcTypes::GI_Type_RefreshClockProp));
    EXPECT_EQ(sandbox.role().amount(itemId::TrainPoints), 1);
    EXPECT_TRUE(countdown().empty());
}

TEST_F(Journey, ACountdownWholePeriodsBehindBringsTheStampUpToThePeriodUnderWay) {
    createRole();
    sandbox.editRole(
        [](sandbox::Role& role) { role.charge(std::string(itemId::TrainPoints), role.amount(itemId::TrainPoints)); });
    setLevel(12);
    goHome();
    tap("heroBtn");
    settle();
    // The last point fell due two and a half periods ago, and the refresh that the screen asks for is refused.
    auto& stamp = GameConfig::instance().role.tStamp.xlrt;
    const double behind = sandbox.now() - 1500;
    stamp = behind;
    sandbox.failCommand(VeyraRpcTypes::GI_Type_RefreshClockProp, Fault::refuse());
    tap("xunlian");
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_UP_TRAIN_PANEL);
    EXPECT_EQ(stamp, behind + 1200);
}

TEST_F(Journey, TrainedRatesReadAsTheTenthsOfAPercentThatTheyAddUpTo) {
    createRole();
    // Rates that several trainings added up: in binary fractions 0.001 + 0.009 falls a hair short of 0.01.
    sandbox.editRole([](sandbox::Role& role) {
        for (const auto& [id, serials] : role.get(sandbox::section::Hero, "heros").members()) {
            for (const auto& [serial, record] : serials.members()) {
                role.editRecord(id + "_" + serial).set("xlb", Value{{"0", 0.001 + 0.009}, {"2", 0.002 + 0.018}});
            }
        }
    });
    setLevel(12);
    goHome();
    tap("heroBtn");
    settle();
    tap("xunlian");
    settle();
    EXPECT_TRUE(shows("+1%"));
    EXPECT_TRUE(shows("+2%"));
    EXPECT_FALSE(shows("+0.9%") || shows("+1.9%"));
}

TEST_F(Journey, ATrainingGainSparklesOnceBesideItsRow) {
    createRole();
    sandbox.editRole([](sandbox::Role& role) {
        role.grant(std::string(itemId::TrainPoints), 5);
        role.grant(std::string(itemId::Gold), 100000);
    });
    setLevel(12);
    goHome();
    tap("heroBtn");
    settle();
    tap("xunlian");
    settle();
    tap("train");
    waitUntil("a row to sparkle", [&] { return has("trainGainSparkle"); });
    const auto area = areaOf("trainGainSparkle");
    const double first = brightness(area);
    screenshot("HERO_UP_TRAIN_PANEL_gain");
    frames(4);
    EXPECT_NE(brightness(area), first) << "the sparkle plays its frames";
    wait(1);
    EXPECT_FALSE(has("trainGainSparkle")) << "and goes after one pass";
}

TEST_F(Journey, AttributeBooksRaiseTheHeroAndEveryPhaseIsCelebrated) {
    createRole();
    sandbox.editRole([](sandbox::Role& role) {
        for (const auto* book : {"67010", "67011", "67012"}) role.grant(book, 3);
        // Level 4 heroes, one book short of the first phase.
        std::vector<std::string> heroes;
        for (const auto& [id, serials] : role.get(sandbox::section::Hero, "heros").members()) {
            for (const auto& [serial, record] : serials.members()) heroes.push_back(id + "_" + serial);
        }
        for (const auto& hero : heroes) {
            role.editRecord(hero).set("exp", 300);
            role.editRecord(hero).set("bk", Value::array({19}));
        }
    });
    setLevel(6);
    goHome();
    tap("heroBtn");
    settle();
    const auto hero = StaticLibrary::instance().HeroPanel_Hero;
    ASSERT_TRUE(hero);
    screenshot("HERO_PANEL_books");
    tap("attributeBook");
    wait(0.5);
    EXPECT_EQ(sandbox.role().record(hero->globalId)["bk"][0].toInt(), 20);
    ASSERT_TRUE(has("tip_title_phaseUp"));
    // The step's rating before and after, each with its name and sign.
    const auto texts = this->texts();
    const std::string_view names[] = {"Tenacity + ", "Dodge + ", "Crit + "};
    const auto name = std::string(names[hero->heroType]);
    EXPECT_EQ(std::ranges::count_if(
                  texts, [&](const std::string& text) { return text.starts_with(name) && text.ends_with("★"); }),
              2);
    // The gains have risen and gone, so the popup reads on its own.
    wait(6);
    screenshot("GrowUpPop_phase");
    tapAt({320, 900});
    settle();

    // Five books a level: a level 4 hero takes no more than 20.
    tap("attributeBook");
    settle();
    EXPECT_EQ(sandbox.role().record(hero->globalId)["bk"][0].toInt(), 20);
}

// A closed popup is released for good: a late call to show it, from a load or a caller that kept it, brings nothing up.
// The guides hear its closing tap, once each, and not a popup taken away otherwise.
TEST_F(Journey, AClosedGrowthPopupNeverShowsAgain) {
    createRole();
    goHome();
    Lifetime listener;
    int steps = 0;
    int completed = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++steps; });
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, listener, [&] { ++completed; });
    const auto hero = DataHelper::getHeroList().front();
    const auto taken = make<GrowUpPop>();
    taken->showPop(GrowUpPop::PHASE_SUCCESS, hero);
    taken->remove();
    settle();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(completed, 0);

    const auto pop = make<GrowUpPop>();
    pop->showPop(GrowUpPop::PHASE_SUCCESS, hero);
    wait(0.5);
    ASSERT_TRUE(has("tip_title_phaseUp"));
    EXPECT_FALSE(pop->clear);
    tapAt({320, 900});
    settle();
    EXPECT_FALSE(has("tip_title_phaseUp"));
    EXPECT_TRUE(pop->clear);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completed, 1);
    pop->show();
    settle();
    EXPECT_FALSE(pop->isShown());
    EXPECT_FALSE(has("tip_title_phaseUp"));
}

TEST_F(Journey, TheBookBoxIsRedrawnWithTheHeroAndShownForEveryHero) {
    createRole();
    sandbox.editRole([](sandbox::Role& role) {
        for (const auto* book : {"67010", "67011", "67012"}) role.grant(book, 3);
        role.grant("70001", 1);
    });
    setLevel(6);
    goHome();
    tap("heroBtn");
    settle();
    const auto hero = StaticLibrary::instance().HeroPanel_Hero;
    ASSERT_TRUE(hero);
    // 60 below the content, which stands 25 below the panel.
    EXPECT_EQ(areaOf("attributeBook"), (Rect{468, 615, 80, 80}));
    const auto bookCount = [this] {
        for (const auto& [object, area] : visible()) {
            if (const auto* glyphs = dynamic_cast<const QMBitmapText*>(object); glyphs && area.x > 400 && area.y > 600)
                if (glyphs->text().starts_with("+")) return glyphs->text();
        }
        return std::string();
    };
    EXPECT_EQ(bookCount(), "+3");

    constexpr std::string_view kEndings[] = {"tenacity", "dodge", "crit"};
    const auto ending = std::string(" more for a step of ") + std::string(kEndings[hero->heroType]);
    tap("attributeBook");
    wait(0.3);
    // The hero's data event of the reply redraws the box, which the use doesn't do itself.
    EXPECT_EQ(bookCount(), "+2");
    EXPECT_TRUE(shows("Use " + std::to_string(hero->nextBookNum - hero->bookNum) + ending));
    // The hint is plain text of size 30.
    const auto* hint = shownText("Use " + std::to_string(hero->nextBookNum - hero->bookNum) + ending);
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->style().stroke);
    EXPECT_EQ(hint->style().size, 30);
    // The line stays clear of the growth buttons and of the bottom bar.
    const auto lines = findText(ending);
    ASSERT_EQ(lines.size(), 1u);
    for (const auto* control : {"btn_hero_blue", "heroBtn", "battleBtn"}) {
        ASSERT_TRUE(has(control)) << control;
        for (const auto& area : find(control)) EXPECT_TRUE(lines.front().intersection(area).empty()) << control;
    }

    // Any later redraw of the hero writes the line with the crit ending while it is still shown.
    tap("autoEquip");
    wait(0.3);
    EXPECT_FALSE(hero->equipAt(2).empty());
    EXPECT_TRUE(shows(" more for a step of crit"));
    wait(4);
    EXPECT_FALSE(shows(" more for a step of"));

    // Another player's hero has its box too.
    tap("heroBack");
    StaticLibrary::instance().HeroPanel_Hero = make<HeroModel>("40010");
    tap("heroBtn");
    settle();
    EXPECT_TRUE(has("attributeBook"));
}

TEST_F(Journey, EveryBookUsedBurstsOverTheBookToTheEndOfItsPass) {
    createRole();
    sandbox.editRole([](sandbox::Role& role) {
        for (const auto* book : {"67010", "67011", "67012"}) role.grant(book, 3);
    });
    setLevel(6);
    goHome();
    tap("heroBtn");
    settle();
    const auto bursts = [this] {
        return std::ranges::count_if(visible(), [](const Sighting& sighting) {
            const auto* clip = dynamic_cast<const QMMovieClip*>(sighting.object);
            return clip && clip->fps() == 30 && sighting.area.width >= 300;
        });
    };
    const auto book = areaOf("attributeBook").center();
    tapAt(book);
    frames(2);
    ASSERT_EQ(bursts(), 1);
    // A second use while the first burst plays adds its own.
    tapAt(book);
    frames(2);
    EXPECT_EQ(bursts(), 2);
    wait(1);
    EXPECT_EQ(bursts(), 0);
}

TEST_F(Journey, GrowthScreensWithoutAHeroStillLeadBack) {
    createRole();
    goHome();
    for (const auto name : {PanelRemark::HERO_UPLEVEL_PANEL, PanelRemark::HERO_UPRANK_PANEL,
                            PanelRemark::HERO_ILLUSION_PANEL, PanelRemark::HERO_UP_TRAIN_PANEL}) {
        PanelDispatcher::setPanelParameters(name, Ref<HeroModel>());
        PanelDispatcher::setPanelParameters(PanelRemark::UP_HERO_PANEL, Ref<HeroModel>());
        openPanel(name);
        settle();
        ASSERT_EQ(panel(), name);
        // The level-up screen shows its seat empty.
        if (name == PanelRemark::HERO_UPLEVEL_PANEL) {
            EXPECT_TRUE(has("upLevelSeat_unForm"));
        }
        tap("heroBack");
        settle();
        EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL) << name;
    }
}

// Each growth screen claims the atlases that its own list names; the common ones stay loaded for the whole game.
TEST_F(Journey, EachGrowthScreenClaimsTheAtlasesOfItsOwnList) {
    createRole();
    sandbox.editRole([](sandbox::Role& role) {
        for (int debris = 380001; debris <= 380015; ++debris) role.grant(std::to_string(debris), 20);
    });
    setLevel(12);
    const auto claimed = [] {
        std::set<std::string> names;
        for (const auto* name : {"roleChoose", "heroUp", "mc_book", "pay", "activeEffect", "illusionEffect",
                                 "numAddEffect", "bag", "mission", "newShowHero"}) {
            if (QMGame::assetManager().holders(name) > 0) names.insert(name);
        }
        return names;
    };
    goHome();
    tap("heroBtn");
    settle();
    ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(claimed(), (std::set<std::string>{"mc_book", "roleChoose"}));
    const struct {
        const char* button;
        std::string_view panel;
        std::set<std::string> atlases;
        const char* title;
    } screens[] = {
        {"shenji", PanelRemark::HERO_UPLEVEL_PANEL, {"pay"}, "yxsj"},
        {"jinhua", PanelRemark::HERO_UPRANK_PANEL, {"activeEffect", "illusionEffect"}, "yxjh"},
        {"xunlian", PanelRemark::HERO_UP_TRAIN_PANEL, {"numAddEffect"}, "yxxl"},
        {"huanhua", PanelRemark::HERO_ILLUSION_PANEL, {"illusionEffect"}, "yxhh"},
    };
    for (const auto& screen : screens) {
        tap(screen.button);
        settle();
        ASSERT_EQ(panel(), screen.panel);
        EXPECT_EQ(claimed(), screen.atlases) << screen.panel;
        // The title on its plate is a plain text, as the details screen's is.
        const auto* title = shownText(Language::getTextFromId(screen.title));
        ASSERT_TRUE(title) << screen.panel;
        EXPECT_FALSE(title->style().stroke) << screen.panel;
        EXPECT_TRUE(QMGame::assetManager().hasAtlas("heroUp"));
        tap("heroBack");
        settle();
        ASSERT_EQ(panel(), PanelRemark::HERO_PANEL);
    }
}

}
}
