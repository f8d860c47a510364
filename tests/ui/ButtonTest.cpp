/*
 * Drives the kinds of button with simulated touches and checks when their action runs, what they
 * show while pressed and which area takes the touch. One counter takes the actions and another the
 * guide events of NewBeeRebuild, so a test can tell a touch that acted from one that was merely
 * announced. Most touches go to kOn, where the buttons are placed, or to kOff, well outside them.
 */
#include "tests/ui/UiFixture.h"

namespace veyra::testing {
namespace {

constexpr Point kOn{300, 300};
constexpr Point kOff{50, 50};

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        addPictures({"body", "btn1_go", "btn2_go", "btn1_red_Close", "btn2_red_Close", "red_Closebtn_box"});
        NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_TIGGER, lifetime_, [&] { ++triggers_; });
    }

    /// How often the callback runs for a touch along these points.
    int callsFor(std::vector<Point> path) {
        // Starting from zero makes the result that of this touch alone. The path must not be
        // empty, since its first and last points are the press and the lift; a single point makes
        // a plain tap.
        calls_ = 0;
        press(path.front());
        for (const Point point : path) moveTo(point);
        lift(path.back());
        return calls_;
    }

    int calls_ = 0;
    int triggers_ = 0;
    const QMSprite::Action count_ = [this] { ++calls_; };
};

TEST_F(ButtonTest, EachKindHasItsOwnRuleForAFingerThatSlipsOff) {
    struct Kind {
        Ref<DisplayObject> button;
        // The calls expected when the finger lifts outside, and when it leaves but returns before
        // lifting; then the guide events expected over all four touches below.
        int endsOff, comesBack, triggers;
    };
    const Callback<> count(lifetime_, count_);
    const Kind kinds[] = {{make<QMButton>("body", count), 0, 1, 2},
                          {make<QMNewButton>(std::vector<std::string>{"body", "btn1_go"}, count), 0, 1, 2},
                          {make<QMGameButton>("go", count), 1, 1, 0},
                          {make<BackBtn>(count), 0, 0, 0},
                          {make<ExpandBtn>("go", count), 0, 0, 0}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.button->name());
        triggers_ = 0;
        // The offset keeps kOn inside whether a button hangs from its centre or its top left
        // corner: a picture 100 wide spans 240 to 340 or 290 to 390.
        world().addChild(kind.button, kOn - Point{10, 10});
        EXPECT_EQ(callsFor({kOn}), 1);
        EXPECT_EQ(callsFor({kOn, kOff}), kind.endsOff);
        EXPECT_EQ(callsFor({kOn, kOff, kOn}), kind.comesBack);
        EXPECT_EQ(callsFor({kOff, kOn}), 0);
        EXPECT_EQ(triggers_, kind.triggers);
        // Taken away so that the next kind is alone under the finger.
        kind.button->release();
    }
}

TEST_F(ButtonTest, ALockedButtonDarkensAndTellsTheGuideButDoesNotAct) {
    const auto button = world().addButton("body", kOn, count_, {.caption = "OK 1", .state = 1});
    press(kOn);
    EXPECT_EQ(button->btnImg()->color(), kPressedTint);
    EXPECT_EQ(button->caption()->color(), kPressedTint);
    lift(kOn);
    EXPECT_EQ(button->btnImg()->color(), kNoTint);
    EXPECT_EQ(triggers_, 1);
    EXPECT_EQ(calls_, 0);

    button->changeState(0);
    tap("OK 1");
    EXPECT_EQ(calls_, 1);
}

TEST_F(ButtonTest, AStackOfPicturesDarkensAsOneAndTakesNoFrame) {
    const auto button =
        world().addChild(make<QMNewButton>(std::vector<std::string>{"body", "btn1_go"}, Callback<>(lifetime_, count_),
                                           ButtonOptions{.border = "btn2_go", .caption = "OK 1", .enlarged = true}),
                         kOn);
    EXPECT_EQ(button->name(), "OK 1");
    EXPECT_FALSE(button->borderImg());
    EXPECT_FALSE(find("btn2_go"));
    EXPECT_EQ(button->getChildAt(0)->name(), "body") << "the first picture lies at the bottom";
    press(kOn);
    // The cast picks the pictures out of the children; the caption is checked separately.
    for (const auto& child : button->children()) {
        if (const auto* picture = dynamic_cast<const Quad*>(child.get())) {
            EXPECT_EQ(picture->color(), kPressedTint);
        }
    }
    EXPECT_EQ(button->caption()->color(), kPressedTint);
    lift(kOn);
    EXPECT_EQ(calls_, 1);
}

