#pragma once

#include "sandbox/art/Job.h"
#include "sandbox/art/recipe/Statement.h"

namespace veyra::art {

/// One job for each sound effect of a ".sounds" recipe.
std::vector<Job> soundJobs(const std::vector<Statement>& statements);

}
