#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sandbox/art/Files.h"

namespace veyra::art {

/// One piece of the package, such as an atlas or a sound, that is made as a whole and only when it has changed.
struct Job {
    /// Unique, and fit to be a file name.
    std::string name;
    /// Everything but code that the result depends on, such as the recipe's text.
    std::string input;
    /// The code that it depends on, as beginnings of paths under sandbox/art: "paint/", "styles/Panels".
    std::vector<std::string> code;
    /// Runs on any thread, beside other jobs.
    std::function<Files()> make;
};

}
