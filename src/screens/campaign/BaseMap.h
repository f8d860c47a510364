#pragma once

#include "model/campaign/FightSiteData.h"
#include "support/Queue.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class BaseWeather;

using WeatherChances = std::vector<FightSceneData::WeatherChance>;

/// The pictures of one kind of map.
struct MapLook {
    /// A tenth of the size, and always loaded.
    std::string_view placeholder;
    std::string_view land;
    std::vector<std::string> atlases;
    std::vector<std::string> skeletons;
};

/// The painted page under a scene's markers. It shows a blurred placeholder until commit() has loaded the full map,
/// and then draws a weather for itself.
class BaseMap : public QMSprite {
public:
    static constexpr Size kSize{640, 1600};

    /// One of the ids, by their weights; empty if none has any.
    static std::string drawWeather(const WeatherChances& chances);

    BaseMap(MapLook look, WeatherChances weather) : look_(std::move(look)), weather_(std::move(weather)) {}

    /// Only the first call counts.
    void commit();

protected:
    void init() override;
    /// Adds the pictures of the full map. The land of a plain map is laid over its placeholder.
    virtual void layOut() { addImage(look_.land); }
    /// For a map whose full pictures do not cover the placeholder.
    void removePlaceholder();
    /// The weather goes with the map, and with it its sounds.
    void onRelease() override;

private:
    std::vector<std::string> allAtlases() const;
    void showFullMap();
    /// Draws one of the map's weathers by their weights, over the full map.
    void showWeather();

    MapLook look_;
    WeatherChances weather_;
    Ref<QMImage> placeholder_;
    Ref<Queue> loading_;
    Ref<BaseWeather> weatherLayer_;
};

}
