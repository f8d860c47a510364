/*
 * Drives lists, their rows and the scrollers around them with simulated touches, and checks what
 * is drawn, tapped and told. Rows build themselves in init() from layers, which the chooser
 * gathers into one batch each; the scroller moves the chooser and tells a tap from a drag. Rows
 * write their taps to a shared log, so an exact sequence there also proves that nothing else was
 * tapped. press(), moveTo() and lift() place the finger, while glides, springs and the building of
 * long lists need the frames that step() and advance() run.
 */
#include <fmt/core.h>

#include "tests/ui/UiFixture.h"
#include "ui/Lists.h"
#include "ui/assets/PngLoader.h"
#include "ui/list/BaseScroll.h"
#include "ui/list/RichTextScroller.h"
#include "ui/list/ScrollTargetContainer.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

/// A plate of 300 x 100 with a title, a button and an icon.
class SampleRow : public ListRow<int> {
public:
    SampleRow(const RowSlot& slot, int entry, Log* log) : ListRow(slot, entry), log_(log) {}

    RowButton button;

private:
    void init() override {
        const auto id = std::to_string(config);
        pushImage("plate");
        pushText("entry " + id, {0, 0, 100, 30});
        // The click goes out before the log line, and a listener may rebuild or release the whole
        // list in it. The row and this callback must live until the callback returns, as id and
        // log_ are read afterwards.
        button = setViewBtn("take" + id, "small", {250, 50}, [this, id] {
            dispatchClickEvent(1);
            log_->push_back("take " + id);
        });
        const auto icon = pushImage("small", {150, 50}, {.isRePivot = true});
        icon->setName("icon" + id);
        registIcon(id, icon, {.onPress = [this](Point at) { log_->push_back(fmt::format("{},{}", at.x, at.y)); }});
        onRowTap([this, id] { log_->push_back("row " + id); });
    }

    Log* log_;
};

/// A row that shows its entry.
class NameRow : public ListRow<std::string> {
public:
    using ListRow::ListRow;

private:
    void init() override { pushText(config, {0, 0, 200, 30}); }
};

/// A plate, and an icon on every row but the first.
class TwoLayerRow : public ListRow<int> {
public:
    using ListRow::ListRow;

private:
    // The row without an icon still has to fill its place in the layers: the list counts two of
    // them even when this is its only row.
    void init() override {
        pushImage("plate");
        if (config == 0) return pushEmptyLayers();
        pushImage("small");
    }
};

/// A row with no layers, which draws itself.
class PlainRow : public ListRow<int> {
public:
    using ListRow::ListRow;

private:
    void init() override { setName("plain" + std::to_string(config)); }
};

class ListTest : public UiFixture {
protected:
    static std::vector<int> upTo(int count) {
        std::vector<int> entries;
        for (int entry = 0; entry < count; ++entry) entries.push_back(entry);
        return entries;
    }

    /// Three rows show, from 20, 200 on.
    void showList(int rows, const ScrollOptions& options = {}) {
        addPictures({"plate"}, {300, 100});
        addPictures({"small"}, {40, 40});
        const ListLayout layout{.size = {300, 300}, .item = {300, 100}, .scroll = options};
        // Row n starts at y = 200 + 100n + the scroll position, and its button is placed at x = 20
        // + 250 = 270. With the list at -400, row 5 starts at 300. The touches in the tests are
        // worked out from this.
        list_ = world().addChild(make<ScrollList<SampleRow>>(layout, upTo(rows), &log_), {20, 200});
    }

    /// Moves the finger by a step on each frame, and gives the point that it has reached.
    static Point drag(Point from, Point stride, int frames) {
        press(from);
        for (int frame = 0; frame < frames; ++frame) {
            moveTo(from = from + stride);
            step();
        }
        // The finger is still down here, so the caller decides where and when to lift it.
        return from;
    }

    std::uint32_t buttonTint(int row) const { return list_->chooser().row(row)->button.image->color(); }

    // Rows write to it through a plain pointer. Declared before list_, it is destroyed after it.
    Log log_;
    Ref<ScrollList<SampleRow>> list_;
};

