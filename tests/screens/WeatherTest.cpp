/*
 * Runs weather layers on simulated time and counts the sounds that start, then checks the ripples
 * of the rain, the draw by weight and a map released during its loading. The sound counter is fed
 * by the audio's own signal, so it counts every start, whichever layer caused it.
 */
#include <algorithm>

#include "config/GameData.h"
#include "platform/Audio.h"
#include "screens/campaign/BaseMap.h"
#include "screens/common/BaseWeather.h"
#include "support/Json.h"
#include "tests/support/SilentMp3.h"
#include "tests/ui/UiFixture.h"

namespace veyra::testing {
namespace {

// The repeat time of 270001 is text, yet the first case below expects it to work as the number 2.
constexpr std::string_view kWeathers = R"([
{"id": 270001, "type": "0", "se": "wind", "seRepeatTime": "2"},
{"id": 270002, "type": "0", "seRandom": "wind", "seRandomStart": 3, "seRandomTime": 1},
{"id": 270003, "type": "0", "se": "wind"},
{"id": 270004, "type": "0", "seRandom": "wind", "seRandomStart": 0, "seRandomTime": 0},
{"id": 270005, "type": "2", "se": "wind", "seRepeatTime": 2},
{"id": 270006, "type": "1"}
])";

class WeatherTest : public UiFixture {
protected:
    WeatherTest() {
        GameData::loadTable("fightSceneWeather", *parseJson(kWeathers));
        package_.write("assets/mp3/wind.mp3", silentMp3());
        Audio::instance().started.connect(lifetime_, [this] { ++sounds_; });
    }

    int sounds_ = 0;
};

TEST_F(WeatherTest, SoundsKeepTheirTimesAndEndWithTheLayer) {
    const std::pair<const char*, int> soundsIn8Seconds[] = {{"270001", 5}, {"270002", 2}, {"270003", 1}, {"270004", 1},
                                                            {"270005", 0}, {"279999", 0}, {"", 0}};
    for (const auto& [id, expected] : soundsIn8Seconds) {
        sounds_ = 0;
        const auto weather = world().addChild(BaseWeather::createWeather(id));
        // The half second past 8 lets the sound due at 8 count: a repeat of 2 gives 0, 2, 4, 6 and
        // 8, so 5 sounds.
        advance(8.5);
        weather->release();
        // A sound that started after the release would push the count over the expected one.
        advance(8.5);
        EXPECT_EQ(sounds_, expected) << id;
    }
    // The unknown id, the unknown type and no id at all run the clear sky's row.
    for (const auto* id : {"279999", "270005", ""}) {
        const auto weather = BaseWeather::createWeather(id);
        EXPECT_EQ(weather->row()["id"].toText(), "270001") << id;
        // The table's row 270001 has no name, so a name here shows that the row comes from
        // elsewhere.
        EXPECT_EQ(weather->row()["name"].toText(), "晴天") << id;
    }
}

TEST_F(WeatherTest, RipplesDoNotPileUp) {
    addPictures({"shuibo_00", "shuibo_01", "shuibo_02"});
    const auto rain = world().addChild(BaseWeather::createWeather("270006"));
    advance(10);
    EXPECT_THAT(rain->numChildren(), ::testing::AllOf(::testing::Ge(16), ::testing::Le(40)));
    EXPECT_TRUE(
        std::ranges::all_of(rain->children(), [](const auto& ripple) { return refAs<Shuibo>(ripple) != nullptr; }));
}

TEST_F(WeatherTest, MapDrawsByWeight) {
    StringMap<int> drawn;
    for (int draw = 0; draw < 4000; ++draw) ++drawn[BaseMap::drawWeather({{"never", -2}, {"often", 3}, {"seldom", 1}})];
    // The size is read before the map is indexed below, since indexing adds a missing key.
    EXPECT_EQ(drawn.size(), 2u);
    // Weights 3 and 1 give 3000 of 4000 draws with a standard deviation of about 27, so chance
    // alone hardly ever breaks the margin of 200.
    EXPECT_NEAR(drawn["often"], 3000, 200);
    EXPECT_EQ(BaseMap::drawWeather({{"never", 0}}), "");
}

TEST_F(WeatherTest, MapThatIsReleasedWhileItLoadsStartsNone) {
    addPictures({"small"});
    // The released map goes first because sounds_ isn't reset between the rounds. Each round has
    // an atlas of its own, so the second map has to load as well.
    for (const bool released : {true, false}) {
        const std::string atlas = released ? "first" : "second";
        packageAtlas(atlas, {"land"});
        const auto map =
            world().addChild(make<BaseMap>(MapLook{"small", "land", {atlas}}, WeatherChances{{"270003", 1}}));
        map->commit();
        if (released) map->release();
        advance(1);
        EXPECT_EQ(sounds_, released ? 0 : 1);
    }
}

}
}
