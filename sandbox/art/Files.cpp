/*
 * Reads, writes and lists whole files, byte for byte. A write goes to a draft beside the target
 * that is then renamed over it, and a listing comes back sorted, so its order doesn't depend on
 * the file system.
 */
#include "sandbox/art/Files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "sandbox/art/ArtError.h"

namespace veyra::art {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::string contents(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) {
        throw ArtError("can't read " + path.string());
    }
    return contents;
}

void writeFile(const fs::path& path, std::string_view contents) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The process id keeps two programs that write the same path from sharing a draft, and lying
    // in the target's folder keeps the rename within one file system.
    const fs::path draft = path.string() + ".draft" + std::to_string(getpid());
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size is given.
    if (!std::ofstream(draft, std::ios::binary).write(contents.data(), std::ssize(contents)).flush()) {
        throw ArtError("can't write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}
