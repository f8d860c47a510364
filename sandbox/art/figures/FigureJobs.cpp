/*
 * Offers a job for each skin that has a rig; the job builds the figure, renders its drawings into
 * pictures and describes its bones and motions as a skeleton. picturesOf and describe both take
 * their box from pixelBounds, so the pivots agree with the rendered pixels. Lengths are multiplied
 * by the density on the way, and the root bone scales them down again.
 */
#include "sandbox/art/figures/FigureJobs.h"

#include <set>

#include "sandbox/art/Skeleton.h"
#include "sandbox/art/figures/Figure.h"
#include "sandbox/art/figures/Studio.h"

namespace veyra::art {
namespace {

/// Pixels to a unit. Screens show figures at up to twice their size, so they are drawn large and hung from a bone
/// that shrinks them.
constexpr double kDensity = 2;
constexpr const char* kShrinkingBone = "density";

Rect pixelBounds(const Drawing& drawing) {
    const Rect box = drawing.bounds();
    // One pixel of margin goes on each side, and the third makes up for rounding the corner down.
    // From x = 0.3 and width 10.2 come -1 and 24, which covers the painted 0.6 to 21. Whole
    // numbers keep the pivot on the pixel grid.
    return {std::floor(box.x * kDensity) - 1, std::floor(box.y * kDensity) - 1, std::ceil(box.width * kDensity) + 3,
            std::ceil(box.height * kDensity) + 3};
}

std::vector<Picture> picturesOf(const Figure& figure) {
    std::vector<Picture> pictures;
    for (const Figure::Bone& bone : figure.bones()) {
        // Bones that wear the same share one picture, which carries the name of the skin's key,
        // not of a bone.
        if (bone.drawing.empty() || std::ranges::count(pictures, bone.wears, &Picture::name) > 0) continue;
        const Rect box = pixelBounds(bone.drawing);
        const Bitmap bitmap(static_cast<int>(box.width), static_cast<int>(box.height));
        Canvas canvas(bitmap);
        // Moves the corner of the box to pixel 0, 0, since drawings may reach into negative
        // coordinates.
        canvas.placed({{-box.x, -box.y}, kDensity, kDensity}, [&] { bone.drawing.paint(canvas); });
        canvas.check();
        pictures.push_back({bone.wears, bitmap});
    }
    return pictures;
}

Value describe(const Figure::Bone& bone) {
    Value described{{"name", bone.name},
                    {"parent", bone.parent.empty() ? kShrinkingBone : bone.parent},
                    {"x", bone.place.x * kDensity},
                    {"y", bone.place.y * kDensity},
                    {"rotation", bone.rotation},
                    {"alpha", bone.alpha},
                    {"z", bone.z}};
    if (!bone.drawing.empty()) {
        const Rect box = pixelBounds(bone.drawing);
        described.set("image", bone.wears);
        // The pixel of the picture on which the bone's origin falls: a box that starts at -7 has
        // it at 7.
        described.set("pivotX", -box.x);
        described.set("pivotY", -box.y);
    }
    return described;
}

Value describe(const Motion& motion, const Figure& figure) {
    // A channel that any pose mentions gets a key at every pose, with the rest value where a pose
    // leaves it out. Otherwise the track would run past that pose without returning to rest.
    std::set<Motion::Channel> channels;
    for (const Motion::Pose& pose : motion.poses) {
        for (const auto& [channel, value] : pose.values) channels.insert(channel);
    }
    Value described{{"duration", motion.poses.back().time}, {"loop", motion.loops}, {"fade", motion.fade}};
    for (const Motion::Channel& channel : channels) {
        const auto& [bone, field] = channel;
        // Just the two offsets are lengths and need the density: an x of 3 becomes 6, while a
        // rotation or a scale stays as it is.
        const double unit = field == "x" || field == "y" ? kDensity : 1;
        Value& keys = described.edit("tracks").edit(bone).edit(field);
        for (const Motion::Pose& pose : motion.poses) {
            // The bone lookup throws if a motion names a bone that the rig lacks.
            keys.push(Value::array({pose.time, unit * pose.value(channel, figure.bone(bone).alpha), pose.ease}));
        }
    }
    return described;
}

Files makeFigure(const std::string& name) {
    const Figure figure(name);
    Value skeleton;
    // Comes first, as bones without a parent in the rig are hung from it.
    skeleton.edit("bones").push({{"name", kShrinkingBone}, {"scaleX", 1 / kDensity}, {"scaleY", 1 / kDensity}});
    for (const Figure::Bone& bone : figure.bones()) skeleton.edit("bones").push(describe(bone));
    for (const auto& [animation, motion] : figure.motions()) {
        skeleton.edit("animations").set(animation, describe(motion, figure));
    }
    return skeletonFiles(name, picturesOf(figure), skeleton);
}

}

std::vector<Job> figureJobs() {
    std::vector<Job> jobs;
    for (const auto& entry : Studio::instance().all(Studio::Kind::Skin)) {
        const std::string& name = entry.first;
        if (name.starts_with('_') || Skin(name).text("rig").empty()) continue;
        // The job runs later and holds a reference to the entry. That works because the entry
        // lives in the studio's own map, which lasts until the program ends; a copy local to this
        // loop would not.
        jobs.push_back({name + ".figure", "", {"figures/", "paint/", "recipe/", "atlas/Sheet", "Skeleton"}, [&entry] {
                            return entry.second.blamed([&] { return makeFigure(entry.first); });
                        }});
    }
    return jobs;
}

}
