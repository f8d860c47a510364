#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/item/ItemModel.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

/// An item's picture, name, owned count and description, and below them either where it is found or a row of the
/// caller's buttons. Any touch that ends on it closes it, after the action of a button that it ends on.
class ItemInfoPop : public BasePopup {
public:
    /// Keys that callers may give their buttons. A key is looked up as a text id.
    static constexpr std::string_view BUY = "duihuan";
    static constexpr std::string_view EQUIP = "穿 戴";
    static constexpr std::string_view CHECK = "查 看";

    /// A button's caption text id and what it does, in the order in which they stand.
    using Buttons = std::vector<std::pair<std::string, std::function<void()>>>;

    explicit ItemInfoPop(ItemModel item, Buttons funs = {});

    /// Builds the content for the item, with the buttons of `funs` or, without them, where the item is found.
    void init(ItemModel item, Buttons funs);

protected:
    void init() override { init(item_, funs_); }
    void initBtn(const Buttons& funs);

private:
    void addCount();

    ItemModel item_;
    Buttons funs_;
};

}
