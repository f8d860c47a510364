/*
 * Answers the identity calls from the installation's id and from what uname() reports, and the
 * offer calls with nothing. Callers reach it through getInstance(); the system's details are read
 * afresh on each call.
 */
#include "platform/sdk/AneDispatcher.h"

#include <sys/utsname.h>

#include "platform/Device.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

// Empty if uname() fails, which the two callers pass on as no text.
std::optional<utsname> systemName() {
    utsname name{};
    if (uname(&name) != 0) return std::nullopt;
    return name;
}

}

AneDispatcher& AneDispatcher::getInstance() {
    return singleton<AneDispatcher>();
}

std::optional<std::string> AneDispatcher::GetDeviceId() {
    return Device::instance().installationId();
}

// Joins system and machine with a space, as in "Linux x86_64".
std::optional<std::string> AneDispatcher::GetDeviceModel() {
    const auto name = systemName();
    if (!name) return std::nullopt;
    return std::string(name->sysname) + " " + name->machine;
}

std::optional<std::string> AneDispatcher::GetOsVersion() {
    const auto name = systemName();
    if (!name) return std::nullopt;
    return std::string(name->release);
}

std::optional<std::string> AneDispatcher::CheckScore(const std::string&) {
    return offersNothing("CheckScore");
}

std::optional<std::string> AneDispatcher::ConsumeScore(const std::string&) {
    return offersNothing("ConsumeScore");
}

std::optional<std::string> AneDispatcher::ShowAds(const std::string&) {
    return offersNothing("ShowAds");
}

std::optional<std::string> AneDispatcher::ScroreWall(const std::string&) {
    return offersNothing("ScroreWall");
}

std::optional<std::string> AneDispatcher::LoadADView(const std::string&) {
    return offersNothing("LoadADView");
}

// Shared end of the five offer calls: it logs the call's name at debug level and doesn't emit
// `unavailable`.
std::optional<std::string> AneDispatcher::offersNothing(std::string_view call) {
    logDebug("{}: this device has no offer wall or advertisements", call);
    return std::nullopt;
}

}
