#pragma once

#include <string_view>

namespace veyra {

/// Answers whether the player holds enough of something, and tells the player when not.
class ICheckItemCount {
public:
    virtual ~ICheckItemCount() = default;
    virtual bool checkItemCount(std::string_view id, double count) const = 0;
    virtual void tipOnNotEnough(std::string_view id) const = 0;
};

/// The question that a screen asks before it spends something.
class DataCheck : public ICheckItemCount {
public:
    /// Whether the player holds that much gold, diamonds, stamina, arena coins, training points or groove stones. Of
    /// any other item there is never enough.
    bool checkItemCount(std::string_view id, double count) const override;
    /// Raises the prompt or the offer that fits the item (ModelHooks::shortage).
    void tipOnNotEnough(std::string_view id) const override;
};

}
