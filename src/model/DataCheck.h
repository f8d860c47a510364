#pragma once

#include <string_view>

/// The question that a screen asks before it spends something.
namespace veyra::DataCheck {

/// Whether the player holds that much gold, diamonds, stamina, arena coins, training points or groove stones. Of any
/// other item there is never enough.
bool checkItemCount(std::string_view id, double count);

/// Raises the prompt or the offer that fits the item (ModelHooks::shortage).
void tipOnNotEnough(std::string_view id);

/// Both in one: a false answer has already told the player.
bool checkItemEnough(std::string_view id, double count);

}