TEST_F(ListTest, RowsAreFoundAndTappedWhereTheyAreDrawnOnAnyDevice) {
    for (const Size device : {Size{640, 960}, Size{1080, 1920}, Size{1600, 900}}) {
        list_.reset();
        log_.clear();
        restart(device);
        showList(10);
        list_->scrollTo(-400);

        EXPECT_THAT(texts(), Contains("entry 5"));
        tap("take5");
        tap("icon6");
        // At -400 this point lies 280 - 200 + 400 = 480 down the list, on row 4. Row 0 is scrolled
        // out of the window, so the tap on its button logs nothing.
        tapAt({40, 280});
        tap("take0");
        EXPECT_THAT(log_, ElementsAre("take 5", "170,450", "row 4")) << device.width;
        EXPECT_EQ(list_->chooser().numChildren(), 6) << "one batch a layer";
    }
}

TEST_F(ListTest, ARowsTextIsCopiedIntoItsLayerAgainWhenItsFontPageComes) {
    packageAtlas("font_1", {}, {10, 20});
    const ListLayout layout{.size = {300, 300}, .item = {300, 100}};
    const auto list = world().addChild(make<ScrollList<NameRow>>(layout, std::vector<std::string>{"a龙", "b"}));
    const auto shownGlyphs = [&] {
        int shown = 0;
        for (const auto& layer : list->chooser().children()) {
            // A child that is no batch gives null and is skipped. Only quads with alpha above 0
            // are counted, so a glyph still waiting for its font page is left out.
            const auto* batch = dynamic_cast<const QuadBatch*>(layer.get());
            for (int i = 0; batch && i < batch->numQuads(); ++i) shown += batch->quadAt(i).alpha > 0;
        }
        return shown;
    };
    EXPECT_EQ(shownGlyphs(), 2);
    // The limit of 100 frames makes a load that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 100 && PngLoader::pending(); ++frame) step();
    EXPECT_EQ(shownGlyphs(), 3);
}

TEST_F(ListTest, AButtonDarkensAndActsEvenWhenHiddenOrOnlyReleasedOn) {
    showList(3);
    press({270, 250});
    EXPECT_EQ(buttonTint(0), kPressedTint);
    lift({270, 250});
    EXPECT_EQ(buttonTint(0), kNoTint);

    list_->chooser().row(1)->button.setVisible(false);
    // The press lands beside the button and only the lift is on it. Where the finger comes up is
    // what counts, and being hidden makes no difference.
    press({240, 350});
    lift({270, 350});
    EXPECT_THAT(log_, ElementsAre("take 0", "take 1"));
}

TEST_F(ListTest, ARowTellsOfTouchesOnItsButtonsAndIconsOnItself) {
    showList(3);
    const auto row = list_->chooser().row(0);
    const auto note = [this](const std::string& what) { return [this, what] { log_.push_back(what); }; };
    row->addEventListener(ActiveView::VIEW_BTN_BEGIN, lifetime_, note("button began"));
    row->addEventListener(ActiveView::VIEW_BTN_MOVE, lifetime_, note("button moved"));
    row->addEventListener(ActiveView::VIEW_BTN_END, lifetime_, note("button ended"));
    row->addEventListener(ActiveView::VIEW_ICON_BEGIN, lifetime_,
                          [this](const ViewIconEvent& event) { log_.push_back("icon began " + event.key); });
    row->addEventListener(ActiveView::VIEW_ICON_MOVE, lifetime_, note("icon moved"));
    row->addEventListener(ActiveView::VIEW_ICON_END, lifetime_, note("icon ended"));

    // These moves are too short to become a drag. A button acts after its last move but before its
    // end event, while an icon's onPress runs before the row tells that the icon began.
    press({270, 250});
    moveTo({272, 252});
    lift({272, 252});
    press({170, 250});
    moveTo({171, 251});
    lift({171, 251});
    EXPECT_THAT(log_, ElementsAre("button began", "button moved", "take 0", "button ended", "170,250", "icon began 0",
                                  "icon moved", "icon ended"));

    // A hidden button over the icon still takes the touch, and it is told of first.
    log_.clear();
    row->button.image->setVisible(false);
    row->button.image->setPosition({150, 50});
    row->addChild(row->button.image);
    press({170, 250});
    lift({170, 250});
    EXPECT_THAT(log_, ElementsAre("button began", "170,250", "icon began 0", "take 0", "button ended", "icon ended"));
}

