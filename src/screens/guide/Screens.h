#pragma once

namespace veyra::guide {

/// The card table that leads the first draw. It takes the place of the plain one, so it comes after the shop.
void registerScreens();

}
