/*
 * Keeps the list of files that have an updated copy and turns their names into paths. Names are
 * filtered once, in setVersions(), since they are later appended to a folder as they stand; the
 * lookups and the download step then work from that filtered list.
 */
#include "net/loader/UpdatedFiles.h"

#include <algorithm>

#include "platform/Directory.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kParticleExtension = ".pex";
constexpr std::string_view kFolder = "updates/";
/// Pictures and their atlases, sounds, particles and skeletons.
constexpr std::string_view kPackagedKinds[] = {".png", ".atf", ".xml", ".mp3", kParticleExtension, ".json"};

bool isPlainFileName(std::string_view name) {
    const auto dot = name.rfind('.');
    // The kind is what follows the last dot, and something must stand before it: "hero.png"
    // passes, ".png" and "hero.txt" do not.
    const bool packagedKind = dot != name.npos && dot > 0 && std::ranges::count(kPackagedKinds, name.substr(dot)) > 0;
    // Where char is signed, the bytes of non-ASCII letters are negative; the test for 0 and above
    // keeps them from counting as control characters.
    const bool control =
        std::ranges::any_of(name, [](char byte) { return (byte >= 0 && byte < 0x20) || byte == 0x7F; });
    // The sv suffix keeps the zero byte in the set; as a plain C string the set would end before
    // it.
    return packagedKind && !control && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == name.npos;
}

}

UpdatedFiles& UpdatedFiles::instance() {
    return singleton<UpdatedFiles>();
}

std::string UpdatedFiles::storedName(std::string_view fileName) {
    return std::string(kFolder).append(fileName);
}

void UpdatedFiles::setVersions(const Value& versions) {
    // A new list replaces the old one whole, so a file no longer listed is read from the package
    // again.
    versions_ = {};
    for (const auto& [name, version] : versions.members()) {
        if (isPlainFileName(name)) {
            versions_.set(name, version);
        } else {
            logWarning("the updated file \"{}\" is left out: that is not the plain name of a file of the game",
                       percentEncode(name));
        }
    }
}

std::string UpdatedFiles::pathOf(std::string_view fileName, std::string_view packagedFolder) const {
    if (checkFileSourse(fileName)) return storageDirectory().pathOf(storedName(fileName));
    return packageDirectory().pathOf(std::string(packagedFolder).append(fileName));
}

std::vector<std::string> UpdatedFiles::particleFiles() const {
    std::vector<std::string> names;
    for (const auto& [name, version] : versions()) {
        if (isParticleFile(name)) names.push_back(name);
    }
    return names;
}

bool UpdatedFiles::isParticleFile(std::string_view fileName) {
    // This goes by the first dot, unlike isPlainFileName(): "fire.pex" is a particle file,
    // "fire.v2.pex" is not.
    const auto dot = fileName.find('.');
    return dot != fileName.npos && fileName.substr(dot) == kParticleExtension;
}

}
