#pragma once

#include "display/Armature.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A skeletal figure in design units. It loads its skeleton by itself, and announces kComplete at the end of every
/// animation that has an end. If the skeleton or the animation is missing it shows nothing, but still completes.
class BoneContainer : public QMSprite {
public:
    /// A signed skeleton goes with SkeletonManager::removeAllSkeletons(). The scale is the figure's own, on top of the
    /// device's.
    explicit BoneContainer(std::string boneName, bool needSign = false, double boneScale = 1)
        : boneName_(std::move(boneName)), boneScale_(boneScale), needSign_(needSign) {}

    const std::string& boneName() const { return boneName_; }
    double boneScale() const { return boneScale_; }
    /// Whether its loader notes the skeleton as one of the signed.
    bool needSign() const { return needSign_; }
    /// The figure itself, in device pixels; null while it loads and once it is released.
    const Ref<Armature>& bone() const { return bone_; }
    /// Until it is released: a released figure builds nothing when its skeleton comes.
    bool inActive() const { return inActive_; }

    /// `gotoAndPlay("play", kPlayOnce)`. Of the plays and stops asked for while it loads, the last one is kept.
    void gotoAndPlay(std::string_view animation, const Playback& playback = {});
    /// Takes the figure off the skeletal clock, which freezes it in its pose, and puts it back.
    void stop();
    void start();

    /// The skeleton stays in the cache.
    void onRelease() override;

protected:
    void init() override;

    /// The layer that holds the figure, and whatever belongs behind it.
    QMSprite& boneSprite() { return *boneSprite_; }

private:
    void build();
    /// The armature has finished an animation that has an end.
    void armMovementHandler();

    std::string boneName_;
    double boneScale_;
    bool needSign_;
    bool inActive_ = true;
    Ref<QMSprite> boneSprite_;
    Ref<Armature> bone_;
    std::function<void()> pendingAction_;
};

}
