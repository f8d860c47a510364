/*
 * Exercises boxes, tabs, fitted text, bars and a window frame as a player meets them, through
 * taps, swipes and elapsed frames. Each test runs on a fresh client, adds the pictures it needs
 * before it makes a widget, and then compares child order, visible texts, positions or the values
 * a bar reports. Contents are mostly short texts or counting hit areas, so that what is on show,
 * or what a touch reached, can be told from a string or a number.
 */
#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "support/Numbers.h"
#include "tests/ui/UiFixture.h"
#include "ui/text/QMQuadText.h"
#include "ui/widget/ActiveBox.h"
#include "ui/widget/ActiveTab.h"
#include "ui/widget/ProgressClipBar.h"
#include "ui/widget/TabGroup.h"
#include "ui/widget/WindowFrame.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using WidgetTest = UiFixture;

TEST_F(WidgetTest, ABoxIsMirroredAboutTheMiddleAndHoldsItsContentUnderItsFrontFrame) {
    addPictures({"box_chain", "general_box", "hollow_box_bg", "hollow_box_2", "hollow_box_4"}, {200, 100});
    const auto names = [](const ActiveBox& box) {
        std::vector<std::string> found;
        for (const auto& child : box.children()) found.push_back(child->name());
        return found;
    };
    // The flag decides whether there are chains and whether the background pair lies above or
    // below the general pair; the number picks the front frame's picture.
    const auto under = world().addChild(make<ActiveBox>("Raid", true, 2));
    const auto held = under->addContent(make<QMQuadText>("inside", Rect{0, 0, 100, 30}));
    EXPECT_THAT(names(*under), ElementsAre("box_chain", "box_chain", "hollow_box_bg", "hollow_box_bg", "general_box",
                                           "general_box", "", "hollow_box_2", "hollow_box_2", ""));
    // Content hangs in a holder of its own, not directly in the box, hence two steps up.
    EXPECT_EQ(held->parent()->parent(), under.get());
    // The halves span 121 to 321 and 319 to 519, so they mirror about x = 320 and overlap by two
    // units in the middle.
    EXPECT_EQ(areaOf(*under->getChildAt(4)), (Rect{121, 150, 200, 100}));
    EXPECT_EQ(areaOf(*under->getChildAt(5)), (Rect{319, 150, 200, 100}));
    // The front frame lies over the content, so it must let touches through.
    EXPECT_FALSE(under->getChildAt(7)->touchable());
    under->removeContent(held);
    EXPECT_EQ(held->parent(), nullptr);

    const auto over = world().addChild(make<ActiveBox>("Mine", false, 4));
    EXPECT_THAT(names(*over), ElementsAre("general_box", "general_box", "hollow_box_bg", "hollow_box_bg", "",
                                          "hollow_box_4", "hollow_box_4", ""));
    // The text "inside" is gone from the screen after its removal, which leaves the two titles.
    EXPECT_THAT(texts(), ElementsAre("Raid", "Mine"));
}

TEST_F(WidgetTest, TabsChangeByTapAndBySwipesMeasuredInPixels) {
    // The fixture's constructor has already started a client at the default size; this one
    // replaces it, so the pictures come after.
    restart({1280, 1920});
    addPictures({"first", "second", "third"});
    std::vector<Ref<DisplayObject>> pages;
    for (const auto* text : {"one", "two", "three"}) pages.push_back(make<QMQuadText>(text, Rect{0, 300, 100, 30}));
    const auto tabs = world().addChild(make<ActiveTab>());
    tabs->initTitle({"first", "second", "third"}, {100, 200});
    tabs->initCon(pages, {0, 240, 640, 500});
    int guideSteps = 0;
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, lifetime_, [&] { ++guideSteps; });

    tap("third");
    EXPECT_THAT(texts(), ElementsAre("three"));
    // Starts on the third page. A travel of exactly 100 units turns nothing, and 100.5 to the left
    // goes on from the last page to the first. Going right by 150 then wraps back to the third
    // page, and once more leads to the second.
    for (const auto& [travel, page] : {std::pair{-100.0, "three"}, {-100.5, "one"}, {150.0, "three"}, {150.0, "two"}}) {
        press({300, 500});
        lift({300 + travel, 500});
        EXPECT_THAT(texts(), ElementsAre(page)) << travel;
    }
    // An unknown title keeps the tab, and puts its content back in the area.
    pages[1]->removeFromParent();
    tabs->setIndexByTitle("unknown");
    EXPECT_THAT(texts(), ElementsAre("two"));
    // The tap, the three swipes that turned the page and the unknown title together complete one
    // guide step.
    EXPECT_EQ(guideSteps, 1);
}

