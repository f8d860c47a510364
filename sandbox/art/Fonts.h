#pragma once

#include <filesystem>
#include <vector>

#include "sandbox/art/Job.h"

namespace veyra::art {

/// The plain and the outlined bitmap font. They hold ASCII, the common Chinese characters, and whatever else is
/// written in the files under these folders.
std::vector<Job> fontJobs(const std::vector<std::filesystem::path>& textFolders);

}
