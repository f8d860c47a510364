#pragma once

#include "screens/shop/BuyCardPanel.h"

namespace veyra {

class QMMovieClip;

/// The card table, which during the guide's card lesson shows a finger over the table, lets only the normal card be
/// dragged and draws through the guide's own report, so that the first draw needs no draw item.
class NewbeeCardPanel : public BuyCardPanel {
public:
    void showNotify() override;

    /// Whether the card lesson of the guide runs.
    static bool inGuide();

protected:
    void openCardRequest() override;
    void openCard(const Value& reply) override;

private:
    void setGuide();

    Ref<QMSprite> mcCon;
    Ref<QMMovieClip> guideMC;
};

}
