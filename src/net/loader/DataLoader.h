#pragma once

#include <string>

#include "support/Result.h"

namespace veyra {

/// Reads the game's text files, each once a run.
class DataLoader {
public:
    /// The text of a file's updated copy, or else of the one in that packaged folder, such as "assets/pex/". The cache
    /// goes by the file name alone.
    static Result<std::string> load(std::string_view fileName, std::string_view packagedFolder);
};

}
