/*
 * Drives the shared widgets of the game's screens (offers, tips, icon rows, hero strips,
 * pedestals, badges, portraits) through a fake world and checks what a player would see. The
 * fixture loads small tables and a login into the singletons, and each of its tests then builds a
 * widget, presses or taps by name or point, and reads back texts, areas, quads or the current
 * panel. Requests go to a scripted server, which records them and answers only when told to. Many
 * expected numbers follow from the picture sizes and table rows set up here, so a change to those
 * moves the expectations too.
 */
#include "config/GameData.h"
#include "display/QuadBatch.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "model/StaticLibrary.h"
#include "model/skill/AbilityData.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/AbilityCon.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/Icons.h"
#include "screens/common/LeaderManager.h"
#include "screens/common/Offers.h"
#include "screens/common/RoleBuff.h"
#include "screens/common/RowIcons.h"
#include "screens/common/TipManager.h"
#include "screens/common/ViewDataHelper.h"
#include "screens/hub/notice/NoticeData.h"
#include "screens/mining/MiningFormEnemyView.h"
#include "support/Json.h"
#include "support/Singleton.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/UiFixture.h"
#include "ui/Lists.h"
#include "ui/particle/QMParticle.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/screen/PanelRemark.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The words "cost" and "count" in the language rows are places for numbers: "Buy count." is shown
// as "Buy 120." and "cost for count" as "5 for 7". The space in "Illu sion" is there on purpose,
// as the skill tip is expected to show the word without it. In the vip row each purchase has its
// limit first, then its prices, then the amounts bought.
constexpr std::string_view kTables = R"({
"language": {"goBuyPower": "More?", "goBuyTrainPoint": "Train?", "buyPower": "Buy count.", "need": "Costs ",
    "diamond": "gems ", "buyTrainPoint": "cost for count", "noBuyVitalityTimes": "Sold out", "diamondLess": "Too poor",
    "debris": "Shard", "huanhua": "Illu sion", "open_0": " opens", "Lv": "Lv ", "x": " ×"},
"roleExp": [{"id": 80001, "lv": 1, "limit": 100}],
"heroExp": [{"id": 90001, "lv": 1, "limit": 100}],
"hero": [{"id": 40001, "name": "Ash"}, {"id": 40002, "name": "Birch"},
    {"id": 40003, "name": "Wrenashfordofthefarcoldwinterhills"}, {"id": 40004, "name": "Elm", "type": 3}],
"heroSkill": [{"id": 110001, "name": "Cut", "info": "Cuts."}, {"id": 110002, "name": "Mend", "info": "Mends."}],
"rareLv": [{"id": 420001, "lv": 0, "skillIdx": 0}, {"id": 420002, "lv": 3, "skillIdx": 1}],
"item": [{"id": 60001, "name": "Fang", "declare": "Sharp."}],
"debris": [{"id": 380001, "itemType": 3, "comp": 40001}],
"vip": [{"id": 280000, "buyVitality": [3, [10, 20], [120, 150]], "buyTrain": [-1, [5], [7]]}]
})";

// Both heroes start with no experience, which the heroExp row turns into level 1. The count of 15
// covers the first power price of 10 but not the second of 20.
constexpr std::string_view kLogin = R"({
"Src_Core_Model_Role": {"roleId": "7"},
"Src_Core_Model_RoleProp": {"prop": {"69002": {"0": {"ct": 15}}}},
"Src_Core_Model_Hero": {"heros": {"40001": {"1": {"exp": 0}}, "40002": {"2": {"exp": 0}}}}
})";

