#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// Packs of super draw cards: four tiles of 1, 5, 20 and 60 cards, the price of the chosen one and the buy button. The
/// draw screen holds it as its own child over a dimmer of its own, and closes it.
class PopUp_BuyCard : public BasePopup {
public:
    /// Announced on the parent after a purchase, which then closes the popup.
    static constexpr EventType<> REMOVE{"remove"};

    struct Tile {
        std::string_view picture;
        int cards = 0;
        std::string_view sound;
        /// How many rows of five cards fly in.
        int rows = 1;
    };
    static constexpr Tile kTiles[] = {{"quad_card1", 1, "se_maikabao_1", 1},
                                      {"quad_card2", 5, "se_maikabao_5", 1},
                                      {"quad_card3", 20, "se_maikabao_20", 2},
                                      {"quad_card4", 60, "se_maikabao_20", 3}};

    /// The rows of the "shop" table whose type is 4, in table order.
    static std::vector<Value> cardList();

    /// Where the k-th card of a row of five comes to rest, and when it sets off, not counting its own random delay.
    /// Every row after the first is tilted the same way, and they all set off together a moment after the first.
    struct Flight {
        Point to;
        double rotation = 0;
        double delay = 0;
    };
    static Flight cardFlight(int row, int k);

    /// Grows the content into view.
    void showIt();

    /// The content, scaled about the middle of the screen.
    Ref<QMSprite> cardSprite;

protected:
    void init() override;

private:
    void choose(int tile);
    void buy();
    void buySucceed();
    void flyCards(const Tile& tile);

    std::vector<Value> rows_;
    std::vector<Ref<QMImage>> tiles_;
    Ref<QMSprite> flown_;
    Ref<QMQuadText> zhuanshiNum;
    Ref<QMButton> buyButton_;
    /// The catalogue row of the chosen tile, 0 until one is chosen; the price then still reads "0".
    int chosen_ = 0;
    int cardNum = 0;
};

}
