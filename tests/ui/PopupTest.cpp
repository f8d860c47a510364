/*
 * Checks the dialogs, tips, notices, waiting indicator and lock tips that appear over a screen.
 * The fixture puts one button into the world and counts its taps, so a test can tell whether a
 * popup blocks the touch or lets it through. Popups are found by name or by the texts on screen,
 * and advance() moves the clock between the checks. Several popups are shared instances, so a test
 * may have to withdraw what it has shown or registered before it goes on.
 */
#include "config/GameData.h"
#include "tests/ui/UiFixture.h"
#include "ui/guide/ButtonManager.h"
#include "ui/popup/BaseTip.h"
#include "ui/popup/HeroInfoPop.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/PromptPop.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/popup/TipPop.h"
#include "ui/popup/WaitPop.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class PopupTest : public UiFixture {
protected:
    PopupTest() {
        addPictures({"img_parchment", "img_small_parchment", "btn_blue_88_45", "btn_border_107_62", "tip_unopen",
                     "btn_lock2", "feature", "sentence"});
        // These two keys caption the dialog's buttons. The buttons themselves are found by the
        // keys, their captions by the words.
        GameData::loadTable("language", {{"queding", "OK"}, {"quxiao", "Cancel"}});
        // The button stays in the world for the whole test, and a popup that lets touches through
        // shows up as a count in taps_.
        button_ = world().addButton("feature", {100, 100}, [this] { ++taps_; });
    }

    Ref<QMButton> button_;
    int taps_ = 0;
};

TEST_F(PopupTest, TheDialogIsModalAndHasGoneWhenItCallsBack) {
    int confirmed = 0;
    const auto ask = [&] {
        Popup_Expand::ask("Sure?", lifetime_, [&] {
            ++confirmed;
            // The dialog must be off the screen before its callback runs, so that the callback can
            // open something else.
            EXPECT_FALSE(find("dialog"));
        });
    };
    // Counted before the first dialog, so that one object left over from either of the two dialogs
    // makes the final count differ.
    const long before = DisplayObject::liveCount();
    ask();
    tap("feature");
    tap("quxiao");
    EXPECT_EQ(confirmed, 0);
    ask();
    tap("queding");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(taps_, 0);
    EXPECT_EQ(DisplayObject::liveCount(), before);
    // A message may name a picture, so it is looked up as one. Plain text must not be reported as
    // a missing picture for that.
    EXPECT_THAT(missing_, Not(Contains(::testing::HasSubstr("Sure"))));
}

TEST_F(PopupTest, AMessageIsShownWholeOrAsThePictureThatItNames) {
    // There is a picture of this name, so it takes the place of the message and the button's
    // caption is the only text left.
    Popup_Expand::inform("sentence");
    EXPECT_THAT(texts(), ElementsAre("OK"));
    EXPECT_TRUE(find("sentence"));
    EXPECT_EQ(areaOf(*find("queding")).origin(), (Point{260, 489}));
    tap("queding");

    // A caption starts 25 left of its button's middle and stands in a band from 13 above it to 17 below.
    Popup_Expand::ask("Sure?", lifetime_, [] {});
    // The band from 13 above to 17 below the middle is centred at (17 - 13) / 2 = 2 below it,
    // which gives the middle.y + 2.
    for (const auto& [button, middle] : {std::pair{"queding", Point{229, 509}}, std::pair{"quxiao", Point{393, 509}}}) {
        const auto& caption = dynamic_cast<const DisplayContainer&>(*find(button)).children().back();
        const Rect area = areaOf(*caption);
        EXPECT_EQ(area.x, middle.x - 25) << button;
        EXPECT_NEAR(area.y + area.height / 2, middle.y + 2, 1) << button;
    }
    tap("quxiao");

    const std::string longMessage(150, 'x');
    Popup_Expand::inform(longMessage);
    const auto& dialog = dynamic_cast<DisplayContainer&>(*find("dialog"));
    // The message is the dialog's last child and draws one quad for each letter, so 150 quads
    // prove that nothing was cut off.
    EXPECT_EQ(dynamic_cast<QMQuadText&>(*dialog.children().back()).numQuads(), 150);
}

TEST_F(PopupTest, ErrorTipsBlockTheScreenAndGoWithTheFirstOfThem) {
    // The table has a row for 12005 alone. The code 999 finds none and is shown as it was given.
    GameData::loadTable("errorCode", Value::array({Value{{"id", 12005}, {"name", "No session"}}}));
    TipInfoPopup::addTip("12005");
    advance(0.2);
    TipInfoPopup::addTip("999");
    advance(0.55);
    EXPECT_THAT(texts(), ElementsAre("No session", "999"));
    tap("feature");
    // The first tip is now 0.85 seconds old and the second 0.65. Both have gone, so the later one
    // did not get a full time of its own.
    advance(0.1);
    EXPECT_THAT(texts(), IsEmpty());
    tap("feature");
    EXPECT_EQ(taps_, 1);
}