class CommonScreensTest : public UiFixture {
protected:
    // Both connections are tied to lifetime_, so the handlers go with the fixture and don't pile
    // up on the hooks from test to test.
    CommonScreensTest() {
        addPictures({"btn_blue_88_45", "btn_border_107_62", "held"});
        // The tip's background is drawn at 0.35 of its height, so 600 gives the 210 that the
        // placement tests count on.
        addPictures({"tip_bg"}, {600, 600});
        addPictures({"122001", "itemBg", "heroIconBox_0", "itemIconBox_0", "itemIconBox_chip_0"}, {80, 80});
        const auto tables = parseJson(kTables).valueOr({});
        for (const auto& [name, rows] : tables.members()) GameData::loadTable(name, rows);
        DataLibrary::instance().init(parseJson(kLogin).valueOr({}));
        GameConfig::instance().vip = VipModel("280000");
        ModelHooks::instance().shortage.connect(lifetime_, [](const Shortage& lack) { offerForShortage(lack, {}); });
        connectOffers(lifetime_);
    }

    /// Confirms one dialog after another, and gives their messages.
    static std::vector<std::string> confirmAll() {
        std::vector<std::string> messages;
        // The dialog is looked up anew each round, because confirming one may close it and open
        // the next. Its message is copied before the tap, after which the pointer may no longer be
        // good. The loop ends once no Popup_Expand is found, so a dialog that stayed up after its
        // confirm button would keep it running.
        while (const auto* dialog = dynamic_cast<Popup_Expand*>(find("dialog"))) {
            messages.push_back(dialog->message());
            tap("queding");
        }
        return messages;
    }

    // A tip must be up, since the result of find is dereferenced directly.
    static Rect tipArea() { return areaOf(*find("tip")); }

    // As a member initialiser this runs before the constructor's body, so the server is in place
    // before the login is loaded.
    Ref<ScriptedServer> server_ = ScriptedServer::install();
};

TEST_F(CommonScreensTest, OffersNameTheirTermsAndThenBuy) {
    TipInfoPopup::buyPower();
    // The first dialog only asks, and the second states the terms: 10 and 120 are the first price
    // and the first amount of buyVitality. Nothing is posted until both have been confirmed.
    EXPECT_THAT(confirmAll(), ElementsAre("More?", "Buy 120.\nCosts gems 10"));
    ASSERT_EQ(server_->posts.size(), 1);
    EXPECT_EQ(server_->posts[0].command(), VeyraRpcTypes::RR_Type_BuyStrength);
    server_->posts[0].reply({true});

    // With 40 purchases made the offer still stands, as the limit of -1 sets no end. The lists
    // hold one entry each, so the last price, 5, and the last amount, 7, go on being used.
    GameConfig::instance().vip.buy_tra = 40;
    TipInfoPopup::buyTrainPoint();
    EXPECT_THAT(confirmAll(), ElementsAre("Train?", "5 for 7"));
    ASSERT_EQ(server_->posts.size(), 2);
    EXPECT_EQ(server_->posts[1].command(), VeyraRpcTypes::RR_Type_BuyTrainPoint);
    EXPECT_EQ(server_->posts[1].param(), (Value{{"cid", 59002}}));
}

TEST_F(CommonScreensTest, AnOfferThatCannotBeTakenLeadsToTheRechargePanel) {
    // After 2 purchases the limit of 3 still leaves one, so the refusal is about the price. After
    // 3 the limit is reached, and that is what the player is told.
    for (const auto& [purchases, refusal] : {std::pair{2, "Too poor"}, {3, "Sold out"}}) {
        // Closes the panel left by the round before, which would otherwise satisfy the panel check
        // by itself.
        world().hideCurPanel();
        GameConfig::instance().vip.buy_vit = purchases;
        buyPower();
        // The refusal takes the place of the terms as the second dialog, and confirming it is what
        // leads to the recharge panel.
        EXPECT_THAT(confirmAll(), ElementsAre("More?", refusal));
        EXPECT_EQ(world().currentPanelName(), PanelRemark::PAY_PANEL);
    }
    EXPECT_THAT(server_->posts, IsEmpty());
}

