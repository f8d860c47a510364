#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class BoneContainer;

/// The loading indicator. It counts the requests for it, and fades out once all of them are withdrawn.
class WaitPop : public QMSprite {
public:
    static WaitPop& instance();

    /// One more request. The indicator moves above every popup.
    void show();
    /// Withdraws one. A surplus call does no harm.
    void remove();

    int showCount() const { return showCount_; }

protected:
    void init() override;

private:
    TweenOf<BoneContainer> fadeTo(double alpha);

    Ref<BoneContainer> loading_;
    int showCount_ = 0;
};

}