TEST_F(PopupTest, ABareTipDimsAndBlocksUntilTheTouchEnds) {
    // No reference is kept here, so the tip has to be held by the screen that shows it.
    make<BaseTip>()->show();
    tap("feature");
    EXPECT_EQ(taps_, 0);
    // The end of that touch took the tip away.
    tap("feature");
    EXPECT_EQ(taps_, 1);
}

TEST_F(PopupTest, ANoticeRisesWithoutBlockingAndIsDestroyed) {
    WeakRef<DisplayObject> notice;
    {
        // The block drops the only strong reference of the test. After it the notice lives as long
        // as the popup needs it, which the weak reference can tell.
        const auto image = QMutils::getIMG("sentence");
        TipInfoPopup::instanse().showContent(image);
        notice = image;
    }
    advance(2);
    EXPECT_NEAR(notice.lock()->y(), 275, 0.01);
    tap("feature");
    EXPECT_EQ(taps_, 1);
    advance(2);
    EXPECT_TRUE(notice.expired());
}

TEST_F(PopupTest, HeroLinesRiseWithoutBlockingAndThePopupLeavesWithTheLast) {
    WeakRef<HeroInfoPop> pop;
    {
        // The popup is not shown by hand: adding a line is enough to bring it up and to keep it
        // alive after this block.
        const auto made = make<HeroInfoPop>();
        pop = made;
        made->addTip("Level 12");
    }
    advance(1);
    pop.lock()->addTip("Power +40");
    advance(0.25);
    EXPECT_THAT(texts(), ElementsAre("Level 12", "Power +40"));
    const auto& first = *pop.lock()->getChildAt(0);
    EXPECT_NEAR(first.y(), 350, 0.01);
    EXPECT_NEAR(first.alpha(), 0.5, 0.01);
    EXPECT_NEAR(areaOf(first).x + areaOf(first).width / 2, 320, 1) << "centred across the screen";
    tap("feature");
    EXPECT_EQ(taps_, 1);
    // The first line is now 2.75 seconds old and gone, the second 1.75 and still there. One second
    // later the second has reached 2.75 as well, and the popup goes with it.
    advance(1.5);
    EXPECT_THAT(texts(), ElementsAre("Power +40"));
    ASSERT_FALSE(pop.expired());
    advance(1);
    EXPECT_TRUE(pop.expired());
}

TEST_F(PopupTest, NoticesThatComeTogetherStackAFewHighAndTheRestWaitTheirTurn) {
    std::vector<Ref<DisplayObject>> lines;
    for (int count = 0; count < 12; ++count) {
        lines.push_back(QMutils::getIMG("sentence"));
        TipInfoPopup::instanse().showContent(lines.back());
    }
    EXPECT_TRUE(lines[1]->parent()) << "the second one stacks at once";
    EXPECT_FALSE(lines.back()->parent()) << "a burst waits";
    for (const auto& line : lines) {
        if (line->parent()) {
            EXPECT_GE(line->bounds().y, 250) << "a burst stays below the screen's title";
        }
    }
    // At most 400 steps of 0.05, or 20 seconds, are given to the queue, so a line that is never
    // let in fails the test instead of hanging it.
    for (int step = 0; step < 400 && !lines.back()->parent(); ++step) {
        advance(0.05);
        for (std::size_t below = 1; below < lines.size(); ++below) {
            // Near the end of the rise a line has faded out, and the next may pass it.
            const auto reads = [](const auto& line) { return line->parent() && line->alpha() > 0.3; };
            if (!reads(lines[below]) || !reads(lines[below - 1])) continue;
            // Lines rise, so the earlier one has to be the higher: its bottom edge may touch the
            // top of the next one but not pass it.
            EXPECT_LE(lines[below - 1]->bounds().bottom(), lines[below]->bounds().y) << "at step " << step;
        }
    }
    EXPECT_TRUE(lines.back()->parent()) << "the last one has started";
}

TEST_F(PopupTest, TheIndicatorStaysUntilTheLastRequestIsWithdrawn) {
    auto& indicator = WaitPop::instance();
    // A withdrawal without a request must not count. If it took the count to -1, two requests and
    // one withdrawal would leave 0, and the indicator would be gone below.
    indicator.remove();
    indicator.show();
    indicator.show();
    indicator.remove();
    advance(1);
    EXPECT_TRUE(indicator.parent());

    indicator.remove();
    advance(0.2);
    // The request comes while the indicator may still be on its way out after the last withdrawal,
    // and has to keep it on the screen.
    indicator.show();
    advance(1);
    EXPECT_TRUE(indicator.parent());
    indicator.remove();
    advance(0.4);
    EXPECT_FALSE(indicator.parent());
}

