/*
 * Declares the registration of the story's panels, needed before either opens.
 */
#pragma once

namespace veyra::story {

void registerScreens();

}
