#pragma once

#include <filesystem>
#include <vector>

#include "sandbox/art/Job.h"

namespace veyra::art {

/// The plain and the outlined bitmap font, each on two pages: the first with ASCII, some signs and whatever else is
/// written in the files under these folders, the second with the rest of the common Chinese characters.
std::vector<Job> fontJobs(const std::vector<std::filesystem::path>& textFolders);

}
