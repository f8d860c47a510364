#pragma once

#include "sandbox/art/figures/Drawing.h"
#include "sandbox/art/figures/Motion.h"

namespace veyra::art {

/// A rig dressed in a skin, with the motions that the skin asks for.
class Figure {
public:
    struct Bone {
        std::string name;
        /// Empty, or an earlier bone.
        std::string parent;
        /// The skin's key that lists its drawings. Bones with the same one look the same.
        std::string wears;
        Drawing drawing;
        Point place;
        double rotation = 0;
        double alpha = 1;
        double z = 0;
    };

    explicit Figure(std::string_view skinName);

    const std::vector<Bone>& bones() const { return bones_; }
    const std::map<std::string, Motion>& motions() const { return motions_; }
    /// Throws for an unknown name.
    const Bone& bone(const std::string& name) const;

    /// Paints it with its feet at the origin.
    void paint(Canvas& canvas, const Motion::Pose& pose) const;

private:
    void addBone(const Clause& clause, const Skin& skin);
    void onBone(Canvas& canvas, const Bone& bone, const Motion::Pose& pose, const Canvas::Drawing& draw) const;

    std::vector<Bone> bones_;
    std::map<std::string, Motion> motions_;
};

}
