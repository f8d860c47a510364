#pragma once

#include "support/Callback.h"

namespace veyra {

/// Connects every call that goes from a lower layer to a higher one, for as long as the owner lives.
void connectLayers(const Owner& owner);

}