TEST_F(ListTest, AListWithPagesShowsAndTakesTapsOnlyOnThePageOnShow) {
    addPictures({"plate"}, {300, 100});
    addPictures({"small"}, {40, 40});
    const auto chooser = world().addChild(make<Chooser<SampleRow>>(Size{300, 100}, upTo(5), &log_), {20, 200});
    chooser->onClick(lifetime_, [this](int entry) { log_.push_back("clicked " + std::to_string(entry)); });
    chooser->setPageCount(2);
    const auto plates = [&] { return dynamic_cast<const QuadBatch&>(*chooser->getChildAt(0)).numQuads(); };
    EXPECT_EQ(chooser->totalPage(), 3);
    EXPECT_EQ(plates(), 2);
    EXPECT_TRUE(chooser->firstPage());

    // Pages count from 0. Five entries at two a page make three pages, and page 2 holds entry 4
    // alone.
    chooser->setCurPage(2);
    chooser->setPage();
    EXPECT_TRUE(chooser->finalPage());
    EXPECT_EQ(plates(), 1);
    tapAt({270, 250});
    EXPECT_EQ(chooser->curPage(), 2);
    // The second place on this page is empty, so the tap logs nothing, and no row of another page
    // answers in its stead.
    tapAt({270, 350});
    EXPECT_THAT(log_, ElementsAre("clicked 4", "take 4"));
}

TEST_F(ListTest, ABatchShowsOnlyWithSomethingInItAndRowsThatDrawThemselvesComeBackOnTop) {
    addPictures({"plate"}, {300, 100});
    addPictures({"small"}, {40, 40});
    const auto layered = make<Chooser<TwoLayerRow>>(Size{300, 100}, std::vector{0});
    ASSERT_EQ(layered->layerCount(), 2);
    EXPECT_TRUE(layered->getChildAt(0)->visible());
    EXPECT_FALSE(layered->getChildAt(1)->visible()) << "no row has an icon";
    layered->setConfigs({0, 1});
    EXPECT_TRUE(layered->getChildAt(1)->visible());

    const auto plain = make<Chooser<PlainRow>>(Size{300, 100}, std::vector{0, 1});
    // The sprite is added above the rows; rebuilding puts the rows on top again, in the order
    // cover, plain0, plain1.
    const auto cover = plain->addSprite();
    plain->setPage();
    EXPECT_EQ(plain->getChildIndex(cover.get()), 0);
    EXPECT_EQ(plain->getChildAt(2)->name(), "plain1");
}

TEST_F(ListTest, AFixedSideIsTheListsSizeFromTheMomentItIsSet) {
    addPictures({"plate"}, {300, 100});
    const auto list = make<Chooser<TwoLayerRow>>(Size{300, 100}, std::vector{0, 1, 2});
    ASSERT_EQ(list->chooserHeight(), 300);
    list->setFixedHeight(1600);
    list->setFixedWidth(500);
    EXPECT_EQ(list->chooserHeight(), 1600);
    EXPECT_EQ(list->chooserWidth(), 500);
    // Zero takes the fixed height away, but the measured 3 x 100 returns only with setPage(). The
    // width is fixed separately and stays.
    list->setFixedHeight(0);
    EXPECT_EQ(list->chooserHeight(), 0) << "until the list is measured again";
    EXPECT_EQ(list->chooserWidth(), 500);
    list->setPage();
    EXPECT_EQ(list->chooserHeight(), 300);
}

TEST_F(ListTest, ARefreshKeepsTheBackgroundAndTakesOutWhatElseWasPutAmongTheRows) {
    addPictures({"plate"}, {300, 100});
    addPictures({"small"}, {40, 40});
    const auto list = make<Chooser<TwoLayerRow>>(Size{300, 100}, std::vector{0, 1});
    const auto background = make<QMSprite>();
    list->setBackground(background);
    const auto added = list->addSprite();
    list->setConfigs({0});
    EXPECT_EQ(list->getChildIndex(background.get()), 0);
    EXPECT_EQ(added->parent(), nullptr);
    EXPECT_EQ(list->numChildren(), 1 + list->layerCount());

    background->addSprite();
    list->release();
    EXPECT_EQ(background->parent(), nullptr);
    EXPECT_EQ(background->numChildren(), 1) << "the background is its giver's to release";
}

