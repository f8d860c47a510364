#pragma once

#include "screens/campaign/BaseMap.h"

namespace veyra {

/// A plain map of the campaign, its land laid over its placeholder.
class PveMap_3 : public BaseMap {
public:
    explicit PveMap_3(WeatherChances weather) : BaseMap({"pveMap3_10", "pveMap3", {"pveMap_3"}}, std::move(weather)) {}
};

}
