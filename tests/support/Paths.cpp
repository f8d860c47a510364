/*
 * Resolves paths in the checkout and manages temporary folders that live as long as their object.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace veyra::testing {

namespace fs = std::filesystem;

std::string projectPath(std::string_view relative) {
    return fs::path(VEYRA_ROOT) / relative;
}

// mkdtemp() replaces the X's in place, so path_ then holds the real name.
TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "veyra-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(std::string_view relative, std::string_view bytes) const {
    const auto file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}
