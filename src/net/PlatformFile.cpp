/*
 * Reads the build's settings from the packaged file or from a given text; both ways end in apply,
 * which fills the shared record and switches the debug aids.
 */
#include "net/PlatformFile.h"

#include "net/NetHooks.h"
#include "net/Settings.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr std::string_view kProfilingBuild = "0";
constexpr std::string_view kDebuggingBuild = "1";

}

PlatformFile& PlatformFile::instance() {
    return singleton<PlatformFile>();
}

bool PlatformFile::load() {
    return apply(readPackagedJson(kFileName));
}

bool PlatformFile::read(std::string_view text) {
    const auto file = parseJson(text, kFileName);
    if (!file) logWarning("{}", file.error().message);
    // A failed parse becomes null, which apply refuses before it touches any field.
    return apply(file.valueOr({}));
}

bool PlatformFile::apply(const Value& file) {
    if (file.isNull()) return false;
    platformTypeNumber = file["platformTypeNumber"].toText();
    packageByAtf = file["atf"].looselyEquals(1);
    // Set both ways: reading "2" after "1" turns the debug output off again.
    Log::instance().printsDebug = platformTypeNumber == kProfilingBuild || platformTypeNumber == kDebuggingBuild;
    if (platformTypeNumber == kProfilingBuild) NetHooks::instance().showFrameStatistics.emit();
    return true;
}

}
