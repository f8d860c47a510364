/*
 * Reads a skeleton's bones and animations from JSON and evaluates the resulting tracks. Reader
 * goes through the bones first, because each track finds its bone by name and combines its keys
 * with that bone's rest pose. Track values are therefore final ones, and whoever plays them must
 * not add the rest pose again. A fault doesn't stop the reading, but the first one turns the whole
 * result into an error.
 */
#include "display/SkeletonData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "support/Json.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

/// A number of a pose as the file names it, and how a keyed value meets the rest pose.
struct Channel {
    enum class Keying { Adds, Multiplies, Replaces };

    std::string_view name;
    // Lets one loop over the table read, key and store any of the pose's numbers.
    double BonePose::*field;
    Keying keying;
    double unit = 1;

    // `rest` is already in the pose's unit, and only `value` is in the file's. A rest x of 10
    // keyed with 5 gives 15, a rest scale of 2 keyed with 1.5 gives 3, and a keyed alpha ignores
    // the rest.
    double keyed(double rest, double value) const {
        switch (keying) {
            case Keying::Adds: return rest + value * unit;
            case Keying::Multiplies: return rest * value;
            case Keying::Replaces: break;
        }
        return value;
    }
};

constexpr Channel kChannels[] = {
    {"x", &BonePose::x, Channel::Keying::Adds},
    {"y", &BonePose::y, Channel::Keying::Adds},
    {"rotation", &BonePose::rotation, Channel::Keying::Adds, radians(1)},
    {"scaleX", &BonePose::scaleX, Channel::Keying::Multiplies},
    {"scaleY", &BonePose::scaleY, Channel::Keying::Multiplies},
    {"alpha", &BonePose::alpha, Channel::Keying::Replaces},
};

constexpr std::pair<std::string_view, Transition> kTransitions[] = {
    {"linear", Transition::Linear},
    {"easeIn", Transition::EaseIn},
    {"easeOut", Transition::EaseOut},
    {"easeInOut", Transition::EaseInOut},
    {"easeOutIn", Transition::EaseOutIn},
    {"easeOutBack", Transition::EaseOutBack},
    {"easeInOutBack", Transition::EaseInOutBack},
    {"easeOutElastic", Transition::EaseOutElastic},
};

/// Reads on through a faulty file with harmless values, and remembers the first fault.
class Reader {
public:
    // Good for one call, since the data is moved out at the end.
    Result<SkeletonData> read(const Value& root, std::string_view source) {
        data_.name = source;
        if (!root["bones"].isArray()) fail("no list of bones");
        for (const Value& bone : root["bones"].items()) readBone(bone);
        for (const auto& [name, animation] : root["animations"].members()) readAnimation(name, animation);
        if (!fault_.empty()) return Error{fmt::format("{}: {}", source, fault_)};
        return std::move(data_);
    }

private:
    void readBone(const Value& entry) {
        SkeletonData::Bone bone{.name = entry["name"].toText(),
                                .image = entry["image"].toText(),
                                .pivot = {number(entry["pivotX"]), number(entry["pivotY"])},
                                .z = number(entry["z"])};
        // Looked up before the bone's own name is entered, so a parent always has a lower index
        // than its child, and no bone can be its own ancestor.
        if (entry.has("parent")) bone.parent = boneIndex(entry["parent"].toText());
        for (const Channel& channel : kChannels) {
            // Numbers that the file leaves out keep the defaults of BonePose.
            if (entry.has(channel.name)) bone.rest.*channel.field = number(entry[channel.name]) * channel.unit;
        }
        // The size before the push is the index this bone is about to get.
        if (!indices_.try_emplace(bone.name, data_.bones.size()).second) {
            fail(fmt::format("two bones are called \"{}\"", bone.name));
        }
        data_.bones.push_back(std::move(bone));
    }

    void readAnimation(const std::string& name, const Value& entry) {
        SkeletonData::Animation& animation = data_.animations[name];
        animation.duration = number(entry["duration"]);
        animation.fade = number(entry["fade"]);
        // One loop unless the file says otherwise; 0 is accepted, a negative count is a fault.
        animation.loops = toInt32(number(entry["loop"], 1));
        if (animation.duration <= 0 || animation.loops < 0) fail(fmt::format("\"{}\" has no length", name));

        const Transition usual = transition(entry["ease"], Transition::Linear);
        for (const auto& [boneName, channels] : entry["tracks"].members()) {
            const int bone = boneIndex(boneName);
            for (const Channel& channel : kChannels) {
                const auto keys = channels[channel.name].items();
                // An unknown bone has the index -1, which must not reach readTrack(). Channels
                // without keys get no track, so every track has at least one key, as valueAt()
                // requires.
                if (bone >= 0 && !keys.empty()) animation.tracks.push_back(readTrack(bone, channel, keys, usual));
            }
        }
    }

    SkeletonData::Track readTrack(int bone, const Channel& channel, std::span<const Value> keys, Transition usual) {
        SkeletonData::Track track{bone, channel.field};
        const double rest = data_.bones[bone].rest.*channel.field;
        for (const Value& key : keys) {
            // The third element, the transition, may be left out, and the animation's usual one
            // then applies.
            if (!key.isArray() || key.size() < 2) fail("a key needs a time and a value");
            track.keys.push_back({number(key[0]), channel.keyed(rest, number(key[1])), transition(key[2], usual)});
        }
        // valueAt() searches by halving and needs this order. Two keys may share a time, which
        // makes the value jump there.
        if (!std::ranges::is_sorted(track.keys, {}, &SkeletonData::Key::time)) {
            fail(fmt::format("keys of \"{}\" go back in time", data_.bones[bone].name));
        }
        return track;
    }

    int boneIndex(const std::string& name) {
        if (const int* index = findIn(indices_, name)) return *index;
        fail(fmt::format("the bone \"{}\" is used before it is listed", name));
        return -1;
    }

    // The fallback stands in both for a missing value and, after noting the fault, for one that
    // isn't finite.
    double number(const Value& value, double fallback = 0) {
        if (const double result = value.numberOr(fallback); std::isfinite(result)) return result;
        fail("a value is not a number");
        return fallback;
    }

    Transition transition(const Value& value, Transition fallback) {
        if (value.isNull()) return fallback;
        const std::string wanted = value.toText();
        for (const auto& [name, transition] : kTransitions) {
            if (name == wanted) return transition;
        }
        fail(fmt::format("there is no transition \"{}\"", wanted));
        return fallback;
    }

    void fail(std::string fault) {
        if (fault_.empty()) fault_ = std::move(fault);
    }

    SkeletonData data_;
    StringMap<int> indices_;
    std::string fault_;
};

}

// Holds the first value before the first key and the last value after the last key. In between,
// the earlier key's transition shapes the way to the next: linear keys of 10 at time 0 and 20 at
// time 2 give 17.5 at 1.5.
double SkeletonData::Track::valueAt(double time) const {
    // The first key strictly later than `time`. The key before it is thus strictly earlier than
    // it, so the division below never has a 0 under it, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const double progress = ease(last.transition, (time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * progress;
}

Result<SkeletonData> SkeletonData::parse(std::string_view json, std::string_view source) {
    const auto root = parseJson(json, source);
    if (!root) return root.error();
    return Reader().read(*root, source);
}

}
