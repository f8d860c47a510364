#pragma once

#include "ui/list/ScrollList.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

class HeroCheckView;

/// The reward popup that replies marked as bringing rewards prepare: a board with a close button, a line and the
/// player's heroes, one row each. What the reply carries is not read, and no screen shows it.
class RewardPop : public BasePopup {
public:
    static RewardPop& instance();

    /// Builds the popup's content afresh, without showing it.
    void updata(const Value& data);

    /// Empty until the first updata().
    const Ref<ScrollList<HeroCheckView>>& heroList() const { return heroList_; }

    void remove() override { hide(); }

private:
    Ref<QMSprite> content_;
    Ref<ScrollList<HeroCheckView>> heroList_;
};

}
