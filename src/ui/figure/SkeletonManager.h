#pragma once

#include "display/Armature.h"

namespace veyra {

/// The cache of parsed skeletons, which all their figures share, and the clock that moves the figures.
class SkeletonManager : public Object, public Animatable {
public:
    /// The skeletal clock follows the game clock, but steps at most this often a second.
    static constexpr int kFrameRate = 30;

    static SkeletonManager& instance();

    bool hasSkeleton(std::string_view name) const { return skeletons_.contains(name); }
    /// The names of the skeletons held, in no particular order.
    std::vector<std::string> names() const;
    void addSkeleton(std::string name, SkeletonData data, const TextureAtlas& atlas);
    /// Forgets the skeleton and unloads its picture. Figures that exist keep what they need.
    void removeSkeleton(std::string_view name);
    void removeSkeletons(const std::vector<std::string>& names);
    /// Forgets every skeleton held, as removeSkeleton() does.
    void removeAllSkeletons() { removeSkeletons(names()); }

    /// A new figure, not yet on the clock. For a skeleton that isn't loaded it is one without bones.
    Ref<Armature> buildArmature(std::string_view name) const;

    Juggler& clock() { return *clock_; }
    void advanceTime(double seconds) override;

protected:
    void init() override;

private:
    struct Skeleton {
        Ref<const SkeletonData> data;
        TextureAtlas atlas;
    };

    StringMap<Skeleton> skeletons_;
    Ref<Juggler> clock_ = make<Juggler>();
    double passedTime_ = 0;
};

}
