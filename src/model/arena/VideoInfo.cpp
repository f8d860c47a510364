/*
 * Holds no fights in memory: each update reads the stored record, merges the new fights into it by
 * key and writes the whole record back. Fights fetched from the server take the same path.
 */
#include "model/arena/VideoInfo.h"

#include "net/LocalBackUp.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Singleton.h"

namespace veyra {

VideoInfo& VideoInfo::instance() {
    return singleton<VideoInfo>();
}

Value VideoInfo::localData() const {
    auto stored = LocalBackUp::getData(backup::ArenaVideos);
    if (stored.isObject()) return stored;
    // A role that has kept no fights yet starts with an empty record.
    if (stored.isNull()) LocalBackUp::setData(backup::ArenaVideos, Value::object());
    // A stored value of some other kind also reads as empty; it stays in the store until the next
    // update overwrites it.
    return Value::object();
}

void VideoInfo::update(const Value& fights) {
    auto stored = localData();
    for (const auto& [key, fight] : fights.entries()) stored.set(key, fight);
    LocalBackUp::setData(backup::ArenaVideos, stored);
}

void VideoInfo::communicate() {
    sendCommand(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "video"}}, this, [this](const Value& fights) {
        // An empty reply is skipped, which saves a needless write.
        if (fights.truthy()) update(fights);
    });
}

}
