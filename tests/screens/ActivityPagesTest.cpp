#include "protocol/DataEvent.h"
#include "screens/common/ActSpr.h"
#include "tests/ui/UiFixture.h"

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

}
}
