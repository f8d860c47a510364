/*
 * Puts a step between the HTTP post and the caller's callback: a reply that arrived has its extra
 * fields applied first, while an error goes straight on. Those fields become signals, so nothing
 * here knows who listens. Section names are announced apart from that, through synchronize.
 */
#include "net/GameAdapter.h"

#include <cmath>

#include "net/NetHooks.h"
#include "net/ServerTime.h"

namespace veyra {

void GameAdapter::commit(const Value& envelope, Callback<const Result<Value>&> onReply) {
    // The wrapper gets the same owner as the callback inside it, so both are tied to one object.
    const auto owner = onReply.owner();
    PostAdapter::commit(envelope, {owner, [onReply](const Result<Value>& reply) {
                                       if (reply) onLoadComp(*reply);
                                       onReply(reply);
                                   }});
}

void GameAdapter::onLoadComp(const Value& reply) {
    auto& hooks = NetHooks::instance();
    // Any time but 0 sets the clock; a time that is not a number is no time at all.
    if (const double time = reply["servertime"].toNumber(); time != 0 && std::isfinite(time))
        ServerTime::instance().changeServerTime(time);
    if (reply["ac"].isObject()) hooks.stateChanged.emit(reply["ac"]);
    if (reply["avc"].truthy()) hooks.videosChanged.emit();
    // A count of 0 is news too, so just null is skipped here, while the marks around it must be
    // truthy.
    if (!reply["nmc"].isNull()) hooks.newMailCounted.emit(reply["nmc"].toInt());
    if (reply["showAdd"].truthy()) hooks.rewardsAdded.emit(reply["showAdd"]);
}

void GameAdapter::synchronize(const Value& info) {
    std::vector<Value> keys;
    for (const auto& section : info.members()) keys.emplace_back(section.key);
    if (keys.empty()) return;
    NetHooks::instance().dataEvents.emit(DataEvent::packageEvents(keys));
}

std::vector<std::string> DataEvent::packageEvents(const std::vector<Value>& names) {
    std::vector<std::string> texts;
    for (const auto& name : names) {
        if (name.isText()) texts.push_back(name.toText());
    }
    return texts;
}

}