TEST_F(CommonScreensTest, TipsArePlacedByTheirSideAndKeptOnTheScreen) {
    // The panel is 300 x 210.
    const std::vector<std::tuple<TipSide, Point, Point>> cases{
        {TipSide::Corner, {10, 500}, {340, 0}},    {TipSide::Above, {10, 500}, {0, 275}},
        {TipSide::Above, {320, 100}, {170, -125}}, {TipSide::Right, {630, 500}, {340, 500}},
        {TipSide::Left, {400, 500}, {100, 500}},   {TipSide::Fixed, {10, 10}, {300, 480}}};
    // The field is 640 wide, so a panel of 300 can start at 340 at most. Above centres the panel
    // on the point and lifts it by 225, its height and 15 more: {10, 500} would give x = -140,
    // which is held at 0, and y = 275. Only x is held in this way, as {320, 100} gives y = -125.
    // Left takes the width off, 400 - 300 = 100, while Corner and Fixed don't depend on the point.
    for (const auto& [side, point, origin] : cases) {
        GeneralTip::instance().showViewTip(TipText::ofReward({"60001", 1}), point, side);
        EXPECT_EQ(tipArea().origin(), origin);
    }
    GeneralTip::instance().showViewTip({.name = "Claw"});
    // "Sharp." is the line of item 60001 from the loop above. The new tip brings no info, and the
    // one shared panel keeps the text it had.
    EXPECT_THAT(texts(), ElementsAre("Sharp.", "Claw"));
    tapAt({5, 5});
    EXPECT_FALSE(find("tip"));
}

TEST_F(CommonScreensTest, ATipNeitherDimsNorBlocksWhatLiesUnderIt) {
    int taps = 0;
    // The button lies at {450, 50}, inside the corner tip's area of 340 to 640 across and 0 to 210
    // down, so the tap has to pass through the tip.
    world().addButton("held", {450, 50}, [&] { ++taps; });
    GeneralTip::instance().showViewTip({.name = "Claw"});
    EXPECT_EQ(tipArea().origin(), (Point{340, 0}));
    EXPECT_FALSE(find("dimmer"));
    tap("held");
    EXPECT_EQ(taps, 1);
}

TEST_F(CommonScreensTest, TipsOfTheirOwnLayoutLayTheirBackgroundNearlyOpaque) {
    const std::vector<SkillModel> skills{SkillModel("110001", 2)};
    // The plain tip comes a second time after the skill tip to show that the background, shared by
    // both, gets its full alpha back.
    const std::vector<std::pair<std::function<void()>, double>> cases{
        {[] { GeneralTip::instance().showViewTip({.name = "Claw"}); }, 1},
        {[&] { GeneralTip::instance().showHeroSkill(skills); }, 0.99},
        {[] { GeneralTip::instance().showViewTip({.name = "Claw"}); }, 1}};
    for (const auto& [show, alpha] : cases) {
        show();
        ASSERT_TRUE(find("tip_bg"));
        EXPECT_DOUBLE_EQ(find("tip_bg")->alpha(), alpha);
    }
}

TEST_F(CommonScreensTest, AHeroTipBreaksALongNameRatherThanShrinkItToFitWhole) {
    // The name is one run of 34 letters, 357 units at the line's size of 21 and more than the box's 240.
    GeneralTip::instance().showHeroInfo(HeroModel("40003"), {320, 500});
    EXPECT_THAT(texts(), Contains("Wrenashfordofthefarcoldwinterhills  Lv0"));
    // Walks down to the name's label: the panel is the tip's first child and the label is the
    // panel's last. The casts are to references, so a changed layout throws std::bad_cast here
    // instead of giving a null pointer later.
    const auto& tip = dynamic_cast<const DisplayContainer&>(*find("tip"));
    const auto& panel = dynamic_cast<const DisplayContainer&>(*tip.children().front());
    const auto& label = dynamic_cast<const QuadBatch&>(*panel.children().back());
    const auto topOf = [&](int glyph) { return label.quadAt(glyph).corners[0].y; };
    // Counts the letters on the first line as those whose top is level with the first letter's.
    int firstLine = 1;
    while (firstLine < label.numQuads() && topOf(firstLine) == topOf(0)) ++firstLine;
    EXPECT_LT(firstLine, 34) << "the run breaks where the box ends";
    // 34 letters of the name and the three of "Lv0" make 37, as the two spaces between them have
    // no quads.
    EXPECT_EQ(label.numQuads(), 37) << "every letter is drawn";
    EXPECT_LE(areaOf(label).height, 32);
}

