#pragma once

#include <string>
#include <vector>

#include "support/Value.h"

namespace veyra {

/// The files that the version reply lists. FileLoader downloads them into a folder of their own in the storage
/// directory, and from there they are read in place of the packaged copies.
class UpdatedFiles {
public:
    static UpdatedFiles& instance();

    /// Where an updated file lies in the storage directory, apart from everything else that the game keeps there.
    static std::string storedName(std::string_view fileName);

    /// Takes the version reply's map of file names to versions, without the names that aren't plain names of the kinds
    /// of file that the game packages.
    void setVersions(const Value& versions);
    std::span<const Member> versions() const { return versions_.members(); }

    /// Whether the file is read from the storage directory.
    bool checkFileSourse(std::string_view fileName) const { return versions_[fileName].truthy(); }
    /// The full path of a file's updated copy, or else of the one in that packaged folder, such as "assets/mp3/".
    std::string pathOf(std::string_view fileName, std::string_view packagedFolder) const;
    /// The listed particle descriptions.
    std::vector<std::string> particleFiles() const;
    /// Whether the name's part after its first dot marks a particle description.
    static bool isParticleFile(std::string_view fileName);
    /// The particle descriptions that the file checks found listed, changed or not, in the order they found them. Each
    /// check adds those of its list again; the particle loader reads these from the storage directory.
    const std::vector<std::string>& particleDownloads() const { return particleDownloads_; }
    void addParticleDownload(std::string fileName) { particleDownloads_.push_back(std::move(fileName)); }

private:
    Value versions_;
    std::vector<std::string> particleDownloads_;
};

}
