/*
 * Waits for a skeleton, builds its armature and puts it on the skeletal clock. A play or stop
 * asked for before that is parked in pendingAction_ and carried out at the end of build().
 */
#include "ui/figure/BoneContainer.h"

#include "ui/core/DesignSpace.h"
#include "ui/figure/SkeletonLoader.h"
#include "ui/figure/SkeletonManager.h"

namespace veyra {

void BoneContainer::init() {
    QMSprite::init();
    boneSprite_ = addSprite();
    if (boneName_.empty()) return build();

    const auto loader = make<SkeletonLoader>(boneName_, needSign_);
    loader->addEventListener(kComplete, this, &BoneContainer::build);
    loader->commit();
}

void BoneContainer::build() {
    // The loader finishes even for a figure released meanwhile, and building then would put an
    // armature on the clock after onRelease() had cleaned up.
    if (!inActive_) return;
    bone_ = SkeletonManager::instance().buildArmature(boneName_);
    bone_->setScale(toPixels(boneScale_));
    start();
    bone_->addEventListener(kComplete, this, &BoneContainer::armMovementHandler);
    boneSprite_->addChild(bone_);
    // Comes after start(), so that a parked stop() takes the armature off the clock again.
    if (const auto action = std::exchange(pendingAction_, {})) action();
}

void BoneContainer::armMovementHandler() {
    dispatchEvent(kComplete);
}

void BoneContainer::gotoAndPlay(std::string_view animation, const Playback& playback) {
    if (bone_) return bone_->play(animation, playback);
    pendingAction_ = [this, name = std::string(animation), playback] { gotoAndPlay(name, playback); };
}

void BoneContainer::stop() {
    if (bone_) return SkeletonManager::instance().clock().remove(bone_.get());
    pendingAction_ = [this] { stop(); };
}

void BoneContainer::start() {
    // While loading this does nothing, and a parked stop stays parked.
    if (bone_) SkeletonManager::instance().clock().add(bone_.get());
}

// Releasing ends the wait for the loader, and takes the armature, which is a descendant, off its clock.
void BoneContainer::onRelease() {
    inActive_ = false;
    bone_ = nullptr;
    pendingAction_ = nullptr;
    QMSprite::onRelease();
}

}
