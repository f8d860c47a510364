#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The tavern: the way to the card draw, the way to the market, and a table that is not open yet.
class TavernPanel : public ActivePanel {
public:
    TavernPanel() : ActivePanel({.pngs = {"tavern"}}) {}

    void showNotify() override;

protected:
    void init() override;

private:
    void openBuyCard();
    void openStore();
    /// The market's offers have come: they go to the market, which opens.
    void getPropList(const Value& reply);
    /// The dice table is not open: its tip, shown while it is held, says so, and a tap does nothing more.
    void onPound() {}
};

}
