#pragma once

#include <gmock/gmock.h>

#include "platform/Bitmap.h"
#include "tests/support/Paths.h"
#include "ui/screen/ActivePanel.h"

namespace veyra::testing {

/// A running client without a window or a server: an empty package, two fonts, and a root stage that takes touches.
/// Points are in design units and go through real hit testing. Every character of the fonts is half as wide as the
/// font size, and a line is as high. "龙" lies on a second page of each font, which the package lacks.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { restart(); }
    ~UiFixture() override;

    /// Starts afresh on a device of that size, with an empty world on show. The package stays.
    void restart(Size device = kDesignSize);

    static QMGameStage& root() { return QMGame::gameStage(); }
    static ActiveWorld& world() { return *root().curWorld(); }

    /// Makes white pictures available at once.
    static void addPictures(const std::vector<std::string>& names, Size size = {100, 40});
    /// Writes an atlas into the package, for a loader to find. With no regions it gets no descriptor.
    void packageAtlas(const std::string& name, const std::vector<std::string>& regions, Size size = {100, 40}) const;
    static std::string pngOf(Size size);

    static void step(int frames = 1);
    static void advance(double seconds);

    static void press(Point point) { touch(TouchPhase::Began, point); }
    static void moveTo(Point point) { touch(TouchPhase::Moved, point); }
    static void lift(Point point) { touch(TouchPhase::Ended, point); }
    static void tapAt(Point point);
    /// Taps the middle of the topmost visible object of that name.
    static void tap(std::string_view name);

    /// The topmost visible object of that name, or null.
    static DisplayObject* find(std::string_view name);
    /// Every visible text, from back to front.
    static std::vector<std::string> texts();
    /// Where the object lies in the design area.
    static Rect areaOf(const DisplayObject& object);

    TemporaryFolder package_;
    TemporaryFolder storage_;
    Lifetime lifetime_;
    /// What was logged as missing.
    std::vector<std::string> missing_;

private:
    static void touch(TouchPhase phase, Point point);
    void loadFonts() const;
};

}
