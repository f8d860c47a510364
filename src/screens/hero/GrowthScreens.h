#pragma once

namespace veyra::hero {

/// The screens on which a hero grows, opened from the hero browser.
void registerGrowthScreens();

}