TEST_F(PopupTest, TheLockTipGoesWithItsObjectAndOutlastsAQuickTapLongEnoughToRead) {
    // The order matters. The first ending only drops the registration, so the next round can
    // register the same button again; the second releases the button for good.
    const std::vector<std::function<void()>> endings{
        [this] { TipPop::instance().unRegistTip(button_.get()); },
        [this] { button_->release(); },
    };
    for (const auto& end : endings) {
        TipPop::instance().registTip(button_.get(), "Locked");
        // An object that has a tip already keeps it, so the second text is not taken.
        TipPop::instance().registTip(button_.get(), "Ignored");
        press({100, 100});
        EXPECT_THAT(texts(), ElementsAre("Locked"));
        end();
        EXPECT_FALSE(find("lockTip"));
        // The touch is ended far from the button, so that the next round starts without a finger
        // down.
        lift({600, 900});
    }

    const auto button = world().addButton("locked", {300, 100}, [] {});
    TipPop::instance().registTip(button.get(), "Locked");
    press({300, 100});
    lift({300, 100});
    // The tip outlives the finger here: it is still up 1 second after the quick tap and has gone
    // by 1.6 seconds.
    advance(1);
    EXPECT_THAT(texts(), ElementsAre("Locked"));
    advance(0.6);
    EXPECT_FALSE(find("lockTip"));

    // A hold longer than that ends with the finger; a touch after a quick tap puts the tip away, and is not lost.
    press({300, 100});
    advance(2);
    lift({300, 100});
    EXPECT_FALSE(find("lockTip"));
    int taps = 0;
    const auto other = world().addButton("other", {300, 400}, [&] { ++taps; });
    press({300, 100});
    lift({300, 100});
    press({300, 400});
    EXPECT_FALSE(find("lockTip"));
    lift({300, 400});
    EXPECT_EQ(taps, 1);
}

TEST_F(PopupTest, AReleasedButtonKeptForLaterTakesANewLockTip) {
    TipPop::instance().registTip(button_.get(), "Locked");
    button_->release();
    // The release has dropped the first registration. Otherwise this one would be ignored as a
    // second tip for the same object.
    TipPop::instance().registTip(button_.get(), "Again");
    // The released button needs an area again to be hit. The quad is centred on its origin, so a
    // press at the button's position lands on it.
    button_->addQuad({-50, -25, 100, 50}, 0x000000);
    world().addChild(button_);
    press({100, 100});
    EXPECT_THAT(texts(), ElementsAre("Again"));
    lift({100, 100});
}

// A player at level 9 who has cleared one event, chosen so that LV_9 and FB_150001 are just met
// while LV_10 and FB_150002 are not.
struct LevelNine : ButtonManager::Progress {
    int roleLevel() const override { return 9; }
    bool hasCleared(std::string_view eventId) const override { return eventId == "150001"; }
};

TEST_F(PopupTest, FeaturesAreLockedByTheirConditions) {
    EXPECT_TRUE(ButtonManager::checkIndex(Feature::None)) << "before the conditions are read";
    EXPECT_FALSE(ButtonManager::list());
    // Two rows for one feature: at level 9 the first would lock it and the second opens it, so the
    // outcome shows which of them is used.
    GameData::loadTable("buttonManager", Value::array({Value{{"index", 5}, {"condition", "LV_20"}},
                                                       Value{{"index", 5}, {"condition", "LV_9"}}}));
    ButtonManager::initData(make<LevelNine>());
    EXPECT_EQ(ButtonManager::list(), (std::map<Feature, std::string>{{Feature::Runes, "LV_9"}}));
    EXPECT_TRUE(ButtonManager::checkIndex(Feature::Runes)) << "the later row of a feature holds";
    // The name goes into the tip of the FB_150002 condition, which tells the player which event to
    // clear.
    GameData::loadTable("fightEvent", Value::array({Value{{"id", 150002}, {"name", "Ford"}}}));

    // An empty tip stands for an open feature. A condition of neither known form counts as met, as
    // "other" shows.
    const std::vector<std::pair<std::string, std::string>> tips{{"LV_9", ""},
                                                                {"LV_10", "等级达到 10级 开启"},
                                                                {"FB_150001", ""},
                                                                {"FB_150002", "通关副本 Ford 开启"},
                                                                {"other", ""}};
    for (const auto& [condition, tip] : tips) {
        GameData::loadTable("buttonManager", Value::array({Value{{"index", 5}, {"condition", condition}}}));
        // The conditions are read from the table at this call, so each change of the table needs
        // another one.
        ButtonManager::initData(make<LevelNine>());
        taps_ = 0;
        const auto button = world().addButton("feature", {300, 100}, [this] { ++taps_; });
        ButtonManager::registButton(button, Feature::Runes, ButtonManager::kLockPicture);

        press({300, 100});
        EXPECT_EQ(texts(), tip.empty() ? std::vector<std::string>{} : std::vector{tip});
        lift({300, 100});
        EXPECT_EQ(taps_, tip.empty() ? 1 : 0) << condition;
        EXPECT_EQ(find("btn_lock2") == nullptr, tip.empty());
        button->release();
    }

    // Without a lock picture a locked button keeps its look alone.
    ButtonManager::registButton(button_, Feature::None);
    // Before the conditions were read this feature counted as open. Now it has no row and is
    // locked, and with no condition to put into words its tip is a picture.
    EXPECT_EQ(button_->state(), 1);
    EXPECT_FALSE(find("btn_lock2"));
    press({100, 100});
    EXPECT_TRUE(find("tip_unopen"));
    lift({100, 100});
}

