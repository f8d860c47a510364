#pragma once

#include "model/campaign/StoryLineModel.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// One item that the chapter needs, at its slot around the seal: grey until the player holds enough, then lit with
/// an arrow toward the seal.
class RHChooserView : public QMSprite {
public:
    /// The offset is the slot's, from the seal.
    RHChooserView(StoryLineModel::Need need, Point offset) : need_(std::move(need)), offset_(offset) {}

protected:
    void init() override;

private:
    StoryLineModel::Need need_;
    Point offset_;
};

/// The page of the chapter under way: the items that it needs around its seal, and the upgrades that it will grant.
class IconHexagonChooser : public QMSprite {
public:
    /// The seal takes taps only when every item is there.
    IconHexagonChooser(StoryLineModel chapter, Callback<> onCommit)
        : chapter_(std::move(chapter)), onCommit_(std::move(onCommit)) {}

    /// The seal lit, which takes taps, or dimmed, which takes none.
    void onBtnCommit();
    void offBtnCommit();

protected:
    void init() override;

private:
    void addNeed(const StoryLineModel::Need& need, std::size_t slot);
    void addRewards();

    StoryLineModel chapter_;
    Callback<> onCommit_;
    Ref<QMImage> seal_;
    Ref<QMQuad> commitArea_;
};

}
