#pragma once

#include "sandbox/art/Job.h"

namespace veyra::art {

/// One skeleton for each skin of the studio that has a rig and is not a mere base for others.
std::vector<Job> figureJobs();

}
