#pragma once

#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// One good of the token exchange: the item and its count, its name and its price in tokens.
class CardExchangeView : public ListRow<Value> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override;
    void init() override;

private:
    void commitHandler();
};

/// The token exchange: the goods of the "shop" table that cost tavern tokens, and how many tokens the player has.
class CardExchangePanel : public ActivePanel {
public:
    CardExchangePanel() : ActivePanel({.pngs = {"buyCard"}, .dataEvents = {DataEvent::On_Item_Change}}) {}

    void showNotify() override;

    /// The rows of type 2, in table order.
    static std::vector<Value> catalogue();

protected:
    void init() override;
    void update(std::string_view section) override;

private:
    Ref<ScrollList<CardExchangeView>> list_;
    Ref<QMBitmapText> owned_;
};

}