TEST_F(PopupTest, AButtonCanBeLockedByItselfOrOnlyToldItsTip) {
    GameData::loadTable("buttonManager", Value::array({Value{{"index", 5}, {"condition", "LV_10"}}}));
    ButtonManager::initData(make<LevelNine>());

    // Asked with a target, a locked feature gives it the tip and leaves it usable.
    EXPECT_FALSE(ButtonManager::checkIndex(Feature::Runes, button_));
    EXPECT_FALSE(ButtonManager::checkIndex(Feature::Arena)) << "a feature without a row";
    press({100, 100});
    EXPECT_EQ(texts(), std::vector<std::string>{"等级达到 10级 开启"});
    lift({100, 100});
    // A check with a target attaches the tip and no lock, so the tap still reaches the button's
    // own handler.
    EXPECT_EQ(taps_, 1);

    // The button's own registration locks it as the manager's does, and it remembers the feature.
    const auto runes = world().addButton("feature", {300, 100}, [this] { ++taps_; });
    runes->registButton(Feature::Runes, "btn_lock2");
    EXPECT_EQ(runes->lockIndex(), Feature::Runes);
    EXPECT_EQ(runes->state(), 1);
    ASSERT_TRUE(runes->lock());
    EXPECT_EQ(runes->lock()->parent(), runes.get());
    EXPECT_EQ(runes->lock()->name(), "btn_lock2");
    EXPECT_FALSE(button_->lock()) << "an open button carries none";
    // Undoing a registration changes nothing: the state stays as it was decided.
    ButtonManager::unRegistButton(runes, Feature::Runes);
    EXPECT_EQ(runes->state(), 1);
}

TEST_F(PopupTest, ALockStandsAtTheButtonsOriginOverAButtonThatKeepsItsLook) {
    GameData::loadTable("buttonManager", Value::array({Value{{"index", 5}, {"condition", "LV_10"}}}));
    ButtonManager::initData(make<LevelNine>());
    // A centred button's origin is its middle, which its caption covers.
    const auto centred = world().addButton("feature", {300, 100}, [] {}, {.caption = "quxiao"});
    const Rect captionBefore = areaOf(*centred->caption());
    ButtonManager::registButton(centred, Feature::Runes, ButtonManager::kLockPicture);
    // The lock is added last and so lies over everything else on the button, which is why the last
    // child is taken.
    const auto lock = [](const QMButton& button) { return button.getChildAt(button.numChildren() - 1); };
    EXPECT_EQ(lock(*centred)->name(), "btn_lock2");
    EXPECT_EQ(areaOf(*lock(*centred)).center(), areaOf(*centred->btnImg()).center());
    EXPECT_EQ(areaOf(*centred->caption()), captionBefore);

    // Another's is its top left corner, clear of the caption.
    const auto cornered = world().addButton("feature", {300, 300}, [] {}, {.caption = "quxiao", .needProvit = false});
    ButtonManager::registButton(cornered, Feature::Runes, ButtonManager::kLockPicture);
    // The lock is centred on the origin in both cases. Here the origin is the picture's top left
    // corner, so part of the lock reaches beyond the button.
    EXPECT_EQ(areaOf(*lock(*cornered)).center(), areaOf(*cornered->btnImg()).origin());
    EXPECT_TRUE(areaOf(*cornered->btnImg()).contains(areaOf(*cornered->caption()).center()));
}

}
}
