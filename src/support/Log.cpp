#include "support/Log.h"

#include <cstdio>

#include "support/Singleton.h"

namespace veyra {

Log& Log::instance() {
    return singleton<Log>();
}

void Log::write(Level level, const std::string& message) {
    if (level != Level::Debug || printsDebug) std::fprintf(stderr, "veyra: %s\n", message.c_str());
    written.emit(level, message);
}

void logMissing(std::string_view kind, std::string_view name) {
    Log::instance().write(Log::Level::Missing, fmt::format("missing {} \"{}\"", kind, name));
}

}
