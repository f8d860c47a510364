#pragma once

#include "support/Callback.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

class QMParticle;

/// Reveals what a card draw brought: an opening, the cards of the first batch, on a tap those of the second, and at the
/// close a floating line for each award. There is one for the whole run, reused by every draw.
class CardPopUp : public BasePopup {
public:
    CardPopUp();

    static CardPopUp& instanse();

    /// Starts revealing a draw's result: [first ids, second ids or null, {item id: count} or null].
    void showCard(Value result, Callback<> onClose);
    /// Leaves the popup layer and calls the close callback, once, however the reveal is taken down.
    void hide() override;

    /// False from showCard() until the closing tap.
    bool hasClear = true;
    Value dataArr;
    /// Touches are ignored while an opening plays or cards fly in.
    bool isPlay = false;

    /// The slot of a card, by its index in a batch of that size. A card past the sixth has none.
    static Point cardSlot(int index, int batchSize);
    /// The opening of a batch; when it ends, the callback is given the argument. Only the first batch's opening
    /// shows the card clip.
    void playEffect(std::function<void(const Value&)> callback, Value argument, bool firstBatch);

protected:
    void init() override;

private:
    void showList(const Value& batch);
    /// Flies a card from the middle to its slot in the batch being laid out, growing from nothing.
    void setCardLocation(const Ref<QMSprite>& card, int index);
    void clearCards();
    void onTapped();
    void showAward();
    /// The fragment ids that the award map names; a hero whose fragment is among them is no new hero.
    bool isAwarded(const std::string& itemId) const;

    Callback<> onClose_;
    std::vector<Ref<QMSprite>> cards_;
    /// How many cards the batch being laid out holds.
    int batchSize_ = 0;
    Ref<QMParticle> particle_;
};

}
