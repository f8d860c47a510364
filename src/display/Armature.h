#pragma once

#include <optional>

#include "display/QuadBatch.h"
#include "display/SkeletonData.h"
#include "display/TextureAtlas.h"
#include "platform/Juggler.h"

namespace veyra {

/// How to play an animation. What is left out is the animation's own.
struct Playback {
    std::optional<double> fade;      ///< Seconds to blend in from the present pose.
    std::optional<double> duration;  ///< Seconds that one pass is stretched or squeezed to.
    std::optional<int> loops;        ///< The number of passes; 0 is without end.
};

inline constexpr Playback kPlayOnce{.loops = 1};

/// One figure of a skeleton, one unit to a pixel. It moves only while a clock advances it, and announces kComplete
/// when the last pass of an animation ends.
class Armature : public QuadBatch, public Animatable {
public:
    /// Starts in the rest pose. A picture that the atlas lacks is logged and left out.
    Armature(Ref<const SkeletonData> data, const TextureAtlas& atlas);

    /// Starts an animation from its beginning, in place of the present one, which then never completes.
    /// An unknown name is logged, holds the pose and completes on the next tick unless it was asked to be endless.
    void play(std::string_view name, const Playback& playback = {});
    /// The name last played.
    const std::string& animationName() const { return animationName_; }
    bool playing() const { return playing_; }

    void advanceTime(double seconds) override;

private:
    struct Picture {
        int bone;
        Ref<TextureRegion> region;
    };

    /// A bone in the figure's own coordinates.
    struct Placement {
        Matrix matrix;
        double alpha = 1;
    };

    bool finished() const;
    void updatePose();
    void blendFromFormerPose(double progress);
    void rebuildQuads();

    Ref<const SkeletonData> data_;
    std::vector<Picture> pictures_;  ///< In the order of drawing.
    std::vector<BonePose> pose_;
    std::vector<BonePose> formerPose_;
    std::vector<Placement> placements_;

    std::string animationName_;
    const SkeletonData::Animation* animation_ = nullptr;
    double time_ = 0;
    double fade_ = 0;
    double duration_ = 0;
    int loops_ = 1;
    bool playing_ = false;
};

}
