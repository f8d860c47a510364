#pragma once

#include "screens/campaign/BaseMap.h"

namespace veyra {

/// A plain map of the campaign, its land laid over its placeholder.
class PveMap_2 : public BaseMap {
public:
    explicit PveMap_2(WeatherChances weather) : BaseMap({"pveMap2_10", "pveMap2", {"pveMap_2"}}, std::move(weather)) {}
};

}
