#pragma once

#include <string>
#include <string_view>

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A stat's picture with its change beside it, on one line, for the gains that rise over a hero: green for a gain,
/// red for a loss. The line's left edge is at 0; the caller centres it.
Ref<QMSprite> gainLine(std::string_view picture, const std::string& amount, bool loss = false,
                       std::string_view fallback = {});

/// A material's bonus as it floats up: a fraction below 1 as its percentage, a larger one as the number itself, each
/// after "+" and with as many decimals as it has.
std::string bonusAmount(double value);

}
