#include "net/loader/UpdatedFiles.h"

#include "platform/Directory.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kParticleExtension = ".pex";

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}

UpdatedFiles& UpdatedFiles::instance() {
    return singleton<UpdatedFiles>();
}

void UpdatedFiles::setVersions(const Value& versions) {
    versions_ = {};
    for (const auto& [name, version] : versions.members()) {
        if (isPlainFileName(name)) {
            versions_.set(name, version);
        } else {
            logWarning("the updated file \"{}\" is left out: that is not a plain file name", percentEncode(name));
        }
    }
}

std::string UpdatedFiles::pathOf(std::string_view fileName, std::string_view packagedFolder) const {
    if (checkFileSourse(fileName)) return storageDirectory().pathOf(fileName);
    return packageDirectory().pathOf(std::string(packagedFolder).append(fileName));
}

std::vector<std::string> UpdatedFiles::particleFiles() const {
    std::vector<std::string> names;
    for (const auto& [name, version] : versions()) {
        if (const auto dot = name.find('.'); dot != name.npos && name.substr(dot) == kParticleExtension) {
            names.push_back(name);
        }
    }
    return names;
}

}
