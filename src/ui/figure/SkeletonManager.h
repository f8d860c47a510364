#pragma once

#include "display/Armature.h"

namespace veyra {

/// The cache of parsed skeletons, which all their figures share, and the clock that moves the figures.
class SkeletonManager : public Object, public Animatable {
public:
    /// The skeletal clock follows the game clock, but steps at most this often a second.
    static constexpr int SKELETON_FRAMERATE = 30;

    static SkeletonManager& instance();

    /// The parsed skeleton of the name, or null.
    const SkeletonData* getSkeletonData(std::string_view name) const;
    /// A name that is held already keeps what it has.
    void addSkeletonData(std::string name, SkeletonData data);
    /// The regions of the skeleton's picture, or null.
    const TextureAtlas* getTextureData(std::string_view name) const;
    void addTextureData(std::string name, const TextureAtlas& atlas);
    /// The names of the skeletons held, in no particular order.
    std::vector<std::string> names() const;
    /// Forgets the skeleton and unloads its picture. Figures that exist keep what they need.
    void removeSkeleton(std::string_view name);
    void removeSkeletons(const std::vector<std::string>& names);
    /// Notes a skeleton that was loaded signed, once.
    void sign(const std::string& name);
    /// The signed skeletons, in the order they were first loaded.
    const std::vector<std::string>& loaded() const { return loaded_; }
    /// Forgets every signed skeleton, as removeSkeleton() does.
    void removeAllSkeletons();

    /// A new figure, not yet on the clock. Without both the skeleton and its atlas it is one without bones.
    Ref<Armature> buildArmature(std::string_view name) const;

    Juggler& clock() { return *clock_; }
    void advanceTime(double seconds) override;

protected:
    void init() override;

private:
    StringMap<Ref<const SkeletonData>> skeletons_;
    StringMap<TextureAtlas> atlases_;
    std::vector<std::string> loaded_;
    Ref<Juggler> clock_ = make<Juggler>();
    double passedTime_ = 0;
};

}
