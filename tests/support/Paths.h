#pragma once

#include <string>
#include <string_view>

namespace veyra::testing {

/// The full path of a file or folder of the checkout, such as "sandbox/content" or "build/screens".
std::string projectPath(std::string_view relative);

/// A fresh folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    /// Writes a file, making its folders, and gives its full path.
    std::string write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path_;
};

}
