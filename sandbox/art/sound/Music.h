#pragma once

#include <vector>

#include "sandbox/art/Job.h"

namespace veyra::art {

/// The two loops, "main" and "battle".
std::vector<Job> musicJobs();

}
