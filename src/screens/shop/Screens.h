#pragma once

namespace veyra::shop {

/// The tavern, the card draw, the exchange and the market.
void registerScreens();

}