TEST_F(ButtonTest, OptionsMoveTheOriginAndWidenTheTouchArea) {
    addPictures({"frame"}, {107, 62});
    // The frame measures 107 by 62 and the origin is its top left corner, so its centre lies at
    // 53.5, 31. The middle of the picture, 50, 20 in its own space, must land there.
    const auto framed = world().addButton("body", {}, count_, {.border = "frame", .needProvit = false});
    EXPECT_EQ(framed->btnImg()->localToGlobal({50, 20}), (Point{53.5, 31}));

    // The picture reaches 50 across and 20 down from its centre. A touch at 59, 23 therefore hits
    // nothing but the wider area, and 61 across misses that too.
    world().addButton("body", kOn, count_, {.enlarged = true});
    EXPECT_EQ(callsFor({kOn + Point{59, 23}}), 1);
    EXPECT_EQ(callsFor({kOn + Point{61, 0}}), 0);
    // Otherwise the enlarged button would still take the touches meant for the next one.
    world().removeChildren();
    const auto later = world().addButton("body", kOn, count_);
    EXPECT_EQ(callsFor({kOn + Point{59, 23}}), 0) << "the wider area is not yet on";
    later->setSize();
    EXPECT_EQ(callsFor({kOn + Point{59, 23}}), 1);
    EXPECT_EQ(later->getChildAt(later->numChildren() - 1)->alpha(), 0) << "it lies over the pictures";
    // 100 by 40 times 1.3 is 130 by 52, which adds 15 at the left and right and 6 above and below.
    EXPECT_EQ(areaOf(*world().addChild(make<ExpandBtn>("go", Callback<>(), 1.3))), (Rect{-15, -6, 130, 52}));
}

TEST_F(ButtonTest, APressActingButtonPopsBackUnderTheFingerWhileTheGameClockStands) {
    const auto button = world().addGameButton("go", kOn, count_, {.actsOnPress = true, .needProvit = true});
    // With the game's juggler stopped, the pop back cannot depend on it. It must come while the
    // finger is still down, and the lift must not act again.
    QMGame::stopJuggler();
    press(kOn);
    EXPECT_EQ(calls_, 1);
    EXPECT_TRUE(find("btn2_go"));
    advance(0.1);
    EXPECT_FALSE(find("btn2_go"));
    lift(kOn);
    EXPECT_EQ(calls_, 1);
}

TEST_F(ButtonTest, AGameButtonsPhaseCanBeChangedAfterItIsBuilt) {
    const auto button = world().addGameButton("go", kOn, count_, {.needProvit = true});
    EXPECT_EQ(button->phase, "ended");
    button->phase = "began";
    press(kOn);
    EXPECT_EQ(calls_, 1) << "acts as the finger comes down";
    lift(kOn);
    EXPECT_EQ(calls_, 1);
    button->phase = "ended";
    press(kOn);
    lift(kOn);
    EXPECT_EQ(calls_, 2) << "acts as the finger lifts";
}

TEST_F(ButtonTest, AGameButtonTakesNewPicturesAndCaptionsAndCanBlink) {
    addPictures({"btn1_stop", "btn2_stop"});
    addPictures({"tf1_buy", "tf2_buy"});
    const auto button = world().addGameButton("go", kOn, count_, {.needProvit = true});
    button->changeBtnTexture("stop");
    button->changeTextTexture("buy");
    EXPECT_EQ(button->btnUp()->texture(), QMutils::getTexture("btn1_stop"));
    EXPECT_EQ(button->btnDown()->texture(), QMutils::getTexture("btn2_stop"));
    EXPECT_EQ(areaOf(*button->btnUp()), (Rect{250, 280, 100, 40})) << "in the place of the old one";
    EXPECT_TRUE(find("tf1_buy"));
    press(kOn);
    EXPECT_TRUE(find("tf2_buy"));
    EXPECT_FALSE(find("tf1_buy"));
    lift(kOn);
    EXPECT_EQ(calls_, 1);
    button->changeTextTexture("");
    EXPECT_FALSE(find("tf1_buy"));

    button->flash();
    advance(0.5);
    const double x = button->x();
    // Starts halfway to the turn of the blink, with 2 still to run. When the alpha reaches 0 the
    // blink stops the button's tweens, so x gets no further than it came in 0.5.
    QMGame::juggler().tween(button.get(), 2).to(prop::x, x + 100);
    advance(0.5);
    EXPECT_NEAR(button->alpha(), 0, 1e-6);
    const double atTurn = button->x();
    EXPECT_GT(atTurn, x);
    advance(1);
    EXPECT_NEAR(button->alpha(), 0.99, 1e-6);
    EXPECT_EQ(button->x(), atTurn) << "each turn of the blink stops the button's other tweens";
}

TEST_F(ButtonTest, AGameButtonHoldsOnlyThePicturesOfTheStateOnShow) {
    addPictures({"btn2_grow"}, {120, 60});
    addPictures({"btn1_grow", "tf1_buy", "tf2_buy"});
    const auto button = world().addGameButton("grow", kOn, count_, {.caption = "buy", .needProvit = true});
    // One picture and the caption. The picture of the other state is no child, so the size follows
    // the one on show: 100 by 40, then 120 by 60.
    EXPECT_EQ(button->numChildren(), 2);
    EXPECT_EQ(button->size(), (Size{100, 40})) << "the larger pressed picture is not counted";
    press(kOn);
    EXPECT_EQ(button->size(), (Size{120, 60}));
    EXPECT_EQ(button->getChildAt(0), button->btnDown());
    lift(kOn);
    EXPECT_EQ(button->getChildAt(0), button->btnUp());
    EXPECT_EQ(button->numChildren(), 2);
}

TEST_F(ButtonTest, AButtonMayDestroyItsOwnScreen) {
    // A plain pointer, because the screen holds the button and the button its action; an owning
    // reference in the action would close a circle that keeps them all alive.
    auto* screen = world().addSprite().get();
    // A weak reference, so the test itself does not keep the button. It expires once nothing, the
    // touch handling included, holds the button after the tap.
    const WeakRef<QMButton> button = screen->addButton("body", kOn, [screen] { screen->release(); });
    tapAt(kOn);
    EXPECT_TRUE(button.expired());
}

}
}
