/*
 * Checks that layout comes out the same in design units on screens of different shape, and that
 * the root stage counts its touch locks. The parameterized tests run once per device on a game
 * restarted at that size, and compare positions within a design area of 640 by 960 units. The last
 * two tests use the plain fixture to lock and unlock touches and to read the debug output.
 */
#include "display/Stage.h"
#include "support/Log.h"
#include "tests/ui/UiFixture.h"
#include "ui/primitives/ClippedSprite.h"
#include "ui/primitives/QMQuad.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/StrokeQuadText.h"

namespace veyra::testing {
namespace {

struct Device {
    Size size;
    // Device pixels for one design unit.
    double scale;
    // Where the top left corner of the design area lies on the screen, in pixels.
    Point offset;
};

class DesignSpaceTest : public UiFixture, public ::testing::WithParamInterface<Device> {
protected:
    // The restart comes before the test body, so its pictures and objects are made at the size of
    // the device.
    DesignSpaceTest() { restart(GetParam().size); }
};

// The scale is the smaller of width / 640 and height / 960, and the offset centres the scaled
// area. For 1080 by 1920 that is min(1.6875, 2) = 1.6875; the area is then 960 * 1.6875 = 1620
// high, which leaves 150 above and below. The third screen is bound by its height and has its
// margins at the sides.
INSTANTIATE_TEST_SUITE_P(Devices, DesignSpaceTest,
                         ::testing::Values(Device{{640, 960}, 1, {0, 0}}, Device{{1080, 1920}, 1.6875, {0, 150}},
                                           Device{{1600, 700}, 700.0 / 960, {(1600 - 640 * 700.0 / 960) / 2, 0}}));

TEST_P(DesignSpaceTest, PicturesAndTouchesLieAtTheSameDesignPoints) {
    const auto [size, scale, offset] = GetParam();
    addPictures({"button"});
    int taps = 0;
    // The button is centred on 620, 120 and measures 100 by 40, so it spans 570 to 670 and 100 to
    // 140. globalBounds() gives the whole width, although touches end at 640.
    const auto button = world().addSprite({500, 100})->addButton("button", {120, 20}, [&] { ++taps; });

    const Rect pixels = button->globalBounds();
    EXPECT_NEAR(pixels.x, offset.x + 570 * scale, 1e-6);
    EXPECT_NEAR(pixels.y, offset.y + 100 * scale, 1e-6);
    EXPECT_NEAR(pixels.width, 100 * scale, 1e-6);

    // The button reaches past the right edge of the design area, where it is clipped.
    for (const Point outside : {Point{569, 120}, {600, 99}, {600, 141}, {641, 120}}) tapAt(outside);
    EXPECT_EQ(taps, 0);
    for (const Point inside : {Point{571, 101}, {639, 139}}) tapAt(inside);
    EXPECT_EQ(taps, 2);
}

TEST_P(DesignSpaceTest, SizesAndPivotsReadBackInWholeUnits) {
    for (int width = 70; width < 90; ++width) {
        addPictures({"odd"}, {static_cast<double>(width), 41});
        const auto image = QMutils::getIMG("odd", {.isRePivot = true, .isFlip = true});
        // Integer division: a width of 71 gives a pivot of 35, not 35.5. The flip leaves the pivot
        // as it is and the width positive.
        EXPECT_EQ(image->pivotX(), width / 2);
        EXPECT_EQ(image->pivotY(), 20);
        image->setWidth(345);
        EXPECT_NEAR(image->width(), 345, 1e-5);
    }

    const auto clipped = make<ClippedSprite>(Rect{0, 0, 10, 10});
    // The fraction is cut off, not rounded: 254.7 becomes 254.
    clipped->changeClipSize({254.7, 20});
    EXPECT_EQ(clipped->size(), (Size{254, 20}));
    // The clip cuts what the sprite holds and adds nothing: left of its origin it holds nothing.
    clipped->changeClipPos({-50, 0});
    // The clip now runs from -50 to 50, and just the half from 0 to 50 holds something.
    clipped->changeClipSize({100, 20});
    EXPECT_EQ(clipped->size(), (Size{50, 20}));

    // Without a clip the sprite measures its hidden green cover of the design area, until a side of the clip is set.
    const auto open = make<ClippedSprite>(Rect{0, 0, 10, 10}, false);
    // The size is kept although no clip is on. Setting the height below turns the clip on with the
    // width from here, 30.5 cut to 30.
    open->changeClipSize({30.5, 20});
    EXPECT_NEAR(open->width(), 640, 1e-6);
    EXPECT_NEAR(open->height(), 960, 1e-6);
    const auto& cover = dynamic_cast<const QMQuad&>(*open->getChildAt(0));
    EXPECT_EQ(cover.color(), 0x00FF00u);
    EXPECT_DOUBLE_EQ(cover.alpha(), 0.4);
    EXPECT_FALSE(cover.visible());
    open->setTestMode(true);
    EXPECT_TRUE(cover.visible());
    open->setClipHeight(20);
    EXPECT_NEAR(open->width(), 30, 1e-6);
    EXPECT_NEAR(open->height(), 20, 1e-6);
    EXPECT_EQ(QMutils::getIMG("absent")->bounds().size(), (Size{100, 100})) << "the stand-in is in device pixels";
}

TEST_P(DesignSpaceTest, GlyphsStandByTheirStartPoint) {
    addPictures({"set_2", "set_5"}, {20, 24});
    // Two glyphs of 20 by 24 make 40 by 24. With Left they stand on the start point, their top at
    // 100 - 24 = 76; Center puts their middle on it. In the last case size 0.5 makes the glyphs 10
    // by 12 and the spacing of 4 a shift of 2: the first starts at 250 - 2, the second at 250 + 10
    // - 4, so the text spans 248 to 266.
    const std::pair<GlyphStyle, Rect> cases[] = {
        {{"set", 1, GlyphAlign::Left}, {250, 76, 40, 24}},      {{"set", 1, GlyphAlign::Right}, {210, 76, 40, 24}},
        {{"set", 1, GlyphAlign::Center}, {230, 88, 40, 24}},    {{"set", 1, GlyphAlign::Fight}, {226, 76, 40, 24}},
        {{"set", 0.5, GlyphAlign::Left, 4}, {248, 88, 18, 12}},
    };
    for (const auto& [style, area] : cases) {
        const auto text = world().addGlyphs(5, {250, 100}, style);
        // The move is undone by the next setText(), which lays the glyphs out from the start point
        // and leaves the text's own position at zero.
        text->setX(30);
        text->setText(25);
        EXPECT_EQ(areaOf(*text), area);
        EXPECT_EQ(text->position(), Point{});
    }
}

TEST_P(DesignSpaceTest, TheGlyphLayoutDrawsEachGlyphIntoTheOneBeforeByItsSpacing) {
    addPictures({"set_1", "set_2"}, {20, 24});
    const auto glyphs = [](const QMQuadBatch& batch) {
        std::vector<Point> corners;
        // Corner 2 of a quad is its bottom left one.
        for (int index = 0; index < batch.numQuads(); ++index)
            corners.push_back(toUnits(batch.quadAt(index).corners[2]));
        return corners;
    };
    const auto expectGlyphs = [&](const QMQuadBatch& batch, const std::vector<Point>& bottomLeft) {
        const auto found = glyphs(batch);
        // Leaves the lambda when the counts differ, so the loop cannot read past the end of either
        // list.
        ASSERT_EQ(found.size(), bottomLeft.size());
        for (std::size_t index = 0; index < found.size(); ++index) {
            EXPECT_NEAR(found[index].x, bottomLeft[index].x, 1e-6);
            EXPECT_NEAR(found[index].y, bottomLeft[index].y, 1e-6);
        }
    };

    // Glyph i starts at start + size * (20 * i - spacing * (i + 1)). With no spacing given it acts
    // as 10, hence -10 and 0; with 5 it gives -5 and 10. The same batch is filled three times and
    // still holds two quads, so showFront() replaces what was there.
    const auto batch = make<QMQuadBatch>();
    QMutils::showFront(*batch, "12", "set");
    expectGlyphs(*batch, {{-10, 0}, {0, 0}});
    QMutils::showFront(*batch, "12", "set", 1, 5);
    expectGlyphs(*batch, {{-5, 0}, {10, 0}});
    QMutils::showFront(*batch, "12", "set", 0.8, 12, {120, 112});
    expectGlyphs(*batch, {{110.4, 112}, {0.8 * 20 + 120 - 12 * 2 * 0.8, 112}});

    // A text of glyphs keeps its own spacing, none unless it is given one.
    const auto text = make<QMBitmapText>(12, Point{120, 112}, GlyphStyle{.type = "set", .size = 0.8});
    expectGlyphs(*text, {{120, 112}, {136, 112}});
    EXPECT_EQ(text->spacingX(), 0);
    EXPECT_EQ(text->size(), 0.8);
    EXPECT_EQ(text->startpoint(), (Point{120, 112}));
}

TEST_P(DesignSpaceTest, ATextMadeWithoutArgumentsIsEmptyInABoxOf400By30UntilItIsGivenItsParameters) {
    const auto name = make<StrokeQuadText>();
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(name->textWidth(), 400);
    EXPECT_EQ(name->textHeight(), 30);
    EXPECT_EQ(name->position(), Point{});
    EXPECT_EQ(name->fontSize(), -1);
    EXPECT_EQ(name->hAlign(), HAlign::Center);
    EXPECT_EQ(name->vAlign(), VAlign::Center);

    name->setParam("Aria", {23, 30, 240, 35}, {.size = 25, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    EXPECT_EQ(name->text(), "Aria");
    EXPECT_EQ(name->textWidth(), 240);
    EXPECT_NEAR(name->x(), 23, 1e-6);
    EXPECT_EQ(name->fontSize(), 25);
    EXPECT_EQ(name->hAlign(), HAlign::Left);
    EXPECT_EQ(name->vAlign(), VAlign::Top);
    EXPECT_GT(name->numQuads(), 0);
}

TEST_P(DesignSpaceTest, AnotherGlyphSetShowsFromTheNextText) {
    addPictures({"set_2"}, {20, 24});
    addPictures({"big_2"}, {30, 36});
    const auto text = world().addGlyphs(2, {250, 100}, {.type = "set"});
    text->setType("big");
    EXPECT_EQ(text->type(), "big");
    EXPECT_EQ(areaOf(*text), (Rect{250, 76, 20, 24})) << "what shows stays";
    // The number is the same as before, yet the text must be laid out again. The new glyph is 36
    // high, so its top lies at 100 - 36 = 64.
    text->setText(2);
    EXPECT_EQ(areaOf(*text), (Rect{250, 64, 30, 36}));
}

TEST_P(DesignSpaceTest, ATextsDebugBoxMakesItAsLargeAsItsBoxAndShowsNothing) {
    const auto text = world().addText("four", {100, 50, 200, 40}, {.hAlign = HAlign::Left, .vAlign = VAlign::Top});
    const int glyphs = text->numQuads();
    text->setDebug(true);
    // The box is one more quad of the text itself, so the measures grow to 200 by 40 and
    // numQuads() is no longer the number of glyphs.
    EXPECT_EQ(text->numQuads(), glyphs + 1);
    EXPECT_NEAR(text->width(), 200, 1e-6);
    EXPECT_NEAR(text->height(), 40, 1e-6);
    text->setDebug(false);
    EXPECT_EQ(text->numQuads(), glyphs);
}

TEST_P(DesignSpaceTest, TextKeepsItsSizeInUnitsAndShrinksIntoItsBox) {
    const auto text = world().addText("four", {100, 50, 200, 40}, {.hAlign = HAlign::Left, .vAlign = VAlign::Top});
    EXPECT_NEAR(areaOf(*text).x, 100, 1);
    EXPECT_NEAR(text->width(), 40, 1);
    text->setFontSize(30);
    EXPECT_NEAR(text->height(), 30, 1);

    text->setText("Incomprehensibilities");
    // No letter is dropped to make the word fit: all 21 stay and shrink together. The half unit
    // below leaves room for rounding.
    EXPECT_EQ(text->numQuads(), 21);
    EXPECT_LE(text->width(), 200.5);
}

using RootStageTest = UiFixture;
using ::testing::ElementsAre;

TEST_F(RootStageTest, TouchesWaitForEveryUnlockButTheirEndIsAlwaysAnnouncedOnTheStage) {
    int taps = 0;
    int ends = 0;
    world().addDimmer(0, [&] { ++taps; });
    world().onStageEnded([&] { ++ends; });
    Lifetime listener;
    std::string phases;
    for (const auto* type : {&QMGameStage::STAGE_BEGAN, &QMGameStage::STAGE_MOVED, &QMGameStage::STAGE_ENDED}) {
        // The seventh character of the event's name is enough to tell the phases apart.
        QMGame::stage().addEventListener(*type, listener, [&phases, type] { phases += type->name.substr(6, 1); });
    }

    QMGame::needShowLoading() = false;
    QMGame::showLoading();
    EXPECT_EQ(root().popupContainer().numChildren(), 0);
    {
        const TouchLock lock("Effect");
        auto copy = lock;
        // Removing the loading display does not open the stage while the lock is held. The next
        // tap reaches no object, but its begin and end are still announced.
        QMGame::removeLoading();
        tapAt(kDesignCenter);
        // The copy gives back the same lock. When both leave the scope it must not be given back
        // again, or the count at the end would exceed 1.
        copy.unlock();
    }
    tapAt(kDesignCenter);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(phases, "BEBE");
    EXPECT_EQ(root().touchableRemark(), 1);
}

// The remark only labels the debug output: any unlock gives back any lock.
TEST_F(RootStageTest, ALockAndItsUnlockEachWriteTheirRemarkTheirValueAndTheCount) {
    Lifetime listener;
    std::vector<std::string> lines;
    Log::instance().written.connect(listener, [&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Debug) lines.push_back(line);
    });
    root().setTouchable(false, "MISSION_PANEL");
    root().setTouchable(true, "QMGame");
    // The count stands at 1 while touches are free: the lock takes it to 0 and the unlock back to
    // 1. It is written after the change.
    EXPECT_THAT(lines, ElementsAre("remark:MISSION_PANEL", "setTouchable:false", "0", "remark:QMGame",
                                   "setTouchable:true", "1"));
}

}
}
