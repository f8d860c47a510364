/*
 * Runs a client inside a test and gives the tests hands and eyes for it. A restart drops all
 * singletons, points the package and storage at temporary folders, starts the stage, and then
 * supplies fonts and an empty world. Tests send touches in design units through the input signal,
 * let time pass frame by frame, and read the result back from the visible display tree.
 */
#include "tests/ui/UiFixture.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "platform/Directory.h"
#include "platform/FrameLoop.h"
#include "platform/Time.h"
#include "support/Log.h"
#include "tests/support/ScreenWalk.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMAssetManager.h"

namespace veyra::testing {
namespace {

/// Every printable ASCII character is the same block, and "龙" lies on a second page; the font has no other.
std::string fontXml() {
    // The space only advances and has no picture. With an advance of 10 at size 20, five
    // characters at size 40 come to 100 units.
    std::string xml = R"(<font size="20" lineHeight="20"><glyph code="32" advance="10"/>)";
    for (int code = '!'; code <= '~'; ++code)
        xml += fmt::format(R"(<glyph code="{}" x="0" y="0" width="10" height="20" advance="10"/>)", code);
    return xml + R"(<glyph code="40857" page="1" x="0" y="0" width="10" height="20" advance="10"/></font>)";
}

Bitmap whiteBitmap(Size size) {
    // Fractions are cut off here, while an atlas descriptor prints the size as given, so sizes
    // should be whole numbers.
    return {static_cast<int>(size.width), static_cast<int>(size.height), Pixel::opaque(0xFFFFFF)};
}

}

UiFixture::~UiFixture() {
    // Members are destroyed after this body, so the singletons go while the folders and the
    // lifetime still exist.
    resetSingletons();
}

void UiFixture::restart(Size device) {
    resetSingletons();
    // Tests stay silent on a machine with speakers.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setPackageDirectory(package_.path());
    setStorageDirectory(storage_.path());
    missing_.clear();
    Log::instance().written.connect(lifetime_, [this](Log::Level level, const std::string& line) {
        // The fixture's font has only ASCII, so the glyphs that it lacks are no news.
        if (level == Log::Level::Missing && !line.starts_with("missing glyph")) missing_.push_back(line);
    });

    QMGame::start<QMGameStage>(device);
    loadFonts();
    addPictures({"assetLoading"});
    root().setWorld(make<ActiveWorld>("EmptyWorld"));
}

void UiFixture::loadFonts() const {
    package_.write("assets/fonts/font.xml", fontXml());
    package_.write("assets/fonts/strokeFont.xml", fontXml());
    addPictures({"font_0", "strokeFont_0"});
    // Comes last, when the descriptors are written and the first page of each font is registered.
    QMGame::assetManager().loadFont();
}

void UiFixture::addPictures(const std::vector<std::string>& names, Size size) {
    for (const auto& name : names) {
        // The scale is read at the time of the call, so a test that restarts on another device
        // adds its pictures afterwards.
        QMGame::assetManager().addTexture(name, TextureRegion::fromBitmap(whiteBitmap(size), QMGame::antScale()));
    }
}

void UiFixture::packageAtlas(const std::string& name, const std::vector<std::string>& regions, Size size) const {
    package_.write("assets/atf/pngs/" + name + ".png", pngOf(size));
    std::string entries;
    for (const auto& region : regions) {
        entries +=
            fmt::format(R"(<region name="{}" x="0" y="0" width="{}" height="{}"/>)", region, size.width, size.height);
    }
    if (!regions.empty()) package_.write("assets/xml/pngs/" + name + ".xml", "<atlas>" + entries + "</atlas>");
}

std::string UiFixture::pngOf(Size size) {
    return encodePng(whiteBitmap(size));
}

void UiFixture::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Waits before each frame, so that what a frame sees does not depend on how fast a picture
        // decodes.
        PngLoader::waitForDecoding();
        FrameLoop::instance().step();
    }
}

void UiFixture::advance(double seconds) {
    // Rounds to the nearest frame, as a cast alone would lose one when the quotient falls just
    // below a whole number.
    step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void UiFixture::touch(TouchPhase phase, Point point) {
    Input::instance().touched.emit({phase, DesignSpace::current().toStage(point)});
}

void UiFixture::tapAt(Point point) {
    press(point);
    lift(point);
}

void UiFixture::tap(std::string_view name) {
    const auto* object = find(name);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(object) << "nothing on the screen is named " << name;
    tapAt(areaOf(*object).center());
}

DisplayObject* UiFixture::find(std::string_view name) {
    DisplayObject* topmost = nullptr;
    forEachVisible(root(), [&](DisplayObject& object) {
        // The walk runs from back to front, so the last match overwrites the earlier ones.
        if (object.name() == name) topmost = &object;
    });
    return topmost;
}

std::vector<std::string> UiFixture::texts() {
    std::vector<std::string> found;
    forEachVisible(root(), [&](DisplayObject& object) {
        if (const auto* block = dynamic_cast<QMQuadText*>(&object)) found.push_back(block->text());
        if (const auto* glyphs = dynamic_cast<QMBitmapText*>(&object)) found.push_back(glyphs->text());
    });
    return found;
}

Rect UiFixture::areaOf(const DisplayObject& object) {
    const Rect bounds = object.globalBounds();
    // The stage offset is taken off before the conversion, while both values are still in the same
    // unit.
    return toUnits(Rect{bounds.x - QMGame::offsetX(), bounds.y - QMGame::offsetY(), bounds.width, bounds.height});
}

}
