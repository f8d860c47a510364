#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sandbox/art/Job.h"

namespace veyra::art {

/// Brings a package folder up to date with a list of jobs, in parallel. Results are kept under a hash of all that went
/// into them, in a cache that any number of checkouts may share.
class Generator {
public:
    struct Report {
        /// The jobs that had to be run, and one message for each that failed; both sorted.
        std::vector<std::string> made;
        std::vector<std::string> errors;
    };

    Generator(std::filesystem::path package, std::filesystem::path cache);

    /// A job that fails leaves its earlier files in place, and doesn't stop the others.
    Report run(const std::vector<Job>& jobs) const;

private:
    bool update(const Job& job) const;
    bool isInstalled(const std::string& name, const std::string& hash) const;
    void store(const Files& files, const std::filesystem::path& entry) const;
    void install(const std::string& name, const std::string& hash) const;
    void uninstall(const std::filesystem::path& receipt, const std::vector<std::string>& kept) const;
    void removeAbandoned(const std::vector<Job>& jobs) const;
    void pruneCache() const;

    std::filesystem::path package_;
    std::filesystem::path cache_;
    /// One file a job: its hash, and then the files that it put into the package.
    std::filesystem::path receipts_;
};

}