TEST_F(CommonScreensTest, AHeroTipShowsTheIconOfItsTypeAndNoIconForATypeBeyondTheThree) {
    // Hero 40001 has no type in its row, which counts as 0 and gives 67010. Counting on, type 3
    // would give 67013, but only 0 to 2 have icons, so the name is left as the bare prefix.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{{"40001", "attributeIcon_67010"},
                                                                           {"40004", "attributeIcon_"}};
    for (const auto& [hero, icon] : cases) {
        GeneralTip::instance().showHeroInfo(HeroModel(hero), {320, 500});
        EXPECT_TRUE(find(icon)) << hero;
        EXPECT_FALSE(find("attributeIcon_67013")) << hero;
    }
}

TEST_F(CommonScreensTest, ARegisteredTipLastsAsLongAsItsHold) {
    const auto held = world().addImage("held");
    TipManager::registTip(*held, {"Old", "Replaced"});
    // A second registration replaces the first, so neither "Old" nor "Replaced" appears below.
    TipManager::registTip(*held, std::vector{SkillModel("110001", 2), SkillModel("110002", 0)});
    press({10, 10});
    // The finger moves far off the picture, and the tip still stays: for a plain object the hold
    // counts, not the place of the touch.
    moveTo({600, 900});
    // The skill at level 0 shows when it opens in place of its level. It is second in the list,
    // index 1, and the rareLv row with skillIdx 1 has level 3.
    EXPECT_THAT(texts(), ElementsAre("Cut Lv2", "Cuts.", "Mend", "（Illusion3 opens）", "Mends."));
    // Taken off in the middle of a hold, the registration takes the open tip with it, and the next
    // press brings none.
    TipManager::unRegistTip(*held);
    EXPECT_FALSE(find("tip"));
    lift({600, 900});
    press({10, 10});
    EXPECT_FALSE(find("tip"));
    lift({10, 10});

    TipManager::registTip(*held, std::vector<SkillModel>{});
    press({10, 10});
    EXPECT_FALSE(find("tip")) << "a list without skills";
    lift({10, 10});
    TipManager::unRegistTip(*held);
}

TEST_F(CommonScreensTest, ARegisteredRowShowsItsTipWhileATouchOfItsListRestsOnIt) {
    class PlainRow : public ListRow<int> {
    public:
        using ListRow::ListRow;

    private:
        void init() override { pushImage("122001"); }
    };
    // The rows are 80 high and the list starts at 300, so row 0 covers 300 to 380 and row 1 covers
    // 380 to 460. The touches at 310 and 390 therefore fall on row 0 and row 1.
    const auto list = world().addChild(make<Chooser<PlainRow>>(Size{80, 80}, std::vector{0, 1}), {0, 300});
    TipManager::registTip(*list->row(1), {.name = "Second", .info = "Row."});

    press({10, 390});
    EXPECT_THAT(texts(), ElementsAre("Row.", "Second"));
    EXPECT_EQ(tipArea().origin(), (Point{340, 0}));
    // Unlike the tip of a plain object, a row's tip ends when the finger moves on to another row,
    // although the touch goes on.
    moveTo({10, 310});
    EXPECT_FALSE(find("tip")) << "the finger has left the row";
    lift({10, 310});
    press({10, 310});
    EXPECT_FALSE(find("tip")) << "a row without a tip";
    lift({10, 310});
    press({10, 390});
    lift({10, 390});
    EXPECT_FALSE(find("tip"));

    TipManager::unRegistTip(*list->row(1));
    press({10, 390});
    EXPECT_FALSE(find("tip"));
    lift({10, 390});
}

