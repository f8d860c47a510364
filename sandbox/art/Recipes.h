#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "sandbox/art/Job.h"
#include "sandbox/art/recipe/Picture.h"

namespace veyra::art {

/// The recipe files under a folder. A file's extension says what it makes, and its name up to the first dot what that
/// is called: "main.atlas" and "main.city.atlas" make one atlas together.
class Recipes {
public:
    Recipes(const std::filesystem::path& folder, const Shapes& shapes);

    /// A recipe that can't be read gives a job that fails.
    std::vector<Job> jobs() const;

    /// The pictures of the recipes whose file names begin with that name and a dot.
    std::vector<Picture> pictures(const std::string& name) const;

private:
    /// The name and the extension.
    using Product = std::pair<std::string, std::string>;

    std::vector<Job> jobsOf(const Product& product, const std::vector<Statement>& statements) const;

    std::map<Product, std::vector<std::filesystem::path>> files_;
    const Shapes& shapes_;
};

}
