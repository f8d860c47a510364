/*
 * Taps, drags and measures the summoner carousel, and checks a summoner that has no table row. The
 * fixture builds a carousel of three choices and one read-only defender, and notes each chooser
 * event as a word with its index. The tests compare that list in order, so an extra, missing or
 * early event fails them.
 */
#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/role/SummonerModel.h"
#include "screens/common/Icons.h"
#include "screens/summoner/RoleSellectSprite.h"
#include "support/Json.h"
#include "support/Log.h"
#include "tests/ui/UiFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

class CarouselTest : public UiFixture {
protected:
    static constexpr double kPitch = 127;

    /// Three summoners to choose from, the second in the middle, and a defender after them.
    CarouselTest() {
        addPictures({"roleIcon_bottom", "roleIcon_", "roleIcon_top_0", "tf_hasDefense"}, {90, 90});
        defender_->minShowType = "defense";
        const RoleSellectSprite::Summoners own{make<SummonerModel>("a"), make<SummonerModel>("b"),
                                               make<SummonerModel>("c")};
        carousel_ = world().addChild(make<RoleSellectSprite>(own, 1, RoleSellectSprite::Summoners{defender_}));
        listen(ChooserEvent::MoveStart_Event, "start");
        listen(ChooserEvent::MoveEnd_EVENT, "end");
        listen(ChooserEvent::Clicked_Event, "click");
        listen(ChooserEvent::CHOOSER_EVENT, "choose");
    }

    // Each event is noted as its word and index, such as "start 1", in the order of arrival.
    void listen(EventType<ChooserEvent> type, std::string word) {
        carousel_->addEventListener(type, lifetime_, [this, word = std::move(word)](const ChooserEvent& event) {
            heard_.push_back(fmt::format("{} {}", word, event.index));
        });
    }

    // Counts places from the middle: place 1 lies 127 units to the right of it.
    static Point slot(int fromMiddle) { return {kDesignCenter.x + fromMiddle * kPitch, 56}; }

    std::vector<std::string> afterTapOn(int fromMiddle) {
        tapAt(slot(fromMiddle));
        advance(RoleSellectSprite::move_time + 0.1);
        // Hands over the events and empties the list, so the next tap starts afresh.
        return std::exchange(heard_, {});
    }

    Ref<SummonerModel> defender_ = make<SummonerModel>("d");
    Ref<RoleSellectSprite> carousel_;
    std::vector<std::string> heard_;
};

TEST_F(CarouselTest, ATapCentresItsSummonerUnlessThatIsReadOnly) {
    EXPECT_THAT(afterTapOn(0), ElementsAre("choose 1", "click 1", "start 1", "end 1", "choose 1"));
    // With summoner 1 in the middle, two places on is index 3, the defender. The carousel settles
    // back on 1 and sends no click.
    EXPECT_THAT(afterTapOn(2), ElementsAre("start 1", "end 1", "choose 1"));
    EXPECT_THAT(afterTapOn(-1), ElementsAre("start 0", "choose 0", "click 0", "end 0", "choose 0"));
    EXPECT_EQ(defender_->minShowType, "");
}

TEST_F(CarouselTest, ADragIntoTheReadOnlyTailRestsOnTheLastChoiceWithoutAClick) {
    press(slot(1));
    // Moves three places to the left, which would carry the middle from index 1 to 4. The last
    // summoner that may be chosen is 2, so it rests there.
    for (int place = 0; place >= -2; --place) {
        moveTo(slot(place));
        step(5);
    }
    lift(slot(-2));
    advance(1);
    EXPECT_THAT(heard_, ElementsAre("start 2", "end 2", "choose 2"));
}

TEST_F(CarouselTest, CardsShrinkRiseAndSlantAwayFromTheMiddle) {
    addPictures({"122001 (2)", "heroBigIconBox_0"}, {100, 100});
    GameData::loadTable("hero", *parseJson(R"([{"id": 40001}])"));
    DataLibrary::instance().init(*parseJson(R"({"Src_Core_Model_Hero": {"heros": {"40001": {"1": {}}}}})"));
    RoleSellectSprite::Summoners summoners;
    for (const auto* id : {"left", "middle", "right", "far"}) {
        // The cards share one hero and so one picture, and are told apart by the summoner's id.
        summoners.emplace_back(make<SummonerModel>(id))->sumHeroId = "40001";
    }
    world().addChild(
        make<RoleSellectSprite>(summoners, 1, RoleSellectSprite::Summoners{}, RoleSellectSprite::ViewType::Cards));

    const struct {
        std::string_view name;
        Point centre;
        double scale, slope, alpha;
    } cards[] = {
        {"left", {203.75, 184.29}, 0.875, 0.125, 0.76},
        {"middle", {320, 200}, 1, 0, 0.99},
        {"right", {436.25, 184.29}, 0.875, -0.125, 0.76},
        {"far", {545, 137.17}, 0.75, -0.25, 0.56},
    };
    for (const auto& [name, centre, scale, slope, alpha] : cards) {
        SCOPED_TRACE(name);
        const auto* card = find(name);
        ASSERT_TRUE(card);
        EXPECT_NEAR(card->alpha(), alpha, 0.01);
        // The origin and one point along each axis are enough to fix scale and slant. On the left
        // card, (50, 0) lands at x = 203.75 + 43.75 and y = 184.29 + 6.25.
        for (const Point point : {Point{}, Point{50, 0}, Point{0, 50}}) {
            const auto drawn = card->localToGlobal(point);
            EXPECT_NEAR(drawn.x, centre.x + scale * point.x, 0.01);
            EXPECT_NEAR(drawn.y, centre.y + scale * point.y + slope * point.x, 0.01);
        }
    }
}

TEST_F(CarouselTest, ASummonerWithoutARowIsNoFaultAndItsIconIsNearlyOpaqueThroughout) {
    std::vector<std::string> lines;
    Log::instance().written.connect(lifetime_, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    const SummonerModel summoner("259999");
    EXPECT_EQ(std::tuple(summoner.name, summoner.lv, summoner.callcost.size()), std::tuple("", "1", 0u));
    // The message is evaluated on failure alone, so `front` is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();

    const auto icon = summonerIcon(summoner);
    ASSERT_EQ(icon->numQuads(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(icon->quadAt(i).alpha, kNearlyOpaque) << i;
    EXPECT_DOUBLE_EQ(icon->alpha(), kNearlyOpaque);
}

}
}