TEST_F(CommonScreensTest, ATipOfItsOwnShowsTheNameAndInfoOfWhatIsHeldInTheCorner) {
    auto& tip = GeneralTip::instance();
    // The parts are read before any tip is shown, since showing one fills the texts.
    EXPECT_EQ(tip.objName()->color(), 0xFFFFFEu);
    EXPECT_EQ(tip.objInfo()->text(), "");
    ASSERT_TRUE(tip.tipBg());
    EXPECT_EQ(tip.tipBg()->name(), "tip_bg");
    EXPECT_EQ(tip.tipBg()->scaleY(), 0.35);
    const auto held = world().addImage("held");
    tip.registTip(*held, Value{{"name", "Claw"}, {"info", "Sharp."}});
    press({10, 10});
    EXPECT_THAT(texts(), ElementsAre("Sharp.", "Claw"));
    EXPECT_EQ(tipArea().origin(), (Point{340, 0}));
    lift({10, 10});
    EXPECT_FALSE(find("tip"));

    tip.unRegistTip(*held);
    press({10, 10});
    EXPECT_FALSE(find("tip"));
    lift({10, 10});
}

// A row that is nothing but its icon. The icon takes the tap itself, so the row passes it on as
// its own click, without which the list's onClick would hear nothing.
class RewardRow : public ListRow<ItemAmount> {
public:
    using ListRow::ListRow;

private:
    void init() override {
        addIcon(*this, config, {50, 50}, {.onTap = [this] { dispatchClickEvent(); }});
    }
};

TEST_F(CommonScreensTest, RowIconsOfEveryKindShareThreeLayers) {
    const ItemAmounts rewards{{"60001", 1}, {"60001", 12}, {"380001", 4}, {"40001", 1}};
    const auto list = world().addChild(make<Chooser<RewardRow>>(Size{100, 100}, rewards));
    std::vector<std::string> tapped;
    list->onClick(lifetime_, [&](const ItemAmount& reward) { tapped.push_back(reward.id); });

    // A single item shows no count, so only the 12 fangs and the 4 shards have a text.
    EXPECT_THAT(texts(), ElementsAre("12", "Shardx4"));
    // Each row has the same number of layers whatever kind of icon it holds, including those
    // without a count.
    for (const auto& row : list->rows()) EXPECT_EQ(row->layerCount(), kIconLayers);
    tap("380001");
    tap("40001");
    EXPECT_THAT(tapped, ElementsAre("380001", "40001"));
}

TEST_F(CommonScreensTest, EveryDefenderCellHoldsTheDeadMarkSeenOnlyOverAFallenOne) {
    addPictures({"black_mask", "tf_hasDead"}, {80, 80});
    // The second value decides: 0 is a fallen defender, while both -1 and 250 leave the mark
    // hidden.
    const std::vector<MiningDefender> defenders{{nullptr, -1}, {nullptr, 0}, {nullptr, 250}};
    const auto list = world().addChild(make<Chooser<MiningFormEnemyView>>(MiningFormEnemyView::kCell, defenders));
    std::vector<int> shown;
    for (const auto& row : list->rows()) {
        // The mask and the mark are made for each cell and only switched visible or not, so a
        // cell's layers are the same in each state. The count of visible objects is thus 0 or 2.
        ASSERT_EQ(row->layerCount(), 1);
        const auto& layer = row->layers().front();
        ASSERT_EQ(layer.size(), 2u) << "the mask and the mark";
        shown.push_back(static_cast<int>(std::ranges::count_if(layer, [](const auto& o) { return o->visible(); })));
    }
    EXPECT_THAT(shown, ElementsAre(0, 2, 0));
}

TEST_F(CommonScreensTest, AStripOfCopiesOpensTheBrowserOnTheRealHeroAndOnlyOnce) {
    const auto strip = world().addChild(make<HeroListCopySprite>());
    const auto& owned = DataLibrary::instance().heroList();
    ASSERT_EQ(strip->heroes().size(), 2);
    // A hero's caption is its level after "Lv", as it stands.
    EXPECT_THAT(texts(), ElementsAre("Lv1", "Lv1"));
    // The lists hold references, so this compares objects and not their ids: the strip shows
    // copies, not the player's own heroes.
    EXPECT_THAT(owned, Not(Contains(strip->heroes().front())));

    tap("40001");
    EXPECT_EQ(world().currentPanelName(), PanelRemark::HERO_PANEL);
    // The second tap must change nothing: the browser still holds hero 40001, and as the owned
    // object, not the strip's copy.
    tap("40002");
    EXPECT_THAT(owned, Contains(StaticLibrary::instance().HeroPanel_Hero));
    EXPECT_EQ(StaticLibrary::instance().HeroPanel_Hero->hid, "40001");
}

