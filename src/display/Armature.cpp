/*
 * Turns the time of an animation into textured quads. play chooses the animation and remembers the
 * present pose, advanceTime adds the elapsed seconds, and updatePose sets the bones from the
 * tracks, blending from the remembered pose during the fade. rebuildQuads then combines each bone
 * with its parent and refills the batch. Poses and placements run parallel to the skeleton's
 * bones, so one index serves them all, and animation_ points into data_, which must stay held.
 */
#include "display/Armature.h"

#include <cmath>

#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

/// Frame times don't add up exactly; without this, an animation would often end one tick late.
constexpr double kTimeSlack = 1e-9;

}

Armature::Armature(Ref<const SkeletonData> data, const TextureAtlas& atlas)
    : data_(std::move(data)), placements_(data_->bones.size()) {
    for (const SkeletonData::Bone& bone : data_->bones) {
        if (auto region = atlas.find(bone.image)) {
            // pose_ has one entry for each bone already passed, so its size is the index of this
            // bone. The push for this bone has to come afterwards.
            pictures_.push_back({static_cast<int>(pose_.size()), std::move(region)});
        } else if (!bone.image.empty()) {
            logMissing("skeleton picture", data_->name + ": " + bone.image);
        }
        pose_.push_back(bone.rest);
    }
    // Stable, so that pictures with the same z keep the order of their bones.
    std::ranges::stable_sort(pictures_, {}, [this](const Picture& picture) { return data_->bones[picture.bone].z; });
    formerPose_ = pose_;
    rebuildQuads();
}

void Armature::play(std::string_view name, const Playback& playback) {
    // A new figure has no pose worth blending from: it appears in its first animation.
    const bool first = animationName_.empty();
    animationName_ = name;
    animation_ = findIn(data_->animations, name);
    time_ = 0;
    if (!animation_) {
        if (!data_->bones.empty()) logMissing("animation", data_->name + ": " + animationName_);
        // Without an animation finished() is true, so the next advanceTime announces the end.
        // Loops that are left out compare unequal to 0 and count as finite; an explicit 0 leaves
        // the figure still and announces nothing.
        playing_ = playback.loops != 0;
        return;
    }
    playing_ = true;
    loops_ = playback.loops.value_or(animation_->loops);
    duration_ = playback.duration && *playback.duration > 0.0 ? *playback.duration : animation_->duration;
    fade_ = first ? 0 : playback.fade.value_or(animation_->fade);
    // A fade longer than the whole run would end the animation between two poses. One pass of 0.5
    // seconds with a fade of 0.8 blends over 0.5 instead.
    if (loops_ != 0) fade_ = std::min(fade_, duration_ * loops_);
    // Must come before updatePose overwrites pose_. If a fade was still under way, the new one
    // starts from that half-blended pose.
    formerPose_ = pose_;
    updatePose();
}

void Armature::advanceTime(double seconds) {
    if (!playing_) return;
    time_ += seconds;
    if (animation_) updatePose();
    if (!finished()) return;
    // Cleared before the event, so that a listener may call play and the new animation keeps
    // running.
    playing_ = false;
    dispatchEvent(kComplete);
}

bool Armature::finished() const {
    return !animation_ || (loops_ != 0 && time_ + kTimeSlack >= duration_ * loops_);
}

void Armature::updatePose() {
    // At the end fmod would wrap round to the first frame, so a finished animation is held at 1.
    // With a duration of 2, a time of 3 gives 0.5, and the tracks are read at half of the
    // animation's own duration, however far the pass is stretched.
    const double share = finished() ? 1 : std::fmod(time_, duration_) / duration_;
    // Tracks set single fields, so a field without a track would otherwise keep its value from the
    // former pose.
    std::ranges::transform(data_->bones, pose_.begin(), &SkeletonData::Bone::rest);
    for (const SkeletonData::Track& track : animation_->tracks) {
        pose_[track.bone].*track.field = track.valueAt(share * animation_->duration);
    }
    // Without a fade this is false from time 0 on, which also keeps the division away from zero.
    if (time_ < fade_) blendFromFormerPose(time_ / fade_);
    rebuildQuads();
}

// Expects the new pose in pose_: progress 0 gives the former pose and 1 the new one. For a
// rotation from 350 to 10 degrees the remainder is -20, so the bone starts at -10 and turns 20
// degrees forward instead of 340 back.
void Armature::blendFromFormerPose(double progress) {
    for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
        BonePose& pose = pose_[bone];
        const BonePose& former = formerPose_[bone];
        for (const auto field : {&BonePose::x, &BonePose::y, &BonePose::scaleX, &BonePose::scaleY, &BonePose::alpha}) {
            pose.*field = std::lerp(former.*field, pose.*field, progress);
        }
        // The short way round, or a bone that has just spun would unwind.
        pose.rotation += std::remainder(former.rotation - pose.rotation, 2 * kPi) * (1 - progress);
    }
}

void Armature::rebuildQuads() {
    for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
        const BonePose& pose = pose_[bone];
        const int parent = data_->bones[bone].parent;
        // Reads the parent's placement from this same pass, so parents must stand before their
        // children in the list of bones.
        const Placement outer = parent < 0 ? Placement{} : placements_[parent];
        placements_[bone] = {outer.matrix * Matrix::of({pose.x, pose.y}, {pose.scaleX, pose.scaleY}, pose.rotation),
                             outer.alpha * std::clamp(pose.alpha, 0.0, 1.0)};
    }
    reset();
    for (const auto& [bone, region] : pictures_) {
        const auto& [matrix, alpha] = placements_[bone];
        const Point pivot = data_->bones[bone].pivot;
        // The picture starts at minus the pivot, which puts the pivot on the bone's origin, the
        // point it turns and scales about.
        const Rect area{-pivot.x, -pivot.y, region->source().width, region->source().height};
        if (alpha > 0) addRegion(*region, area, 0xFFFFFF, matrix, alpha);
    }
}

}
