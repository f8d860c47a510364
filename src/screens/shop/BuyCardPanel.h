#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class PopUp_BuyCard;

/// The table on which heroes are drawn: a card dragged from the bottom onto the table pays one draw of its kind, and
/// the reveal shows what came. Packs of the super card are sold here too, and the token exchange is one step away.
class BuyCardPanel : public ActivePanel {
public:
    BuyCardPanel() : ActivePanel({.pngs = {"buyCard", "buyCardBgEffect", "roleChoose"}}) {}

    /// Builds the table, the two draw cards with their counts, and the buttons.
    void init() override;

    void showNotify() override;
    void hideNotify() override;
    void onRelease() override;

    /// Closes the card-pack popup.
    void removePopUp();
    /// Shows the count of super cards again.
    void upDataCardCount();
    /// The diamonds shown follow the player's currencies while the panel is on the stage.
    void registeWorldData() override;
    void unregisteWorldData() override;

    /// The drawing counts of the two kinds of draw; 0 normal, 1 super.
    static constexpr int kNormalDraw = 0;
    static constexpr int kSuperDraw = 1;
    /// [item id, cost per draw] of a kind of draw.
    static const Value& drawOption(int type);
    /// The draws left before the bonus, as the server counts them. It may be negative.
    static int remainingDraws();

protected:
    /// Checks the draw item of `moveType` and asks for the draw.
    virtual void openCardRequest();
    /// The draw's reply: true alone, a result to reveal, or nothing.
    virtual void openCard(const Value& reply);

    Ref<QMImage> normalCard;
    Ref<QMImage> superCard;
    /// Where a card is dropped. It is invisible and takes no touch, but counts in the drop test.
    Ref<QMQuad> hitTestArea;
    Ref<QMButton> btn_back;
    Ref<QMGameButton> btn_recharge;
    Ref<QMButton> clickBuy;
    int moveType = kNormalDraw;

private:
    void setCardCount();
    void onRolePropChange();
    void listenToDrag(const Ref<QMImage>& card, int type);
    void dragTo(Point inPanel);
    void drop(Point inPanel, int type);
    void openPacks();
    void goBack();
    void showCardCallback();

    Ref<QMQuadText> normalCount_;
    Ref<QMImage> normalBadge_;
    Ref<QMQuadText> superCount_;
    Ref<QMImage> superBadge_;
    Ref<QMQuadText> tf_RMB;
    Ref<QMQuadText> tf_times;
    Ref<QMSprite> dragged_;
    Ref<QMQuad> dimmer_;
    Ref<PopUp_BuyCard> packs_;
};

}
