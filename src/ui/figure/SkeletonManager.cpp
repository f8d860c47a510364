/*
 * Keeps skeletons and atlases in two maps under the same names and builds figures from the pair.
 * The loader adds the halves separately, so one can be there without the other. The manager sits
 * on the game clock and passes its time on to a clock of its own, in coarser steps.
 */
#include "ui/figure/SkeletonManager.h"

#include <algorithm>

#include "support/Singleton.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"

namespace veyra {

SkeletonManager& SkeletonManager::instance() {
    return singleton<SkeletonManager>();
}

void SkeletonManager::init() {
    QMGame::juggler().add(this);
}

const SkeletonData* SkeletonManager::getSkeletonData(std::string_view name) const {
    const auto* skeleton = findIn(skeletons_, name);
    return skeleton ? skeleton->get() : nullptr;
}

void SkeletonManager::addSkeletonData(std::string name, SkeletonData data) {
    if (!getSkeletonData(name)) skeletons_[std::move(name)] = make<SkeletonData>(std::move(data));
}

const TextureAtlas* SkeletonManager::getTextureData(std::string_view name) const {
    return findIn(atlases_, name);
}

void SkeletonManager::addTextureData(std::string name, const TextureAtlas& atlas) {
    atlases_.try_emplace(std::move(name), atlas);
}

std::vector<std::string> SkeletonManager::names() const {
    std::vector<std::string> names;
    for (const auto& [name, skeleton] : skeletons_) names.push_back(name);
    // Adds names that have an atlas but no skeleton, so half-loaded ones are listed too and none
    // appears twice.
    for (const auto& [name, atlas] : atlases_) {
        if (!skeletons_.contains(name)) names.push_back(name);
    }
    return names;
}

void SkeletonManager::removeSkeleton(std::string_view name) {
    skeletons_.erase(std::string(name));
    atlases_.erase(std::string(name));
    QMGame::assetManager().removeTextureAtlas(name);
    std::erase(loaded_, name);
}

void SkeletonManager::sign(const std::string& name) {
    if (std::ranges::find(loaded_, name) == loaded_.end()) loaded_.push_back(name);
}

// Each pass takes the front name out of loaded_, which ends the loop. The name is copied because a
// view into the list would not survive the erasing in removeSkeleton().
void SkeletonManager::removeAllSkeletons() {
    while (!loaded_.empty()) removeSkeleton(std::string(loaded_.front()));
}

void SkeletonManager::removeSkeletons(const std::vector<std::string>& names) {
    for (const std::string& name : names) removeSkeleton(name);
}

Ref<Armature> SkeletonManager::buildArmature(std::string_view name) const {
    const auto* skeleton = findIn(skeletons_, name);
    const auto* atlas = getTextureData(name);
    if (skeleton && atlas) return make<Armature>(*skeleton, *atlas);
    // An empty armature instead of null lets BoneContainer use the result unchecked.
    return make<Armature>(make<SkeletonData>(), TextureAtlas{});
}

void SkeletonManager::advanceTime(double seconds) {
    passedTime_ += seconds;
    // Two frames of 0.02 s make one step of 0.04 s: the first stays below 1/30 s and waits. A
    // frame of 0.1 s is passed on as a single step, so no time is lost.
    if (passedTime_ >= 1.0 / SKELETON_FRAMERATE) clock_->advanceTime(std::exchange(passedTime_, 0));
}

}
