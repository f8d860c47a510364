#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class BoneContainer;

/// The defeat banner under its rain cloud. It plays when it enters the stage, and calls back a while after its end.
class FightFail : public QMSprite {
public:
    explicit FightFail(Callback<> onComplete = {}) : onComplete_(std::move(onComplete)) {}

protected:
    void init() override;

private:
    Ref<BoneContainer> play(std::string skeleton, Point position, bool& done);
    /// One of the two has played; after the second the callback waits a while, then runs once.
    void oneDone(bool& done);
    void stopPlaying();

    /// The banner and its cloud, while they are on the stage.
    Ref<BoneContainer> fail_;
    Ref<BoneContainer> cloud_;
    /// Whether the banner and the cloud have played, each.
    bool failDone_ = false;
    bool cloudDone_ = false;
    Callback<> onComplete_;
    /// The wait before the callback, while it runs.
    JobHandle pending_;
};

}
