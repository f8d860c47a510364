/*
 * Picks a weather by the type of its row and runs it as a layer of particles, a steady sound and
 * random sounds. createWeather() hands the row to the layer, and init() starts what the row's
 * fields name. The random sound keeps itself going: each time it plays, it sets the timer for the
 * next. Rain adds ripples on top of this. On release the timers are cancelled before the sounds
 * are stopped, so that nothing starts again behind them.
 */
#include "screens/common/BaseWeather.h"

#include <utility>

#include "config/GameData.h"
#include "model/ValueReaders.h"
#include "platform/Audio.h"
#include "platform/Time.h"
#include "ui/Controls.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

constexpr std::string_view kPlainType = "0";
constexpr std::string_view kRainType = "1";
constexpr Point kEmitters[] = {{320, 200}, {320, 800}};

/// A time that is missing, negative or no number counts as 0.
double secondsOf(const Value& field) {
    // NaN fails this comparison too, so it takes the same way as a negative number.
    const double seconds = field.toNumber();
    return seconds > 0 ? seconds : 0;
}

/// Adds a steady shower of ripples.
class PveMapWeather_Rain : public BaseWeather {
public:
    using BaseWeather::BaseWeather;

private:
    static constexpr const char* kRipple = "shuibo_";
    static constexpr Size kArea{640, 1600};
    static constexpr double kShowerInterval = 0.1;
    static constexpr int kRipplesAShower = 8;
    static constexpr int kRippleFps = 10;

    void init() override {
        BaseWeather::init();
        ripple_ = QMutils::getTextures(kRipple);
        // Eight ripples every 0.1 seconds make about 80 a second.
        shower_ = repeatCall(kShowerInterval, 0, [this] {
            for (int count = 0; count < kRipplesAShower; ++count) addRipple();
        });
    }

    /// The shower stops, and the ripples still on the water go.
    void onRelease() override {
        shower_.cancel();
        // The member is emptied first, so the loop walks a list that no release can change under
        // it.
        for (const auto& ripple : std::exchange(ripples_, {})) {
            if (const auto shown = ripple.lock()) shown->release();
        }
        BaseWeather::onRelease();
    }

    void addRipple() {
        // Ripples that have ended leave expired entries behind. Without this the list would grow
        // for as long as it rains.
        std::erase_if(ripples_, [](const auto& ripple) { return ripple.expired(); });
        const auto ripple = addChild(make<Shuibo>(ripple_, kRippleFps));
        ripples_.push_back(ripple);
        ripple->setName(kRipple);
        // A draw of 0.5 gives an alpha of 0.75 here and, below, a scale of 0.55.
        ripple->setAlpha(0.5 + 0.5 * randomUnit());
        ripple->setPosition({kArea.width * randomUnit(), kArea.height * randomUnit()});
        ripple->setScale(0.4 + 0.3 * randomUnit());
    }

    QMMovieClip::Frames ripple_;
    JobHandle shower_;
    /// The ripples made, each of which goes by itself at the end of its clip.
    std::vector<WeakRef<Shuibo>> ripples_;
};

}

void Shuibo::init() {
    QMMovieClip::init();
    playOnce();
}

std::vector<std::string> BaseWeather::atlasesOf(std::string_view weatherId) {
    return readTexts(GameData::getItemConfig(weatherId)["source"]);
}

Ref<BaseWeather> BaseWeather::createWeather(std::string_view weatherId) {
    const auto& row = GameData::getItemConfig(weatherId);
    const auto type = row["type"].toText();
    if (type == kRainType) return make<PveMapWeather_Rain>(row);
    if (type == kPlainType) return make<BaseWeather>(row);
    // The clear sky: no pictures to load, no particles and no sounds.
    return make<BaseWeather>(Value{{"id", "270001"}, {"name", "晴天"}, {"source", Value::array()}, {"type", 0}});
}

void BaseWeather::init() {
    setTouchable(false);
    if (row_["particle"].truthy()) startParticles(row_["particle"].toText());
    if (row_["se"].truthy()) startSteadySound(row_["se"].toText());
    if (row_["seRandom"].truthy()) {
        // The first random sound waits exactly "seRandomStart"; the later waits add a random part
        // to it.
        randomTimer_ = delayCall(secondsOf(row_["seRandomStart"]), [this] { playRandomSound(); });
    }
}

void BaseWeather::startParticles(const std::string& name) {
    for (const Point place : kEmitters) {
        const auto emitter = addChild(make<QMParticle>(name));
        emitter->setEmitterX(place.x);
        emitter->setEmitterY(place.y);
        emitters_.push_back(emitter);
    }
}

void BaseWeather::startSteadySound(const std::string& name) {
    play(name);
    const double interval = secondsOf(row_["seRepeatTime"]);
    // Without a positive interval the sound is played just once. The name is captured by value, as
    // the timer outlives the reference passed in.
    if (interval > 0) repeatTimer_ = repeatCall(interval, 0, [this, name] { play(name); });
}

void BaseWeather::playRandomSound() {
    play(row_["seRandom"].toText());
    const double least = secondsOf(row_["seRandomStart"]);
    const double spread = secondsOf(row_["seRandomTime"]);
    // With a start of 5 and a spread of 10, a draw of 0.5 waits 5 + 5 = 10 seconds. If both are 0,
    // the chain ends here instead of playing without a pause.
    if (least + spread > 0) randomTimer_ = delayCall(least + spread * randomUnit(), [this] { playRandomSound(); });
}

void BaseWeather::play(const std::string& sound) {
    const auto channel = QMGame::gameSound().playSE(sound);
    // Channels that the mixer has let go are dropped at every play, which keeps a repeating sound
    // from filling the list.
    std::erase_if(channels_, [](const auto& kept) { return kept.expired(); });
    if (channel) channels_.push_back(channel);
}

void BaseWeather::onRelease() {
    for (const auto& emitter : std::exchange(emitters_, {})) emitter->release();
    repeatTimer_.cancel();
    randomTimer_.cancel();
    for (const auto& kept : std::exchange(channels_, {})) {
        if (const auto channel = kept.lock()) channel->stop();
    }
    QMSprite::onRelease();
}

}