// The one strip lasts across a login, so it may still show a hero of the login before.
TEST_F(CommonScreensTest, AStripHeroOfAnEarlierLoginOpensTheBrowserOnThePlayersOwn) {
    // The strip has to be created before the library is reset, so that it is filled from the first
    // login and still shows 40001, which the second login doesn't own.
    world().addChild(HeroListSprite::instance());
    resetSingleton<DataLibrary>();
    DataLibrary::instance().init(parseJson(R"({"Src_Core_Model_Role": {"roleId": "8"},
        "Src_Core_Model_Hero": {"heros": {"40002": {"5": {"exp": 0}}}}})")
                                     .valueOr({}));
    tap("40001");
    EXPECT_EQ(world().currentPanelName(), PanelRemark::HERO_PANEL);
    // The browser shows none of the earlier login's heroes.
    const auto shown = StaticLibrary::instance().HeroPanel_Hero;
    // Either outcome is accepted, no hero or the new player's only one, as long as it isn't the
    // 40001 that was tapped.
    EXPECT_TRUE(!shown || shown->hid == "40002");
}

TEST_F(CommonScreensTest, APedestalShowsOneHeroAtATime) {
    const auto first = make<HeroModel>("40001");
    first->setLv(3);
    const auto pedestal = world().addChild(make<HeroNewSprite>(first, true), kDesignCenter);
    // Taken with one hero on the pedestal. The same count after the swap shows that all of the
    // first hero's objects were freed, not just hidden.
    const long withOneHero = DisplayObject::liveCount();
    const auto owned = make<HeroModel>("40002");
    owned->setLv(7);
    // A weak reference, so that the test doesn't itself keep the old frame alive.
    const WeakRef<DisplayObject> firstFrame = refOf(find("heroStarBox"));
    pedestal->addHero(owned);
    EXPECT_THAT(texts(), ElementsAre("L7", "Birch"));
    EXPECT_EQ(DisplayObject::liveCount(), withOneHero);
    // The second hero brings a frame of its own, the one that hiding the stars hides; the first one's is gone.
    EXPECT_TRUE(firstFrame.expired());
    EXPECT_TRUE(find("heroStarBox"));
    pedestal->setStarUnvisible();
    EXPECT_FALSE(find("heroStarBox"));

    // A hero the player doesn't own has level 0, and its plate says so as any other.
    pedestal->addHero(make<HeroModel>("40002"));
    EXPECT_THAT(texts(), ElementsAre("L0", "Birch"));

    // A null hero empties the pedestal: the plate's texts go, the invitation to select appears,
    // and the frame is back although it was hidden for the hero before.
    pedestal->addHero(nullptr);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_TRUE(find("tf_clickSelect"));
    EXPECT_TRUE(find("heroStarBox"));
}

TEST_F(CommonScreensTest, AnAbilityThatIsNotOpenIsCoveredAndItsLevelSetTo0) {
    addPictures({"heroSkillIcon_1", "heroSkillBox", "skillIcon_bg"}, {80, 80});
    addPictures({"skillLv_l", "skillLv_0", "skillLv_3"}, {10, 12});
    AbilityData ability("290001");
    ability.lv = 3;
    // The icon counts as open when the second argument is left out. Its level is drawn digit by
    // digit, so "l3" takes two quads.
    const auto open = make<AbilityCon>(&ability);
    EXPECT_TRUE(open->hasOpen());
    EXPECT_EQ(open->numQuads(), 4) << "icon, frame and \"l3\"";
    EXPECT_EQ(ability.lv, 3);

    // Building a closed icon writes level 0 into the caller's AbilityData, so the open icon has to
    // be checked before this.
    const auto closed = make<AbilityCon>(&ability, false);
    EXPECT_FALSE(closed->hasOpen());
    EXPECT_EQ(closed->numQuads(), 5) << "icon, frame, cover and \"l0\"";
    EXPECT_EQ(ability.lv, 0);
    // Without an ability the icon is an empty batch, not an error.
    EXPECT_EQ(make<AbilityCon>(nullptr)->numQuads(), 0);
}