TEST_F(WidgetTest, ReleasedTabsGiveTheirContentsBackWhole) {
    addPictures({"first", "second"});
    std::vector<Ref<DisplayObject>> pages;
    for (const auto* text : {"one", "two"}) {
        auto page = make<QMSprite>();
        page->addChild(make<QMQuadText>(text, Rect{0, 300, 100, 30}));
        pages.push_back(page);
    }
    const auto tabs = world().addChild(make<ActiveTab>());
    tabs->initTitle({"first", "second"}, {100, 200});
    tabs->initCon(pages, {0, 240, 640, 500});
    // The vector still holds a reference to each page, so the pages can be examined after the tabs
    // have let go of them.
    tabs->release();
    // Both pages, the one on show and the one behind, are out of the tabs and still hold their text.
    for (const auto& page : pages) {
        EXPECT_EQ(page->parent(), nullptr);
        EXPECT_EQ(dynamic_cast<QMSprite&>(*page).numChildren(), 1);
    }
}

TEST_F(WidgetTest, PictureTabsShowTheChosenOneAndAnnounceOnlyAChange) {
    addPictures({"btn1_bag", "btn2_bag", "btn1_gear", "btn2_gear", "btn1_gem", "btn2_gem"});
    const auto group = world().addChild(make<TabGroup>(std::vector<std::string>{"bag", "gear", "gem"}), {40, 100});
    std::vector<int> announced;
    group->addEventListener(TabEvent::TAB_GROUP_SELECT, lifetime_,
                            [&](const TabEvent& event) { announced.push_back(event.index); });
    // Looks the buttons up anew on each call and reads the picture each shows: "btn1_" marks the
    // chosen tab, "btn2_" the others.
    const auto shows = [&] {
        std::vector<std::string> pictures;
        for (const auto* name : {"bag", "gear", "gem"}) {
            pictures.push_back(dynamic_cast<QMButton&>(*find(name)).btnImg()->name());
        }
        return pictures;
    };
    EXPECT_THAT(shows(), ElementsAre("btn1_bag", "btn2_gear", "btn2_gem"));
    EXPECT_EQ(find("gem")->x() - find("gear")->x(), 120);

    // The second tap hits the tab already chosen and is not announced, so three taps give the two
    // entries 2 and 0.
    tap("gem");
    tap("gem");
    tap("bag");
    EXPECT_THAT(announced, ElementsAre(2, 0));
    EXPECT_THAT(shows(), ElementsAre("btn1_bag", "btn2_gear", "btn2_gem"));
    // A choice made by code changes the pictures but announces nothing. Index 7 lies outside the
    // three tabs and leaves the choice at 1.
    group->setSelectedIndex(1);
    group->setSelectedIndex(7);
    EXPECT_EQ(group->selectedIndex(), 1);
    EXPECT_THAT(shows(), ElementsAre("btn2_bag", "btn1_gear", "btn2_gem"));
    EXPECT_THAT(announced, ElementsAre(2, 0));
}

