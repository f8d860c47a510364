#include "net/PlatformFile.h"

#include "net/NetHooks.h"
#include "net/Settings.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr std::string_view kFileName = "PlatformType.txt";
constexpr std::string_view kProfilingBuild = "0";
constexpr std::string_view kDebuggingBuild = "1";

}

PlatformFile& PlatformFile::instance() {
    return singleton<PlatformFile>();
}

bool PlatformFile::load() {
    const auto file = readPackagedJson(kFileName);
    if (file.isNull()) return false;
    platformTypeNumber = file["platformTypeNumber"].toText();
    packageByAtf = file["atf"].looselyEquals(1);
    Log::instance().printsDebug = platformTypeNumber == kProfilingBuild || platformTypeNumber == kDebuggingBuild;
    if (platformTypeNumber == kProfilingBuild) NetHooks::instance().showFrameStatistics.emit();
    return true;
}

}
