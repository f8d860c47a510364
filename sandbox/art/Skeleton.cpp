/*
 * Builds a skeleton's files from a recipe. The pictures are drawn first, because bones look up
 * their images among them; a Rigger then follows the statements in order and gathers bones and
 * animations in one Value. At the end the pictures are packed on a sheet and written with JSON for
 * its regions and for the skeleton. The order of lines matters: a parent or a tracked bone must
 * have been declared earlier, and a track belongs to the animation begun last.
 */
#include "sandbox/art/Skeleton.h"

#include <set>

#include "sandbox/art/atlas/Sheet.h"
#include "sandbox/art/recipe/Params.h"
#include "support/Json.h"

namespace veyra::art {
namespace {

// addBone() and addTrack() both read these as parameters, so a new channel also needs a key in
// their two lists in follow().
constexpr const char* kChannels[] = {"x", "y", "rotation", "scaleX", "scaleY", "alpha"};

/// Gathers the bones and animations of a recipe.
class Rigger {
public:
    explicit Rigger(const std::vector<Picture>& pictures) : pictures_(pictures) {}

    // Passes over statements with other heads, which are drawPictures()'s concern.
    void follow(const Statement& statement) {
        const std::span<const Word> words = wordsAfter(statement.clauses.front(), 1);
        if (statement.head() == "bone") {
            addBone({"name= image= parent= pivot=50% z=0 x=0 y=0 rotation=0 scaleX=1 scaleY=1 alpha=1", words});
        } else if (statement.head() == "animation") {
            addAnimation({"name= duration=1 loop=1 fade=0 ease=linear", words});
        } else if (statement.head() == "track") {
            addTrack({"bone= during=0,1 ease= x= y= rotation= scale= scaleX= scaleY= alpha=", words});
        }
    }

    const Value& skeleton() const { return skeleton_; }

private:
    void addBone(const Params& params) {
        Value bone{{"name", params.text("name")}, {"z", params.number("z")}};
        // The values at rest; every bone states all six, whether or not the recipe gives them.
        for (const char* channel : kChannels) bone.set(channel, params.number(channel));
        if (params.has("parent")) bone.set("parent", knownBone(params.text("parent")));
        if (params.has("image")) {
            const auto picture = std::ranges::find(pictures_, params.text("image"), &Picture::name);
            if (picture == pictures_.end()) throw ArtError("unknown picture '" + params.text("image") + "'");
            // The pivot may be a share of the picture, as its default of 50% is, so the bitmap's
            // size goes along.
            const auto [x, y] = params.pair("pivot", ",", picture->bitmap.width(), picture->bitmap.height());
            bone.set("image", picture->name);
            bone.set("pivotX", x);
            bone.set("pivotY", y);
        }
        // Comes after the parent was looked up, so a bone with a new name can't be its own parent.
        bones_.insert(params.text("name"));
        skeleton_.edit("bones").push(bone);
    }

    void addAnimation(const Params& params) {
        // Remembered for the tracks that follow, which don't name their animation.
        animation_ = params.text("name");
        skeleton_.edit("animations")
            .set(animation_, {{"duration", params.number("duration")},
                              {"loop", params.count("loop")},
                              {"fade", params.number("fade")},
                              {"ease", params.text("ease")}});
    }

    void addTrack(const Params& params) {
        if (animation_.empty()) throw ArtError("no animation has begun");
        Value& animation = skeleton_.edit("animations").edit(animation_);
        const double duration = animation["duration"].toNumber();
        // Both are shares of the duration, not seconds: 0,1 spans the whole animation.
        const auto [start, end] = params.pair("during");
        Value& tracks = animation.edit("tracks").edit(knownBone(params.text("bone")));
        for (const std::string_view channel : kChannels) {
            const std::vector<double> values =
                params.numbers(channel.starts_with("scale") && params.has("scale") ? "scale" : channel, "~");
            for (size_t i = 0; i < values.size(); ++i) {
                // Spreads the values evenly from start to end. With duration=2, during=0,0.5 and
                // x=0~10~0, the shares 0, 0.5 and 1 give keys at 0, 0.5 and 1. The first is set
                // apart because a lone value would divide 0 by 0; it lands at the start.
                const double share = i == 0 ? 0 : 1.0 * i / (values.size() - 1.0);
                Value key = Value::array({duration * std::lerp(start, end, share), values[i]});
                // A key has a third element only if the track gives an ease of its own.
                if (params.has("ease")) key.push(params.text("ease"));
                tracks.edit(channel).push(key);
            }
        }
    }

    // Hands the name back, so that a caller can check it in the place where it is used.
    std::string knownBone(const std::string& name) const {
        if (!bones_.contains(name)) throw ArtError("unknown bone '" + name + "'");
        return name;
    }

    // Held by reference: the vector must outlive the Rigger.
    const std::vector<Picture>& pictures_;
    std::set<std::string> bones_;
    std::string animation_;
    Value skeleton_;
};

}

Files skeletonFiles(const std::string& name, const std::vector<Picture>& pictures, const Value& skeleton) {
    const Sheet sheet = pack(pictures);
    Value regions = Value::array();
    for (const auto& [region, x, y, width, height] : sheet.regions) {
        regions.push({{"name", region}, {"x", x}, {"y", y}, {"width", width}, {"height", height}});
    }
    const std::string stem = "assets/skeleton/" + name + "/" + name;
    return {{"assets/atf/pngs/" + name + ".png", sheet.bitmap.png()},
            {stem + "_texture.json", toJson({{"name", name}, {"imagePath", name + ".png"}, {"SubTexture", regions}})},
            {stem + "_skeleton.json", toJson(skeleton)}};
}

Files makeSkeleton(const std::string& name, const std::vector<Statement>& statements, const Shapes& shapes) {
    const std::vector<Picture> pictures = drawPictures(statements, shapes, {"bone", "animation", "track"});
    Rigger rigger(pictures);
    // Runs inside blamed(), so that an error such as an unknown bone is tied to the statement that
    // caused it.
    for (const Statement& statement : statements) statement.blamed([&] { rigger.follow(statement); });
    return skeletonFiles(name, pictures, rigger.skeleton());
}

}