TEST_F(CommonScreensTest, TheVipBadgeSpellsItsLevelInOverlappingDigits) {
    addPictures({"tf_vip"}, {64, 30});
    addPictures({"vip_1", "vip_2"}, {20, 30});
    // A copy, so the level set here doesn't reach the shared config.
    auto level = GameConfig::instance().vip;
    level.lv = 12;
    // Side by side the pieces would take 64 + 20 + 20 = 104, so a width of 97 means that 7 are
    // lost to overlap. Pieces 30 high reach down to 35 because they don't all start at the same
    // height.
    EXPECT_EQ(areaOf(*world().addChild(vipIcon(level))), (Rect{0, 0, 97, 35}));
}

TEST_F(CommonScreensTest, ABonusWithoutAPictureShowsTheStandInEnlargedInItsFrame) {
    addPictures({"400001"}, {100, 100});
    addPictures({"itemIconBox_2"}, {80, 80});
    // There is no picture 400777, so 400001 is drawn, while the name remains the id that was asked
    // for. Its 100 units enlarged by 1.3 give 130, centred on the origin.
    const auto buff = world().addChild(make<RoleBuff>("400777"));
    EXPECT_EQ(buff->name(), "400777");
    EXPECT_EQ(areaOf(*buff), (Rect{-65, -65, 130, 130}));
}

TEST_F(CommonScreensTest, ABigHeroPictureHasItsBaseOverItAndAnErrorIsNamedByItsRow) {
    addPictures({"hero_40001"}, {100, 200});
    addPictures({"hero_40001_bottom"}, {100, 40});
    const auto icon = ViewDataHelper::getHeroBigIcon("hero_40001");
    ASSERT_EQ(icon->numQuads(), 2);
    const auto heightOf = [](const RenderQuad& quad) { return quad.corners[3].y - quad.corners[0].y; };
    // A ratio is compared, so any scale shared by both pictures drops out: 40 / 200 = 0.2. Quads
    // are drawn in order, which puts quad 1 over quad 0.
    EXPECT_NEAR(heightOf(icon->quadAt(1)) / heightOf(icon->quadAt(0)), 0.2, 1e-9) << "the base is drawn last";

    GameData::loadTable("errorCode", Value::array({Value{{"id", 12005}, {"name", "No session"}}}));
    // The row's id is a number, and the code is found whether it is given as a number or as text.
    // An unknown code comes back as it was given and is noted as missing.
    EXPECT_EQ(ViewDataHelper::getError(12005), "No session");
    EXPECT_EQ(ViewDataHelper::getError("12005"), "No session");
    EXPECT_EQ(ViewDataHelper::getError("999"), "999");
    EXPECT_THAT(missing_, Contains(::testing::HasSubstr("999")));
}

TEST_F(CommonScreensTest, StarsComeInTiersOfFive) {
    addPictures({"heroStar1"}, {10, 10});
    addPictures({"heroStar2"}, {10, 20});
    addPictures({"heroStar3"}, {10, 30});
    // Each tier has its own picture and starts again at one star: 7 is 5 + 2, so two stars of tier
    // 2. The pictures are 10, 20 and 30 high so that the row's height, at a scale of 1.7, tells
    // which one was used: 17, 34 or 51.
    for (const auto& [stars, count, tier] : {std::tuple{0, 0, 0}, {5, 5, 1}, {7, 2, 2}, {11, 1, 3}, {15, 5, 3}}) {
        const auto row = ViewDataHelper::getStars(stars);
        EXPECT_EQ(row->numQuads(), count) << stars;
        EXPECT_NEAR(row->height(), 17 * tier, 0.001) << stars;
    }
    EXPECT_EQ(ViewDataHelper::timeFormat(59, true), "00m59");
    // 6005 seconds are 100 minutes and 5 seconds; the minutes run on past 60 and are not turned
    // into hours.
    EXPECT_EQ(ViewDataHelper::timeFormat(6005), "100:05");
}

