#include "screens/campaign/BobbingFinger.h"
#include "tests/ui/UiFixture.h"
#include "ui/Lists.h"

namespace veyra::testing {
namespace {

/// A row of a map list with something to win: a label, and the finger that points at it.
class PointedRow : public ListRow<int> {
public:
    using ListRow::ListRow;

private:
    void init() override {
        pushImage("held");
        pushBobbingFinger(*this, {40, 0});
    }
};

class MapRowsTest : public UiFixture {
protected:
    MapRowsTest() { addPictures({"held", "newBee_finger"}); }
};

TEST_F(MapRowsTest, AFingerHasItsWholeRowDrawnAgainAsItBobs) {
    const auto list = world().addChild(make<Chooser<PointedRow>>(Size{100, 100}, std::vector{1, 2}));
    std::vector<int> redrawn;
    list->addEventListener(ChooserEvent::REFRESH_EVENT, lifetime_,
                           [&redrawn](const ChooserEvent& event) { redrawn.push_back(event.eventType); });

    advance(0.35);
    // Three redraws a row in a third of a second, each of every layer of the row.
    ASSERT_EQ(redrawn.size(), 6U);
    for (const int layer : redrawn) EXPECT_EQ(layer, BaseView::kAllLayers);
}

}
}