TEST_F(ListTest, ARowMayRebuildOrReleaseItsOwnListAndNothingIsLeft) {
    step();
    const long before = DisplayObject::liveCount();
    showList(3);
    list_->onClick(lifetime_, [this](int entry, const ChooserEvent& event) {
        log_.push_back(fmt::format("click {} type {}", entry, event.eventType));
        // This runs inside the row's own button callback: the tapped row is replaced by entry 7
        // before its "take 2" is logged. On the second click list_ is emptied before release() is
        // called.
        if (entry == 2) return list_->setConfigs({7});
        std::exchange(list_, nullptr)->release();
    });
    tap("take2");
    tap("take7");
    step();
    EXPECT_THAT(log_, ElementsAre("click 2 type 1", "take 2", "click 7 type 1", "take 7"));
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(ListTest, ALongListBuildsTheRowsInItsWindowAtOnceAndTheRestAWindowAFrame) {
    showList(30);
    const BaseChooser& chooser = list_->chooser();
    // Four rows reach the window's far edge, and four more come with each frame.
    step(6);
    // 4 rows at once and 6 x 4 after them make 28 of 30; the seventh frame brings the last two.
    EXPECT_TRUE(chooser.building());
    step();
    EXPECT_FALSE(chooser.building());
    // The furthest position there is: 30 rows of 100, less the window's 300.
    list_->scrollTo(-2700);
    EXPECT_THAT(texts(), Contains("entry 29"));

    // Whoever asks for the rows, or touches the list, has them all at once.
    showList(30);
    // Asking for the count has to come first, as that is what builds the rest.
    EXPECT_EQ(list_->chooser().rowCount(), 30);
    EXPECT_FALSE(list_->chooser().building());
    showList(30);
    tap("take2");
    EXPECT_FALSE(list_->chooser().building());
    EXPECT_THAT(log_, ElementsAre("take 2"));
}

TEST_F(ListTest, AScrollerPlacedByItsOptionsStandsOnWholeUnits) {
    addPictures({"plate"}, {300, 100});
    const ListLayout layout{.size = {300, 300}, .item = {300, 100}, .scroll = {.position = {12.9, -4.5}}};
    const auto list = world().addChild(make<ScrollList<NameRow>>(layout, std::vector<std::string>{"a", "b"}));
    // Cut towards zero: rounding would give 13 for x, and rounding down would give -5 for y.
    EXPECT_EQ(list->position(), (Point{12, -4}));
}

TEST_F(ListTest, SmallMovesAddUpToADragWhichIsNoTap) {
    showList(10);
    press({270, 450});
    moveTo({270, 440});
    // The first 10 units only tell a drag from a tap and are not scrolled; the next move counts in
    // full.
    EXPECT_EQ(list_->speedY(), 0);
    moveTo({270, 430});
    EXPECT_EQ(list_->speedY(), -10);
    EXPECT_EQ(list_->moveDis(), -10);
    // The finger is back where it was pressed, on the button of row 2, so only the drag keeps this
    // from being a tap.
    lift({270, 450});
    advance(2);
    EXPECT_THAT(log_, IsEmpty());
    // 9.8 + 9.6 + ... down to about 1.
    EXPECT_NEAR(list_->listPosition(), -242.5, 1);
}

TEST_F(ListTest, SoftEndsSpringBackAndTakeNoTouchesMeanwhile) {
    showList(5);
    // Five rows leave -200 as the lowest position. The drags cover 300 downwards and 600 upwards,
    // which is past either end.
    for (const auto& [stride, end] : {std::pair{Point{0, 20}, 0.0}, std::pair{Point{0, -40}, -200.0}}) {
        lift(drag({40, 350}, stride, 15));
        step(2);
        EXPECT_GT(std::abs(list_->listPosition() - end), 1);
        EXPECT_FALSE(list_->touchable());
        advance(1);
        EXPECT_EQ(list_->listPosition(), end);
        EXPECT_TRUE(list_->touchable());
    }
}

TEST_F(ListTest, AfterADragIntoAHardEndTheNextTapCounts) {
    showList(5, {.stretch = 0});
    const Point end = drag({40, 250}, {0, 20}, 4);
    EXPECT_EQ(list_->listPosition(), 0);
    lift(end);
    tap("take1");
    EXPECT_THAT(log_, ElementsAre("take 1"));
}

/// Counts its let-goes.
class CountingList : public ScrollList<SampleRow> {
public:
    using ScrollList::ScrollList;
    int letGoes = 0;

private:
    // Counts and then passes the call on, since the list's own handling of the let-go must still
    // happen.
    void endOnY() override {
        ++letGoes;
        ScrollList::endOnY();
    }
};

TEST_F(ListTest, ADragThatRunsIntoAHardEndIsLetGoThereAndLiftingTheFingerTapsNothing) {
    addPictures({"plate"}, {300, 100});
    addPictures({"small"}, {40, 40});
    // The first two cases run into the top and into the bottom at -200. The last is a list of 200
    // in a window of 300, which has nowhere to go.
    for (const auto& [rows, stride] :
         {std::pair{5, Point{0, 20}}, std::pair{5, Point{0, -40}}, std::pair{2, Point{0, -20}}}) {
        log_.clear();
        const ListLayout layout{.size = {300, 300}, .item = {300, 100}, .scroll = {.stretch = 0}};
        auto list = world().addChild(make<CountingList>(layout, upTo(rows), &log_), {20, 200});
        const Point end = drag({40, 250}, stride, 12);
        EXPECT_EQ(list->letGoes, 1) << rows << " rows, " << stride.y;
        // The drag is over but the finger is not up, so the items stay closed to touches;
        // otherwise the lift could tap the row beneath it.
        EXPECT_FALSE(list->chooser().itemTouchable());
        lift(end);
        EXPECT_EQ(list->letGoes, 1);
        EXPECT_THAT(log_, IsEmpty());
        EXPECT_TRUE(list->chooser().itemTouchable());
        list->release();
        list->removeFromParent();
    }
}

TEST_F(ListTest, AListThatChangesLengthEndsUpInRangeAndTouchable) {
    for (const double stretch : {150.0, 0.0}) {
        showList(20, {.stretch = stretch});
        lift(drag({40, 450}, {0, -60}, 5));
        advance(4);
        ASSERT_LT(list_->listPosition(), -1000);
        // Four rows leave -100 as the lowest position, far from where the list now stands. It has
        // to come back with soft and hard ends alike.
        list_->setConfigs(upTo(4));
        advance(1);
        EXPECT_EQ(list_->listPosition(), -100);
        EXPECT_TRUE(list_->touchable());
        list_->release();
    }

    showList(4);
    lift(drag({40, 450}, {0, -40}, 10));
    step(2);
    ASSERT_FALSE(list_->touchable());
    // With 20 rows the lowest position drops from -100 to -1700, so the list is inside its range
    // again and has nothing left to spring back to.
    list_->setConfigs(upTo(20));
    step();
    EXPECT_TRUE(list_->touchable()) << "the end that it was springing to has moved away";
}

TEST(ScrollMotionTest, ALetGoBeyondAnEndTurnsBackExceptWhereAHardEndStopsIt) {
    struct Case {
        ScrollAxis axis;
        double stretch, speed, position, expected;
    };
    // The range is -100 to 0, so 20 and 3 lie above it and -120 below; an expected 1 or -1 points
    // back inside. With no stretch, Y keeps the speed that it was let go with, whereas X turns
    // back all the same.
    for (const auto& [axis, stretch, speed, position, expected] : {
             Case{ScrollAxis::SCROLL_Y, 150, 5, 20, -1},
             Case{ScrollAxis::SCROLL_Y, 150, -5, -120, 1},
             Case{ScrollAxis::SCROLL_Y, 0, 5, 3, 5},
             Case{ScrollAxis::SCROLL_Y, 0, -5, -120, -5},
             // Its length changed under a list at rest: nothing else would bring it back.
             Case{ScrollAxis::SCROLL_Y, 0, 0, -120, 1},
             Case{ScrollAxis::SCROLL_X, 0, 5, 3, -1},
             Case{ScrollAxis::SCROLL_X, 0, -5, -120, 1},
         }) {
        ScrollMotion motion(axis);
        motion.setStretch(stretch);
        motion.setLowest(-100);
        motion.setSpeed(speed);
        motion.release(position);
        EXPECT_EQ(motion.speed(), expected) << stretch << " " << speed << " " << position;
    }
}

TEST_F(ListTest, WithDraggingSwitchedOffRowsStillTakeTaps) {
    showList(10);
    ScrollContainer::setCanTouch(false);
    // With dragging off, the 60 units from 490 to 430 do not spoil the tap: both points lie on row
    // 2, which spans 400 to 500.
    lift(drag({40, 490}, {0, -20}, 3));
    EXPECT_EQ(list_->listPosition(), 0);
    EXPECT_THAT(log_, ElementsAre("row 2"));
}

TEST_F(ListTest, ASnappingScrollerRestsOnTheNearestItem) {
    addPictures({"plate", "small"}, {300, 100});
    const auto chooser = make<Chooser<SampleRow>>(Size{100, 100}, upTo(4), &log_);
    const auto scroller = world().addChild(
        make<ScrollTargetContainer>(chooser, Size{640, 100}, ScrollOptions{.path = ScrollAxis::SCROLL_X}));
    std::vector<int> reached;
    scroller->addEventListener(ChooserEvent::CHOOSER_EVENT, lifetime_,
                               [&](const ChooserEvent& event) { reached.push_back(event.index); });

    for (const double releasedAt : {-150.0, -149.0, 30.0, -900.0}) {
        scroller->moveToX(0, false);
        // Placing the list without a glide reports an item too. It is taken out again, so that
        // reached holds the snaps alone.
        reached.pop_back();
        press({20, 50});
        // Puts the list where a drag would have left it. In items of 100, 1.5 goes to item 2 and
        // 1.49 to item 1, while 30 and -900 lie outside the range and go to the first and the last
        // item.
        chooser->setX(releasedAt);
        lift({20, 50});
        EXPECT_FALSE(scroller->touchable());
        advance(0.8);
        EXPECT_TRUE(scroller->touchable());
    }
    EXPECT_THAT(reached, ElementsAre(2, 1, 0, 3));
    EXPECT_EQ(chooser->x(), -300);

    // Only items 0 and 1 are left, so the list moves from item 3 to the last one there is.
    chooser->setConfigs(upTo(2));
    advance(0.8);
    EXPECT_EQ(chooser->x(), -100);
}

TEST_F(ListTest, ASnapIsToldBeforeItsGlideAndAListenerMayAskForAnotherItem) {
    addPictures({"plate", "small"}, {300, 100});
    const auto chooser = make<Chooser<SampleRow>>(Size{100, 100}, upTo(4), &log_);
    const auto scroller = world().addChild(
        make<ScrollTargetContainer>(chooser, Size{100, 100}, ScrollOptions{.path = ScrollAxis::SCROLL_X}));
    std::vector<bool> glidingWhenTold;
    int redirect = -1;
    scroller->addEventListener(ChooserEvent::MoveStart_Event, lifetime_, [&](const ChooserEvent&) {
        glidingWhenTold.push_back(QMGame::juggler().containsTweens(chooser.get()));
        // redirect is reset before the call, because moveToX() tells this same listener again;
        // left at 1, it would ask without end.
        if (redirect >= 0) scroller->moveToX(std::exchange(redirect, -1));
    });
    std::vector<int> reached;
    scroller->addEventListener(ChooserEvent::CHOOSER_EVENT, lifetime_,
                               [&](const ChooserEvent& event) { reached.push_back(event.index); });

    scroller->moveToX(2);
    advance(0.8);
    redirect = 1;
    scroller->moveToX(3);
    advance(1.6);
    // There are three starts, for items 2, 3 and 1, but two arrivals: the snap to 3 was replaced
    // and is never reported as reached.
    EXPECT_THAT(glidingWhenTold, ElementsAre(false, false, false));
    EXPECT_THAT(reached, ElementsAre(2, 1));
    EXPECT_EQ(scroller->endIndex(), 1);
    EXPECT_EQ(chooser->x(), -100);
}

TEST_F(ListTest, ARefreshedCarouselStepsOnceInPlaceAndTellsOfIt) {
    addPictures({"plate", "small"}, {300, 100});
    const auto chooser = make<Chooser<SampleRow>>(Size{100, 100}, upTo(3), &log_);
    const auto scroller = world().addChild(
        make<ScrollTargetContainer>(chooser, Size{100, 100}, ScrollOptions{.path = ScrollAxis::SCROLL_X}));
    scroller->moveToX(1, false);
    int told = 0;
    // Listening starts after the first move, so told counts only what follows from the refresh.
    scroller->onScroll(lifetime_, [&] { ++told; });
    chooser->setConfigs(upTo(3));
    step(3);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(chooser->x(), -100);
}

TEST_F(ListTest, AnUprightSnapGlidesByItemHeightsAndIsAnnouncedOnlyAtItsEnd) {
    addPictures({"plate", "small"}, {300, 100});
    const auto chooser = make<Chooser<SampleRow>>(Size{300, 100}, upTo(4), &log_);
    const auto scroller = world().addChild(make<ScrollTargetContainer>(chooser, Size{300, 100}));
    Log heard;
    scroller->addEventListener(ChooserEvent::MoveStart_Event, lifetime_, [&](const ChooserEvent& event) {
        heard.push_back(fmt::format("start {}", event.index));
    });
    scroller->addEventListener(ChooserEvent::CHOOSER_EVENT, lifetime_,
                               [&](const ChooserEvent& event) { heard.push_back(fmt::format("end {}", event.index)); });

    scroller->moveToY(2);
    // What else moves the list stops where the snap ends.
    QMGame::juggler().tween(chooser.get(), 2).to(prop::alpha, 0);
    // Half of the snap's 0.8 s covers half of its 200.
    advance(0.4);
    EXPECT_EQ(chooser->y(), -100);
    EXPECT_THAT(heard, IsEmpty());
    advance(0.4);
    EXPECT_EQ(chooser->y(), -200);
    EXPECT_EQ(chooser->x(), 0);
    // The fade was set to run for 2 s, but the end of the snap stopped it, so alpha must not
    // change any more.
    const double faded = chooser->alpha();
    advance(0.5);
    EXPECT_EQ(chooser->alpha(), faded);

    press({20, 50});
    chooser->setY(-260);
    lift({20, 50});
    advance(0.8);
    EXPECT_EQ(chooser->y(), -300);
    EXPECT_THAT(heard, ElementsAre("end 2", "end 3"));
}

TEST_F(ListTest, AFreeAreaIsFlungWithItsLastFiveMovesAndSettlesInRange) {
    const auto area = world().addChild(make<BaseScroll>(Size{400, 300}));
    area->changeContainerSize({400, 1000});
    // The content is as wide as the area, so the 3 units sideways in each move do nothing.
    lift(drag({100, 200}, {3, -10}, 7));
    EXPECT_EQ(area->container().position(), (Point{0, -70}));
    step(2);
    // The last five moves of 10 add up to a speed of 50, which falls to nine tenths on each frame:
    // 45, then 40.5.
    EXPECT_DOUBLE_EQ(area->container().y(), -70 - 45 - 40.5);

    lift(drag({100, 290}, {0, -100}, 5));
    advance(1);
    EXPECT_EQ(area->container().y(), -700);
}

TEST_F(ListTest, ALongRichTextScrollsAndANewOneStartsAtItsTop) {
    const auto scroller = world().addChild(make<RichTextScroller>(Size{300, 100}, 280));
    std::string lines;
    for (int line = 0; line < 30; ++line) lines += "A line of the story.<br/>";
    scroller->setHtml(RichTextScroller::colored(lines, "#E2A925"));
    lift(drag({50, 90}, {0, -20}, 3));
    advance(2);
    EXPECT_LT(scroller->listPosition(), -100);
    scroller->setHtml("Short.");
    // These frames would show any speed left over from the old text, which must not carry the new
    // one away from its top.
    step(5);
    EXPECT_EQ(scroller->listPosition(), 0);
}

}
}
