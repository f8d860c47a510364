#pragma once

#include <string>
#include <vector>

#include "support/Value.h"

namespace veyra {

/// The files that the version reply lists. FileLoader downloads them into the storage directory, under their bare
/// names, and from there they are read in place of the packaged copies.
class UpdatedFiles {
public:
    static UpdatedFiles& instance();

    /// Takes the version reply's map of file names to versions, without the names that aren't plain file names.
    void setVersions(const Value& versions);
    std::span<const Member> versions() const { return versions_.members(); }

    /// Whether the file is read from the storage directory.
    bool checkFileSourse(std::string_view fileName) const { return versions_[fileName].truthy(); }
    /// The full path of a file's updated copy, or else of the one in that packaged folder, such as "assets/mp3/".
    std::string pathOf(std::string_view fileName, std::string_view packagedFolder) const;
    /// The listed particle descriptions.
    std::vector<std::string> particleFiles() const;

private:
    Value versions_;
};

}
