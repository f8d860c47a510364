#pragma once

namespace veyra::hero {

/// The hero browser, its details and the collection.
void registerScreens();

}
