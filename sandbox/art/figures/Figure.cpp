/*
 * Assembles bones from a rig and motions from the sets that a skin lists, then paints the figure
 * in a pose. Bones are added in the rig's order, as addBone looks for a parent among those already
 * stored. Painting goes by z over the whole figure, so a child can lie behind its parent, and
 * onBone rebuilds the chain of parents for each bone.
 */
#include "sandbox/art/figures/Figure.h"

#include "sandbox/art/figures/Studio.h"

namespace veyra::art {

Figure::Figure(std::string_view skinName) {
    const Studio& studio = Studio::instance();
    const Skin skin(skinName);
    const Statement& rig = studio.find(Studio::Kind::Rig, skin.text("rig"));
    for (const Clause& clause : std::span(rig.clauses).subspan(1)) addBone(clause, skin);

    for (const std::string& set : skin.list("moves")) {
        for (const auto& [name, statement] : studio.all(Studio::Kind::Motion)) {
            // The set's name is cut off, and a later set replaces motions of an earlier one: with
            // moves=a,b, "b.walk" wins over "a.walk".
            if (name.starts_with(set + ".")) motions_.insert_or_assign(name.substr(set.size() + 1), Motion(statement));
        }
    }
}

void Figure::addBone(const Clause& clause, const Skin& skin) {
    const Params params("name= parent= at=0 rot=0 z=0 alpha=1 wears=", clause);
    const std::string& wears = params.text(params.has("wears") ? "wears" : "name");
    // The lookup throws for a parent that isn't there yet. This also rules out cycles, on which
    // onBone would never return.
    const std::string parent = params.has("parent") ? bone(params.text("parent")).name : "";
    const auto [x, y] = params.pair("at");
    bones_.push_back({params.text("name"), parent, wears, Drawing(skin.list(wears), skin), Point{x, y},
                      params.number("rot"), params.number("alpha"), params.number("z")});
}

const Figure::Bone& Figure::bone(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end()) throw ArtError("unknown bone '" + name + "'");
    return *found;
}

void Figure::paint(Canvas& canvas, const Motion::Pose& pose) const {
    // A multimap keeps equal keys in the order of insertion, so bones of the same z are painted in
    // the rig's order.
    std::multimap<double, const Bone*> backToFront;
    for (const Bone& bone : bones_) backToFront.emplace(bone.z, &bone);
    for (const auto& entry : backToFront) {
        const Bone& bone = *entry.second;
        onBone(canvas, bone, pose, [&] { bone.drawing.paint(canvas); });
    }
}

void Figure::onBone(Canvas& canvas, const Bone& bone, const Motion::Pose& pose, const Canvas::Drawing& draw) const {
    const auto posed = [&](const char* field) { return pose.value({bone.name, field}, bone.alpha); };
    const auto place = [&] {
        const Placement placement{bone.place + Point{posed("x"), posed("y")}, posed("scaleX"), posed("scaleY"),
                                  bone.rotation + posed("rotation")};
        const auto drawPlaced = [&] { canvas.placed(placement, draw); };
        posed("alpha") < 1 ? canvas.grouped(posed("alpha"), Blend::Over, drawPlaced) : drawPlaced();
    };
    // The bone's own placement becomes what its parent draws, so the root's transform is outermost
    // and a parent's alpha also fades its children.
    bone.parent.empty() ? place() : onBone(canvas, this->bone(bone.parent), pose, place);
}

}
