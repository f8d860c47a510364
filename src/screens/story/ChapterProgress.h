#pragma once

#include "model/campaign/StoryLineModel.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The page of the chapter under way: the items that it needs around its seal, and the upgrades that it will grant.
class ChapterProgress : public QMSprite {
public:
    /// The seal takes taps only when every item is there.
    ChapterProgress(StoryLineModel chapter, Callback<> onCommit)
        : chapter_(std::move(chapter)), onCommit_(std::move(onCommit)) {}

protected:
    void init() override;

private:
    void addNeed(const StoryLineModel::Need& need, std::size_t slot);
    void addRewards();

    StoryLineModel chapter_;
    Callback<> onCommit_;
};

}
