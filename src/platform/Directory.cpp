/*
 * Reads, lists and replaces files below one folder. File names pass through `pathOf`, whose empty
 * result marks a refused name: `read` and `write` report it, while `exists` and `list` find
 * nothing. `claim` locks a file in the folder for as long as the returned object lives. The
 * package and storage folders sit together in one singleton, where the setters replace them.
 */
#include "platform/Directory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Reads `errno`, so call it straight after the failure, before another call can change it.
Error systemError(std::string_view path) {
    return {fmt::format("{}: {}", path, std::generic_category().message(errno))};
}

Error badName(std::string_view name) {
    return {fmt::format("{}: not a name inside the folder", name)};
}

// Tries each ancestor from the root down. Results are ignored, as a folder may exist already; a
// real failure shows when the caller opens its file. Existing folders keep their permissions.
void makePrivateFolders(const fs::path& folder) {
    fs::path path;
    for (const auto& step : folder) ::mkdir((path /= step).c_str(), S_IRWXU);
}

std::string defaultPackagePath() {
    std::error_code ignored;
    // If the link cannot be read, this comes to "package" in the working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "package";
}

std::string defaultStoragePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and HOME is used instead.
    if (data && *data == '/') return fs::path(data) / "veyra";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/veyra";
}

struct Directories {
    Directory package{defaultPackagePath()};
    Directory storage{defaultStoragePath()};
};

}

std::string Directory::pathOf(std::string_view name) const {
    const auto steps = split(name, "/");
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused although it would stay
    // inside. A zero byte would cut the path short at the C calls.
    if (name.find('\0') != name.npos || std::ranges::find(steps, "..") != steps.end()) return {};
    return fmt::format("{}{}{}", path_, name.starts_with('/') ? "" : "/", name);
}

bool Directory::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::is_regular_file(pathOf(name), ignored);
}

Result<std::string> Directory::read(std::string_view name) const {
    const std::string path = pathOf(name);
    if (path.empty()) return badName(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return Error{fmt::format("{}: {}", path, error.message())};

    const File file(std::fopen(path.c_str(), "rbe"));
    std::string bytes(size, '\0');
    // An empty file passes, since both sides are 0; one that has shrunk since it was measured is
    // an error.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) return systemError(path);
    return bytes;
}

std::vector<std::string> Directory::list(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that is missing or cannot be opened gives an empty list.
    for (const auto& entry : fs::directory_iterator(pathOf(folder), ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

Result<std::string> Directory::write(std::string_view name, std::string_view bytes) const {
    const std::string path = pathOf(name);
    if (path.empty()) return badName(name);
    makePrivateFolders(fs::path(path).parent_path());

    // Lies in the same folder because a rename cannot cross file systems. `mkostemp` fills in the
    // X's and lets only the user read and write the file, which the rename keeps.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    const File file(descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb"));
    if (!file) return systemError(path);
    // `fwrite` returns 0 for no bytes, which would look like a failure.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // The order matters: stdio's buffer goes to the kernel, then to the disk, and only then does
    // the file take the real name. Renamed sooner, it could be incomplete after a crash.
    if (written && std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0 &&
        std::rename(temporary.c_str(), path.c_str()) == 0) {
        return path;
    }
    // Made before the removal, which may change `errno`.
    const Error error = systemError(path);
    std::remove(temporary.c_str());
    return error;
}

FolderClaim::~FolderClaim() {
    ::close(descriptor_);
}

std::unique_ptr<FolderClaim> Directory::claim() const {
    makePrivateFolders(path_);
    // A lock of the open file, not of the process: a second claim fails here too, and a crash lets go of it.
    const int descriptor = ::open(pathOf("claimed").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return nullptr;
    // `LOCK_NB` fails at once instead of waiting. The file stays behind when the claim ends; only
    // the lock counts, not its presence.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    // The claim now owns the descriptor, and closing it releases the lock.
    return std::make_unique<FolderClaim>(descriptor);
}

const Directory& packageDirectory() {
    return singleton<Directories>().package;
}

const Directory& storageDirectory() {
    return singleton<Directories>().storage;
}

void setPackageDirectory(std::string path) {
    singleton<Directories>().package = Directory(std::move(path));
}

void setStorageDirectory(std::string path) {
    singleton<Directories>().storage = Directory(std::move(path));
}

}
