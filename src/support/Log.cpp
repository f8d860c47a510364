#include "support/Log.h"

#include <cstdio>
#include <unordered_set>
#include <utility>

#include "support/Singleton.h"

namespace veyra {

Log& Log::instance() {
    return singleton<Log>();
}

void Log::write(Level level, const std::string& message) {
    if (level != Level::Debug || printsDebug) std::fprintf(stderr, "veyra: %s\n", message.c_str());
    written.emit(level, message);
}

namespace {

/// What has been found missing in this run.
struct Told {
    std::unordered_set<std::string> messages;
    bool full = false;
};

}

void logMissing(std::string_view kind, std::string_view name) {
    // A part that is asked for again and again, such as a picture of every frame, is told once. The memory for that
    // is enough for every picture and text of the game.
    constexpr std::size_t kMostTold = 20'000;
    auto& told = singleton<Told>();
    auto message = fmt::format("missing {} \"{}\"", kind, name);
    if (told.messages.contains(message)) return;
    if (told.messages.size() == kMostTold) {
        if (!std::exchange(told.full, true)) logWarning("so much is missing that the log tells no more of it");
        return;
    }
    told.messages.insert(message);
    Log::instance().write(Log::Level::Missing, message);
}

}