TEST_F(WidgetTest, DuringASwipeAnotherTouchOnTheTabsReachesNoContent) {
    addPictures({"first", "second"});
    int contentTaps = 0;
    std::vector<Ref<DisplayObject>> pages;
    for (int page = 0; page < 2; ++page) {
        auto content = make<QMSprite>();
        content->addHitArea("page", {0, 240, 640, 500}, [&] { ++contentTaps; });
        pages.push_back(content);
    }
    const auto tabs = world().addChild(make<ActiveTab>());
    tabs->initTitle({"first", "second"}, {100, 200});
    tabs->initCon(pages, {0, 240, 640, 500});

    // The swipe begins somewhere above 7 and at no more than 8 units of travel, in either
    // direction of which one is tried here. After 7 units the second finger's tap still counts.
    // After 8 it counts nothing, but its lift ends the swipe, so the next tap counts again.
    for (const auto& [travel, blocked] : {std::pair{7.0, false}, {-8.0, true}}) {
        contentTaps = 0;
        press({300, 500});
        moveTo({300 + travel, 500});
        // A second finger: the display list routes one touch at a time, so it takes over from the first.
        tapAt({300, 600});
        EXPECT_EQ(contentTaps, blocked ? 0 : 1) << travel;
        tapAt({300, 600});
        EXPECT_EQ(contentTaps, blocked ? 1 : 2) << travel;
    }
    press({300, 500});
    moveTo({280, 500});
    // Hit testing works in stage coordinates, so the design point is converted first.
    EXPECT_TRUE(root().hitTest(DesignSpace::current().toStage({300, 600}), HitMode::Touch) == find("blocker"));
    // The lift is 250 units left of the press, enough to turn to the second page, and content can
    // be hit again.
    lift({50, 500});
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(root().hitTest(DesignSpace::current().toStage({300, 600}), HitMode::Touch)->name(), "page");
}

TEST_F(WidgetTest, ATextTooLongForItsBoxTakesTheNextSizeOfTheScale) {
    const std::string caption = "Strengthen all";
    // Measures in a box far wider than the caption, so the width is that of the requested size,
    // without any fitting.
    const auto widthAt = [&](double size) {
        return make<QMQuadText>(caption, Rect{0, 0, 2000, 200}, TextStyle{.size = size})->width();
    };
    const auto wide = widthAt(27);
    // With a width of zero the comparisons below would hold for any result.
    ASSERT_GT(wide, 0);
    // The first box has a tenth to spare, while the other two are 5 and 20 per cent too narrow for
    // size 27.
    for (const double share : {1.1, 0.95, 0.8}) {
        const Rect box{0, 0, wide * share, 40};
        const auto fitted = make<QMQuadText>(caption, box, TextStyle{.size = 27})->width();
        // The chosen size is not read directly: the fitted width must match, within one unit, the
        // width at some size of the scale.
        EXPECT_TRUE(std::ranges::any_of(kTypeScale, [&](double size) { return std::abs(widthAt(size) - fitted) < 1; }))
            << share;
        EXPECT_LE(fitted, box.width + 1) << share;
    }
}

TEST_F(WidgetTest, ABarShowsItsShareInWholeUnits) {
    addPictures({"bar"});
    const auto bar = make<ProgressClipBar>(Size{150, 20}, "bar");
    EXPECT_EQ(bar->shownWidth(), 150);
    EXPECT_EQ(bar->progressWidth(), 150);
    EXPECT_EQ(bar->progressHeight(), 20);
    // 37 per cent of 150 is 55.5 and shows as 55, so fractions are dropped. Values past either end
    // stop there. NaN compares false with both ends, so an ordinary clamp would let it through;
    // here it must give an empty bar.
    for (const auto& [percent, width] : {std::pair{37.0, 55}, {120.0, 150}, {-5.0, 0}, {kNaN, 0}}) {
        bar->setIndex(percent);
        EXPECT_EQ(bar->shownWidth(), width) << percent;
    }
}

TEST_F(WidgetTest, ALevelUpBarRollsOverAndStopsWithItsRelease) {
    addPictures({"bar"});
    const auto bar = world().addChild(make<LevelUpBar>(Size{100, 20}, "bar"));
    // Counted with the bar already made but at rest, so that the count at the end reveals any job
    // a roll left behind.
    const auto jobsAtRest = runtimeClock().activeCount();
    bar->setStart(80);
    bar->addGain(45);
    // The bar is 100 wide, so a unit is one per cent. 80 and 45 make 125, which is a full lap and
    // 25, and the aim is wrapped at once, before anything has rolled.
    EXPECT_EQ(bar->heroUpNowIndex(), 25);
    EXPECT_EQ(bar->heroUpPreIndex(), 80);
    EXPECT_EQ(bar->heroUpNum(), 45);
    advance(0.1);
    EXPECT_EQ(bar->shownWidth(), 90);
    // While rolling, the position and the gain still to go keep their sum: at 90 there are 35
    // left.
    EXPECT_EQ(bar->heroUpPreIndex() + bar->heroUpNum(), 125);
    advance(0.5);
    EXPECT_EQ(bar->shownWidth(), 25);
    EXPECT_FALSE(bar->isRolling());

    bar->addGain(500);
    // Released with nearly all of the gain still to roll, so the job must end with the bar.
    bar->release();
    step();
    EXPECT_EQ(runtimeClock().activeCount(), jobsAtRest);
}

