#pragma once

#include <vector>

#include "platform/Transition.h"
#include "support/Geometry.h"
#include "support/Result.h"
#include "support/StringMap.h"

namespace veyra {

/// Where one bone is, in its parent's coordinates. The rotation is in radians.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

/// The bones and animations that all figures of one skeleton share. The file is described in docs/formats.md.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< The index of an earlier bone, or -1.
        BonePose rest;
        std::string image;
        Point pivot;
        double z = 0;
    };

    struct Key {
        double time = 0;
        double value = 0;  ///< With the rest pose already worked in.
        Transition transition = Transition::Linear;
    };

    /// The keys of one number of one bone; never empty.
    struct Track {
        int bone = 0;
        double BonePose::*field = nullptr;
        std::vector<Key> keys;

        double valueAt(double time) const;
    };

    struct Animation {
        double duration = 0;
        double fade = 0;
        int loops = 1;  ///< 0 is without end.
        std::vector<Track> tracks;
    };

    /// An error begins with `source`, the name of the file.
    static Result<SkeletonData> parse(std::string_view json, std::string_view source);

    std::string name;  ///< For the log.
    std::vector<Bone> bones;
    StringMap<Animation> animations;
};

}
