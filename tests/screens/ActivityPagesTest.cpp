#include "protocol/DataEvent.h"
#include "screens/common/ActSpr.h"
#include "screens/common/ViewDesigner.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/QMGameStage.h"

namespace veyra::testing {
namespace {

constexpr std::string_view kSection = DataEvent::On_Activity_Change;

/// Counts the changes and the ticks that reach it.
class CountingPage : public ActSpr {
public:
    int changes = 0;
    int ticks = 0;

protected:
    void init() override {
        followData(kSection, [this] { ++changes; });
        repeatCall(1, 0, [this] { ++ticks; });
    }
};

class ActivityPagesTest : public UiFixture {};

TEST_F(ActivityPagesTest, AReleasedPageHearsNoChangeAndNoTick) {
    QMSprite host;
    ActPageHost pages(host);
    const auto first = make<CountingPage>();
    pages.show(first);
    world().excuteDataEvent({std::string(kSection)});
    advance(1.5);
    EXPECT_EQ(first->changes, 1);
    EXPECT_EQ(first->ticks, 1);

    // Showing the next page releases the first one and takes it out.
    const auto second = make<CountingPage>();
    pages.show(second);
    EXPECT_EQ(first->parent(), nullptr);
    world().excuteDataEvent({std::string(kSection)});
    advance(1.5);
    EXPECT_EQ(first->changes, 1);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->changes, 1);

    pages.clear();
    world().excuteDataEvent({std::string(kSection)});
    EXPECT_EQ(second->changes, 1);
    EXPECT_EQ(pages.page(), nullptr);
}

TEST_F(ActivityPagesTest, AStripSlidesAnIconToItsWindowsLeftEdgeAndHoldsTouchesMeanwhile) {
    constexpr double kWindow = 555;
    struct Case {
        double stripWidth;
        double iconLeft;
        double x;
    };
    // An icon with enough strip after it goes to the left edge; otherwise the strip's end meets the right edge.
    const Case cases[] = {{1110, 222, -222}, {1110, 666, -555}, {555, 444, 0}, {444, 0, 111}};
    for (const auto& [stripWidth, iconLeft, x] : cases) {
        SCOPED_TRACE(iconLeft);
        const auto strip = world().addSprite({-30, 0});
        strip->addQuad({0, 0, stripWidth, 97}, 0x000000);
        const int touches = QMGame::gameStage().touchableRemark();
        ViewDesigner::setChooserLocation(*strip, iconLeft, kWindow);
        advance(0.25);
        EXPECT_EQ(QMGame::gameStage().touchableRemark(), touches - 1);
        advance(0.3);
        EXPECT_DOUBLE_EQ(strip->x(), x);
        EXPECT_EQ(QMGame::gameStage().touchableRemark(), touches);
        strip->release();
    }
    // A strip that goes in the middle of its slide still gives the touches back.
    const auto strip = world().addSprite();
    strip->addQuad({0, 0, 1110, 97}, 0x000000);
    const int touches = QMGame::gameStage().touchableRemark();
    ViewDesigner::setChooserLocation(*strip, 111, kWindow);
    strip->release();
    advance(0.6);
    EXPECT_EQ(QMGame::gameStage().touchableRemark(), touches);
}

}
}
