/*
 * Sends touches to a small tree of stage, list and row, and checks who hears them and in which
 * order. Each object's listener notes its own name and that of the touched object, so "list<row"
 * means that the list heard a touch on the row. The touch helper hands over the notes of one touch
 * and clears them for the next. Hit tests are also asked directly, without any event.
 */
#include "display/Quad.h"
#include "display/Stage.h"
#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

/// A list at (100, 100) with a row of 50 x 50 in it.
class TouchTest : public DisplayTest {
protected:
    void SetUp() override {
        list = stage->addChild(make<DisplayContainer>(), {100, 100});
        row = list->addChild(make<Quad>(Size{50, 50})).get();
        listen(*stage, "stage");
        listen(*list, "list");
        listen(*row, "row");
    }

    void listen(DisplayObject& object, const std::string& name) {
        object.setName(name);
        // The listener outlives this call, so it holds its own copy of the name.
        object.addEventListener(kTouch, owner, [this, name](const TouchEvent& event) {
            heard.push_back(name + "<" + event.touched->name());
        });
    }

    std::vector<std::string> touch(TouchPhase phase, Point position) {
        stage->handleTouch({phase, position});
        return std::exchange(heard, {});
    }

    Ref<Stage> stage = make<Stage>(Size{640, 960});
    Ref<DisplayContainer> list;
    // Not owned: the list holds the row, and the pointer is no longer valid once the row is
    // removed and destroyed.
    Quad* row = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TouchTest, TheTargetKeepsTheTouchWhereverItGoesAndWhenItTurnsUntouchable) {
    // The row now covers 100 to 200 on the stage, so (190, 110) is (45, 5) within it.
    list->setScale(2);
    EXPECT_THAT(touch(TouchPhase::Began, {190, 110}), ElementsAre("row<row", "list<row", "stage<row"));
    // This comes after the touch began, so it must not take the touch from the row; it only
    // matters for the next one.
    list->setTouchable(false);
    row->addEventListener(kTouch, owner, [&](const TouchEvent& event) {
        // (500 - 100) / 2 = 200 lies far outside the row. The movement is halved too: (500 - 190)
        // / 2 = 155.
        EXPECT_EQ(event.positionIn(*row), (Point{200, 5}));
        EXPECT_EQ(event.movementIn(*row), (Point{155, 0}));
    });
    EXPECT_THAT(touch(TouchPhase::Ended, {500, 110}), ElementsAre("row<row", "list<row", "stage<row"));
    // The touch has ended, so a move has no target, even over the row.
    EXPECT_THAT(touch(TouchPhase::Moved, {110, 110}), ElementsAre());
    EXPECT_THAT(touch(TouchPhase::Began, {110, 110}), ElementsAre("stage<stage"));
}

TEST_F(TouchTest, AnAncestorInheritsTheTouchOfATargetThatDestroysItself) {
    // The row leaves in the middle of its own event, yet the list and the stage must still hear
    // this one, with the row as its target.
    row->addEventListener(kTouch, owner, [&] { row->removeFromParent(); });
    EXPECT_THAT(touch(TouchPhase::Began, {110, 110}), ElementsAre("row<row", "list<row", "stage<row"));
    // The list has become the target itself; once it has left too, the stage is next.
    EXPECT_THAT(touch(TouchPhase::Moved, {120, 110}), ElementsAre("list<list", "stage<list"));
    list->removeFromParent();
    EXPECT_THAT(touch(TouchPhase::Ended, {120, 110}), ElementsAre("stage<stage"));
}

TEST_F(TouchTest, HitTestsHonourModeGroupClipAndZeroScale) {
    // In the list's and the row's own coordinates this is (40, 40), inside the 50 x 50 row.
    const auto hit = [&](HitMode mode) { return stage->hitTest({140, 140}, mode); };
    row->setAlpha(0);
    EXPECT_EQ(hit(HitMode::Touch), row);
    list->setTouchGroup(true);
    EXPECT_EQ(hit(HitMode::Touch), list.get());
    list->setVisible(false);
    EXPECT_EQ(hit(HitMode::Touch), nullptr);
    // The settings add up: the list stays a hidden touch group from here on, and this mode looks
    // past both.
    EXPECT_EQ(hit(HitMode::Everything), row);
    // The clip ends at x = 30, short of the 40 that is hit, and holds even in this mode.
    list->setClipRect(Rect{0, 0, 30, 50});
    EXPECT_EQ(hit(HitMode::Everything), nullptr);
    list->setClipRect({});
    // A width of zero leaves nothing to hit, and such a scale has no inverse to map the point
    // with.
    row->setScaleX(0);
    EXPECT_EQ(hit(HitMode::Everything), nullptr);
}

}
}
