#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/Result.h"

namespace veyra {

/// Holds a folder for one process while it lives.
class FolderClaim {
public:
    explicit FolderClaim(int descriptor) : descriptor_(descriptor) {}
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

private:
    int descriptor_;
};

/// A folder and the files under it. Names are relative, with or without a leading "/"; one that would lead out of the
/// folder is treated as missing. A copy may be used on any thread.
class Directory {
public:
    explicit Directory(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    /// The full path of a name; empty for one that leads outside.
    std::string pathOf(std::string_view name) const;

    /// Whether there is a file of that name.
    bool exists(std::string_view name) const;
    Result<std::string> read(std::string_view name) const;
    /// The bare names of the files in a subfolder, sorted.
    std::vector<std::string> list(std::string_view folder) const;

    /// Replaces a whole file, so that after a crash it is either the old or the new, and gives its full path.
    /// What it creates is private to the user.
    Result<std::string> write(std::string_view name, std::string_view bytes) const;

    /// Claims the folder for this process alone, until the claim is dropped or the process ends; none if another
    /// process holds it, or it cannot be made.
    std::unique_ptr<FolderClaim> claim() const;

private:
    std::string path_;
};

/// What ships with the game: the folder "package" beside the executable.
const Directory& packageDirectory();
/// Where the game keeps its saves and downloads: "veyra" under XDG_DATA_HOME.
const Directory& storageDirectory();

/// For tests, before the directory is first used. They hold until the singletons are reset.
void setPackageDirectory(std::string path);
void setStorageDirectory(std::string path);

}
