/*
 * Reads a motion's statement into key poses, and tells what a pose means for a channel. The
 * constructor takes the settings from the first clause, then the poses of the motion it is `like`,
 * and appends one pose for each further clause. Poses store just what they mention, and value
 * fills in the rest.
 */
#include "sandbox/art/figures/Motion.h"

#include <algorithm>

#include "sandbox/art/figures/Studio.h"
#include "sandbox/art/recipe/Params.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

double numberOf(const std::string& text) {
    // Wrapped as a word without a key, so that the text is read by the same rules as a recipe's
    // parameters.
    const Word word{"", text};
    return Params("number=", {&word, 1}).number("number");
}

/// The channels that "arm", "arm.x" or "arm.size" stands for.
std::vector<Motion::Channel> channelsOf(const std::string& key) {
    static const std::map<std::string, std::vector<std::string>> kFields{
        {"", {"rotation"}},   {"x", {"x"}},         {"y", {"y"}},
        {"wide", {"scaleX"}}, {"tall", {"scaleY"}}, {"size", {"scaleX", "scaleY"}},
        {"alpha", {"alpha"}}};
    // The added dot guarantees a second part: "arm" splits into "arm" and "", which stands for the
    // rotation.
    const std::vector<std::string> parts = split(key + ".", ".");
    if (!kFields.contains(parts[1])) throw ArtError("unknown channel '" + key + "'");
    std::vector<Motion::Channel> channels;
    for (const std::string& field : kFields.at(parts[1])) channels.emplace_back(parts[0], field);
    return channels;
}

}

double Motion::Pose::value(const Channel& channel, double restAlpha) const {
    if (const auto found = values.find(channel); found != values.end()) return found->second;
    if (channel.second == "alpha") return restAlpha;
    return channel.second.starts_with("scale") ? 1 : 0;
}

Motion::Motion(const Statement& statement) {
    statement.blamed([&] {
        const Params params("loop=1 fade=0.08 like=", wordsAfter(statement.clauses.front(), 1));
        loops = params.count("loop");
        fade = params.number("fade");
        // Takes over the poses but neither `loop` nor `fade`. They come first, so the clauses
        // below can refer to them with "@".
        if (params.has("like"))
            poses = Motion(Studio::instance().find(Studio::Kind::Motion, params.text("like"))).poses;

        for (const Clause& clause : std::span(statement.clauses).subspan(1)) {
            Pose pose{numberOf(clause.front().value), "easeInOut"};
            for (const auto& [key, value] : wordsAfter(clause, 1)) {
                if (key.empty() && value.starts_with('@')) {
                    const auto earlier = std::ranges::find(poses, numberOf(value.substr(1)), &Pose::time);
                    if (earlier == poses.end()) throw ArtError("there is no pose " + value);
                    // This replaces whatever the pose has so far, so "@0 arm=5" changes the arm of
                    // the copied pose, while "arm=5 @0" would lose the 5.
                    pose.values = earlier->values;
                } else if (key.empty()) {
                    pose.ease = value;
                } else {
                    for (const Channel& channel : channelsOf(key)) pose.values[channel] = numberOf(value);
                }
            }
            poses.push_back(pose);
        }
        if (poses.empty()) throw ArtError("there are no poses");
    });
}

}
