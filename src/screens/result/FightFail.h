#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The defeat banner under its rain cloud. It plays when it enters the stage, and calls back a while after its end.
class FightFail : public QMSprite {
public:
    explicit FightFail(Callback<> onComplete = {}) : onComplete_(std::move(onComplete)) {}

protected:
    void init() override;

private:
    void play(std::string skeleton, Point position);

    Callback<> onComplete_;
    int playing_ = 0;
};

}
