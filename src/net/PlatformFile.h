#pragma once

#include <string>
#include <string_view>

#include "support/Value.h"

namespace veyra {

/// What the packaged file "PlatformType.txt" says about this build. PlantFormLoader reads it.
struct PlatformFile {
    static constexpr std::string_view kFileName = "PlatformType.txt";

    static PlatformFile& instance();

    /// Names the build to the version service. "0" and "1" are developers' builds.
    std::string platformTypeNumber;
    /// Whether the atlases of the ATF kind are packaged as compressed textures rather than as PNG files.
    bool packageByAtf = false;

    /// Reads the file, and turns on a developer's debug output and frame statistics. False if it can't be read.
    bool load();
    /// The same with the file's text. False if it is no JSON.
    bool read(std::string_view text);

private:
    bool apply(const Value& file);
};

}
