#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veyra::art {

/// Contents by path within the package.
using Files = std::map<std::string, std::string>;

std::string readFile(const std::filesystem::path& path);

/// Makes the folders on the way, and replaces the file in one step: a running game never reads half of it.
void writeFile(const std::filesystem::path& path, std::string_view contents);

/// Every file under the folder, sorted; none if there is no such folder.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder);

}