// A start moves the position on from where it stands, and a roll under way goes on from there without telling the
// bar's update listener.
TEST_F(WidgetTest, ALevelUpBarsStartMovesItOnAndDropsWhatARollStillHadToGo) {
    addPictures({"bar"});
    const auto bar = world().addChild(make<LevelUpBar>(Size{100, 20}, "bar"));
    int updates = 0;
    bar->onUpdate = {lifetime_, [&updates] { ++updates; }};
    bar->setStart(30);
    bar->setStart(50);
    EXPECT_EQ(bar->shownWidth(), 80);
    EXPECT_EQ(bar->heroUpNowIndex(), 80);
    bar->addGain(10);
    EXPECT_EQ(bar->heroUpNowIndex(), 90);
    advance(0.05);
    const double rolled = bar->shownWidth();
    ASSERT_GT(rolled, 80);
    ASSERT_LT(rolled, 90);
    bar->setStart(30);
    // The new aim counts from the position reached, not from the old aim of 90. Had the bar rolled
    // to 85, the aim would be 115 and the 5 units left would be lost. Unlike after a gain, the aim
    // stays above 100 until the roll gets there.
    EXPECT_EQ(bar->heroUpNowIndex(), rolled + 30);
    advance(0.5);
    EXPECT_FALSE(bar->isRolling());
    // The position lay between 80 and 90, so the sum passes 100 in any case and exactly one lap
    // comes off.
    EXPECT_EQ(bar->shownWidth(), rolled + 30 - 100);
    EXPECT_EQ(bar->heroUpNowIndex(), rolled + 30 - 100);
    EXPECT_EQ(updates, 0);
}

// The level-up screen measures its next gain from the aim, so a hero whose experience stands full must not roll a lap.
TEST_F(WidgetTest, AFullStartAimsAtAHundredAndShowsAnEmptyBar) {
    addPictures({"bar"});
    const auto bar = world().addChild(make<LevelUpBar>(Size{100, 20}, "bar"));
    bar->setStart(100);
    EXPECT_EQ(bar->shownWidth(), 0);
    EXPECT_EQ(bar->heroUpNowIndex(), 100);
    EXPECT_FALSE(bar->isRolling());
    bar->addGain(45);
    // The aim of 100 plus 45 wraps to 45, and the bar, which shows 0, rolls up to it without a lap
    // in between.
    EXPECT_EQ(bar->heroUpNowIndex(), 45);
    advance(1);
    EXPECT_EQ(bar->shownWidth(), 45);
    EXPECT_EQ(bar->heroUpNowIndex(), 45);
}

TEST_F(WidgetTest, AWindowMayBeReleasedByItsOwnCloseButton) {
    addPictures({"window", "cross"});
    // Only a raw pointer is kept, so the test holds no reference that would keep the window alive
    // through its own release.
    auto* window = world()
                       .addChild(make<WindowFrame>(WindowLook{.background = "window",
                                                              .title = "Mail",
                                                              .titleBox = {0, 0, 100, 30},
                                                              .closePicture = "cross",
                                                              .closeAt = {500, 100}}))
                       .get();
    window->onClose(lifetime_, [window] { window->release(); });
    EXPECT_THAT(texts(), ElementsAre("Mail"));
    // The handler runs while the touch is still being delivered, so the button's window is
    // released in the middle of the button's own event.
    tap("close");
    // Looks by name, as the pointer may no longer be valid.
    EXPECT_FALSE(find("window"));
}

}
}
