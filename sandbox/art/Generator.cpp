/*
 * Brings the package up to date by comparing hashes: a job's hash names its folder in the cache
 * and stands first in its receipt in the package. A run first removes what abandoned jobs had
 * installed, then lets worker threads draw jobs from a shared counter. Each job is skipped, copied
 * from the cache, or made, stored there and then copied. The report is shared too, and is filled
 * under a mutex.
 */
#include "sandbox/art/Generator.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "sandbox/art/ArtError.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

namespace fs = std::filesystem;

// Counted from the last installation, as install() renews the entry's time.
constexpr std::chrono::days kCacheLife{7};

struct SourceHash {
    std::string_view file;
    std::string_view hash;
};

/// Compiled in, so that a stale program can't file its results under the hashes of newer sources.
constexpr SourceHash kSourceHashes[] = {
#include <ArtSourceHashes.inc>
};

/// 64-bit FNV-1a of the job's name, input and code.
std::string hashOf(const Job& job) {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](std::string_view text) {
        for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    };
    add(job.name);
    add(job.input);
    for (const SourceHash& source : kSourceHashes) {
        // One matching beginning is enough: "paint/" takes in each listed source whose path starts
        // so, and a change in one of them gives the job a new hash.
        if (std::ranges::any_of(job.code, [&](const std::string& start) { return source.file.starts_with(start); })) {
            add(source.hash);
        }
    }
    return fmt::format("{:016x}", hash);
}

std::vector<std::string> readReceipt(const fs::path& receipt) {
    return split(fs::exists(receipt) ? readFile(receipt) : "", "\n");
}

}

Generator::Generator(fs::path package, fs::path cache)
    : package_(std::move(package)), cache_(std::move(cache)), receipts_(package_ / ".receipts") {}

Generator::Report Generator::run(const std::vector<Job>& jobs) const {
    // Must come before the workers start: a file that has passed from an abandoned job to a new
    // one would otherwise be removed after it was written.
    removeAbandoned(jobs);

    Report report;
    std::mutex reporting;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                const Job& job = jobs[index];
                // The search finds the first job of that name, so a second one fails here while
                // the first is still made.
                if (&*std::ranges::find(jobs, job.name, &Job::name) != &job)
                    throw ArtError(job.name + " is made twice");
                if (!update(job)) continue;
                const std::lock_guard lock(reporting);
                report.made.push_back(job.name);
            } catch (const std::exception& error) {
                const std::lock_guard lock(reporting);
                report.errors.push_back(error.what());
            }
        }
    };
    // hardware_concurrency() may return 0 when the number isn't known.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the jthreads joins them, so from here on the report is complete and no longer
    // shared.
    workers.clear();

    std::ranges::sort(report.made);
    std::ranges::sort(report.errors);
    // The cache gains entries only when a job has been run.
    if (!report.made.empty()) pruneCache();
    return report;
}

/// Tells whether the job had to be run.
bool Generator::update(const Job& job) const {
    const std::string hash = hashOf(job);
    if (isInstalled(job.name, hash)) return false;
    const bool cached = fs::exists(cache_ / hash);
    // Even a fresh result goes through the cache, because install() copies from there.
    if (!cached) store(job.make(), cache_ / hash);
    install(job.name, hash);
    return !cached;
}

bool Generator::isInstalled(const std::string& name, const std::string& hash) const {
    const std::vector<std::string> lines = readReceipt(receipts_ / name);
    // A matching hash isn't enough: if a listed file has been deleted from the package, the job is
    // installed again. Files are looked up, not compared.
    return lines.front() == hash &&
           std::all_of(lines.begin() + 1, lines.end(), [&](const auto& file) { return fs::exists(package_ / file); });
}

void Generator::store(const Files& files, const fs::path& entry) const {
    // The entry is filled under another name and then renamed, so a folder that bears a hash is
    // whole, and update() can go by its existence.
    const fs::path draft = entry.string() + ".draft" + std::to_string(getpid());
    fs::create_directories(draft);
    for (const auto& [path, contents] : files) writeFile(draft / path, contents);
    // If another checkout has stored the same entry meanwhile, that one serves as well.
    std::error_code taken;
    fs::rename(draft, entry, taken);
    if (taken) fs::remove_all(draft);
}

void Generator::install(const std::string& name, const std::string& hash) const {
    const fs::path entry = cache_ / hash;
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    std::vector<std::string> lines{hash};
    for (const fs::path& file : filesUnder(entry)) {
        lines.push_back(file.lexically_relative(entry));
        writeFile(package_ / lines.back(), readFile(file));
    }
    // New files are in place before old ones go, and files on both lists stay. The receipt is
    // written last: an installation that stops after uninstall() leaves none, and the next run
    // repeats it.
    uninstall(receipts_ / name, lines);
    writeFile(receipts_ / name, join(lines, "\n"));
}

void Generator::uninstall(const fs::path& receipt, const std::vector<std::string>& kept) const {
    const std::vector<std::string> lines = readReceipt(receipt);
    for (auto file = lines.begin() + 1; file != lines.end(); ++file) {
        if (std::ranges::find(kept, *file) == kept.end()) fs::remove(package_ / *file);
    }
    fs::remove(receipt);
}

void Generator::removeAbandoned(const std::vector<Job>& jobs) const {
    for (const fs::path& receipt : filesUnder(receipts_)) {
        if (std::ranges::find(jobs, receipt.filename().string(), &Job::name) == jobs.end()) uninstall(receipt, {});
    }
}

void Generator::pruneCache() const {
    // Other checkouts rename and remove entries at the same time, so one that has vanished is no error.
    std::error_code vanished;
    const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
    for (const auto& entry : fs::directory_iterator(cache_)) {
        // On an error last_write_time() returns the smallest time there is, which would pass for
        // old, hence the second test.
        if (entry.last_write_time(vanished) < oldest && !vanished) fs::remove_all(entry, vanished);
    }
}

}