TEST_F(CommonScreensTest, EachSummonerHasAPortraitOfItsOwnThatReleasesItsParticles) {
    addPictures({"summoner_korrag", "summoner_seryn"}, {380, 520});
    const auto korrag = LeaderManager::createRole("korrag");
    ASSERT_TRUE(dynamic_cast<SummonerKorrag*>(korrag.get()));
    // The picture, and a layer of particles above it.
    ASSERT_EQ(korrag->numChildren(), 2);
    const auto* particles = dynamic_cast<const DisplayContainer*>(korrag->children().back().get());
    ASSERT_TRUE(particles);
    ASSERT_EQ(particles->numChildren(), 1);
    ASSERT_TRUE(dynamic_cast<QMParticle*>(particles->children().front().get()));
    EXPECT_NEAR(particles->children().front()->scaleX(), 0.7, 0.001);
    EXPECT_EQ(particles->children().front()->position(), Point(-30, 50));
    // Release takes off the picture and the particle layer alike, although the test still holds
    // the portrait.
    korrag->release();
    EXPECT_EQ(korrag->numChildren(), 0);

    const auto seryn = LeaderManager::createRole("seryn");
    ASSERT_EQ(seryn->numChildren(), 2);
    EXPECT_EQ(dynamic_cast<const DisplayContainer&>(*seryn->children().back()).numChildren(), 4);
    EXPECT_EQ(LeaderManager::createRole("maerdelun")->numChildren(), 1) << "no particles, no layer for them";
    // The portrait is a temporary that lives to the end of this statement, so the pointer may be
    // tested here but not kept.
    EXPECT_TRUE(dynamic_cast<SummonerMaldren*>(LeaderManager::createRole("maerdelun").get()));
    EXPECT_EQ(LeaderManager::createRole(""), nullptr);
    // The key is the bare name; the picture's name, like an empty one, gives a null pointer.
    EXPECT_EQ(LeaderManager::createRole("summoner_korrag"), nullptr);
}

// Needs no fixture, as a notice is built from its row alone.
TEST(NoticeRecord, CarriesEachFieldOfItsRowAndWritesItsLinesInTheirColours) {
    const NoticeModel notice(*parseJson(R"({"id": 310001, "name": "Feast", "icon": "notice_feast", "time": "May",
        "declare": "Eat", "declareColor": "#FFFFFF", "tip": "Soon", "tipColor": "#FF0000", "awd": ["Pie", "Ale"],
        "awdColor": "#00FF00"})"));
    EXPECT_EQ(notice.id, "310001");
    EXPECT_EQ(notice.time, "May");
    EXPECT_EQ(notice.declareColor, "#FFFFFF");
    EXPECT_EQ(notice.tip, "Soon");
    EXPECT_THAT(notice.awd, ElementsAre("Pie", "Ale"));
    const std::string font = "<FONT FACE='微软雅黑' SIZE='18' COLOR=";
    // The declaration is followed by two breaks, the tip and each award but the last by one.
    EXPECT_EQ(notice.html(), font + "#FFFFFF>Eat</FONT><br/><br/>" + font + "#FF0000>Soon</FONT><br/>" + font +
                                 "#00FF00>Pie</FONT><br/>" + font + "#00FF00>Ale</FONT>");
    const NoticeModel bare(*parseJson(R"({"id": 310002, "declare": "Eat"})"));
    EXPECT_THAT(bare.awd, IsEmpty());
    // Fields that are absent leave neither empty lines nor breaks, and a missing colour leaves
    // nothing after COLOR=.
    EXPECT_EQ(bare.html(), font + ">Eat</FONT>");
}

}
}
