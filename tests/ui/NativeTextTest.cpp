/*
 * Checks a text field that is placed in units of a 640 by 960 design area but lies in device
 * pixels. Each test first installs a DesignSpace fitted to a device size as the singleton, then
 * makes the field and compares its viewport, font size or outline with values worked out from that
 * scale and offset. The later tests change position, settings, text, selection or visibility on
 * the live field and read the outcome back from it.
 */
#include "ui/NativeText.h"

#include "tests/platform/PlatformFixture.h"
#include "ui/assets/QMutils.h"
#include "ui/core/DesignSpace.h"

namespace veyra {
namespace {

using NativeTextTest = testing::PlatformFixture;

TEST_F(NativeTextTest, LiesInTheDesignAreaOfAnyDevice) {
    // On 750 by 1334 the scale is 750 / 640 = 1.171875, and the design area takes 1125 of the
    // height, which leaves 104.5 above it. So x is 210.9, rounded to 211, y is 703.1 + 104.5 =
    // 807.6, rounded to 808, the width 281.25 becomes 281 and the font size 29.3 becomes 29.
    const struct {
        Size device;
        Point corner;
        double width;
        int fontSize;
    } cases[] = {
        {{720, 960}, {220, 600}, 240, 25},
        {{1280, 1920}, {360, 1200}, 480, 50},
        {{750, 1334}, {211, 808}, 281, 29},
    };
    for (const auto& [device, corner, width, fontSize] : cases) {
        setSingleton(make<DesignSpace>(DesignSpace::fitting(device)));
        const auto input = make<NativeText>(NativeText::Options{.position = {180, 600}, .width = 240, .fontSize = 25});
        EXPECT_EQ(input->viewport().origin(), corner);
        EXPECT_EQ(input->viewport().width, width);
        EXPECT_GE(input->viewport().height, input->lineHeight());
        EXPECT_EQ(input->style().fontSize, fontSize);
    }
}

TEST_F(NativeTextTest, TheToolboxMakesAFieldInDesignUnitsWhoseHeightFollowsItsFont) {
    setSingleton(make<DesignSpace>(DesignSpace::fitting({720, 960})));
    auto input = QMutils::getInput(240, 30, 180, 600, 25, 7, 0xFFFFFF);
    auto taller = QMutils::getInput(240, 300, 180, 600, 25, 7, 0xFFFFFF);
    // The scale is 1 here and the design area is centred, so x gains (720 - 640) / 2 = 40 and y
    // gains nothing.
    EXPECT_EQ(input->viewport().origin(), (Point{220, 600}));
    EXPECT_EQ(input->viewport().width, 240);
    EXPECT_EQ(input->style().fontSize, 25);
    EXPECT_EQ(input->style().align, TextAlign::Center);
    EXPECT_EQ(taller->height(), input->height()) << "the height asked for changes nothing";
    EXPECT_EQ(input->settings().returnKeyLabel, "done");
    EXPECT_TRUE(input->settings().autoCorrect);

    // Moved, widened or set in another size, the field is laid out again.
    const double lineHeight = input->lineHeight();
    input->setPosition({100, 500});
    input->setWidth(300);
    input->setFontSize(50);
    EXPECT_EQ(input->viewport().origin(), (Point{140, 500}));
    EXPECT_EQ(input->viewport().width, 300);
    EXPECT_EQ(input->style().fontSize, 50);
    EXPECT_GT(input->lineHeight(), lineHeight);
    EXPECT_EQ(input->viewport().height, 2 * input->lineHeight() - 50);

    // The call clears the caller's own reference too, which is why input is not const here.
    QMutils::removeInput(input);
    EXPECT_FALSE(input);
}

TEST_F(NativeTextTest, ABorderAndMoreLinesMakeRoomAroundTheText) {
    setSingleton(make<DesignSpace>(DesignSpace::fitting({640, 960})));
    const auto input =
        make<NativeText>(NativeText::Options{.position = {180, 600}, .width = 240, .fontSize = 25, .numberOfLines = 2});
    const double line = input->lineHeight();
    const double textHeight = input->viewport().height;
    EXPECT_EQ(input->height(), static_cast<int>(line * 2 + 4));
    EXPECT_EQ(input->settings().returnKeyLabel, "done");

    // This is a copy, so a changed value reaches the field through setSettings() and not before.
    auto settings = input->settings();
    settings.borderThickness = 3;
    input->setSettings(settings);
    // A border of 3 moves the text by 3 on both axes and takes 7 from its width, while the height
    // of the text stays. The whole field grows by the border above and below it, so the 4 units
    // added to the lines become 4 + 2 * 3 = 10.
    EXPECT_EQ(input->viewport(), (Rect{183, 603, 233, textHeight}));
    EXPECT_EQ(input->height(), static_cast<int>(line * 2 + 10));
    EXPECT_EQ(input->selectionActiveIndex(), input->selectionAnchorIndex());

    input->setText("Aldous");
    input->selectRange(1, 3);
    EXPECT_EQ(input->selectionActiveIndex(), 3);
    EXPECT_EQ(input->selectionAnchorIndex(), 3) << "both ends are the caret";
    // The range runs past the six letters of the text, so the caret stops at 6.
    input->selectRange(0, 40);
    EXPECT_EQ(input->caret(), 6);
    input->assignFocus();
    EXPECT_TRUE(input->focused());
}

TEST_F(NativeTextTest, ABorderIsAnOutlineWithCurvedCornersThatStaysWhenTheBorderIsTakenAway) {
    setSingleton(make<DesignSpace>(DesignSpace::fitting({640, 960})));
    const auto input = make<NativeText>(NativeText::Options{.position = {180, 600}, .width = 240, .fontSize = 25});
    EXPECT_TRUE(input->outline().empty());

    auto settings = input->settings();
    // With a thickness of 2 the rectangle starts at 180 and is 238 wide. Its line reaches 1
    // further out on both sides, hence the 179 and the 240 expected below.
    settings.borderThickness = 2;
    settings.borderColor = 0xFF0000;
    settings.borderCornerSize = 20;
    input->setSettings(settings);
    const Bitmap& outline = input->outline();
    // The rectangle is the field's width less the thickness by its height, with the line centred on its edge.
    EXPECT_EQ(input->outlineArea(), (Rect{179, 599, 240, input->height() + 2.0}));
    const int middle = outline.height() / 2;
    EXPECT_EQ(outline.at(0, middle), Pixel::opaque(0xFF0000)) << "the left edge";
    EXPECT_EQ(outline.at(outline.width() - 1, middle), Pixel::opaque(0xFF0000)) << "the right edge";
    EXPECT_EQ(outline.at(outline.width() / 2, 0), Pixel::opaque(0xFF0000)) << "the top edge";
    EXPECT_EQ(outline.at(outline.width() / 2, middle).alpha, 0) << "inside";
    EXPECT_EQ(outline.at(0, 0).alpha, 0) << "the corner is curved";

    settings.borderThickness = 0;
    input->setSettings(settings);
    EXPECT_EQ(input->outline(), outline) << "the last outline is left drawn";
}

TEST_F(NativeTextTest, AFrozenFieldIsHiddenBehindAStillPictureUntilItIsGivenBack) {
    setSingleton(make<DesignSpace>(DesignSpace::fitting({640, 960})));
    const auto input = make<NativeText>(NativeText::Options{.position = {180, 600}, .width = 240, .fontSize = 25});
    input->unfreeze();
    EXPECT_TRUE(input->visible()) << "nothing to give back";
    EXPECT_FALSE(input->frozen());

    input->setText("Ayla");
    input->freeze();
    EXPECT_TRUE(input->frozen());
    EXPECT_FALSE(input->visible());
    input->unfreeze();
    EXPECT_FALSE(input->frozen());
    EXPECT_TRUE(input->visible());
}

}
}
