/*
 * Shows a small picture scaled up tenfold until the real map is loaded. commit() queues the
 * atlases and skeletons, and the queue's last step lays out the map and puts the weather over it.
 * The weather is drawn only then, so the atlases of all possible weathers are loaded beforehand.
 */
#include "screens/campaign/BaseMap.h"

#include <algorithm>
#include <utility>

#include "platform/Time.h"
#include "screens/common/BaseWeather.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/figure/SkeletonLoader.h"

namespace veyra {
namespace {

constexpr double kPlaceholderScale = 10;

}

// With weights 1 and 3, a random 0.5 gives 2, which falls to 1 and then to -2, so the second id
// wins. Negative weights count as 0, and if the total is 0 nothing falls below 0 and the result is
// empty.
std::string BaseMap::drawWeather(const WeatherChances& chances) {
    double total = 0;
    for (const auto& chance : chances) total += std::max(chance.weight, 0);

    double left = randomUnit() * total;
    for (const auto& chance : chances) {
        left -= std::max(chance.weight, 0);
        if (left < 0) return chance.id;
    }
    return {};
}

void BaseMap::init() {
    placeholder_ = addImage(look_.placeholder, {}, {.scale = kPlaceholderScale});
}

void BaseMap::commit() {
    // The queue is kept after it has run, so a later call stops here too.
    if (loading_) return;
    loading_ = make<Queue>();
    loading_->addQueue(make<PngLoader>(allAtlases()));
    for (const auto& skeleton : look_.skeletons) loading_->addQueue(make<SkeletonLoader>(skeleton));
    loading_->addQueue(this, [this] { showFullMap(); });
    loading_->commit();
}

std::vector<std::string> BaseMap::allAtlases() const {
    std::vector<std::string> all;
    const auto addNew = [&](const std::vector<std::string>& atlases) {
        for (const auto& atlas : atlases) {
            if (std::ranges::count(all, atlas) == 0) all.push_back(atlas);
        }
    };
    for (const auto& chance : weather_) addNew(BaseWeather::atlasesOf(chance.id));
    addNew(look_.atlases);
    return all;
}

void BaseMap::showFullMap() {
    layOut();
    showWeather();
}

void BaseMap::removePlaceholder() {
    if (const auto placeholder = std::exchange(placeholder_, nullptr)) placeholder->release();
}

void BaseMap::showWeather() {
    weatherLayer_ = addChild(BaseWeather::createWeather(drawWeather(weather_)));
}

void BaseMap::onRelease() {
    if (const auto weather = std::exchange(weatherLayer_, nullptr)) weather->release();
    QMSprite::onRelease();
}

}
