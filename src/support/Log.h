#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "support/Signal.h"

namespace veyra {

/// Where the client's messages go: to the standard error stream, and to whoever listens. Main thread only.
class Log {
public:
    enum class Level { Debug, Warning, Missing };

    static Log& instance();

    void write(Level level, const std::string& message);

    /// Whether a debug message would go anywhere, printed or heard. Without that it is not even put together.
    bool takesDebug() const { return printsDebug || !written.empty(); }

    /// Debug messages are printed only while this is set.
    bool printsDebug = false;
    Signal<Level, const std::string&> written;
};

/// For a developer who follows what the client does.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (!Log::instance().takesDebug()) return;
    Log::instance().write(Log::Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

/// Something went wrong and the client goes on without it.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::instance().write(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// The client asked for a picture, clip, skeleton, text or the like that doesn't exist. A journey fails on it.
void logMissing(std::string_view kind, std::string_view name);

}
