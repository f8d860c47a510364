/*
 * Turns the command line into one of two tasks and an exit code. Both need the shapes and the
 * recipes loaded first, since the recipes are built from the shapes. A build gathers the jobs from
 * every source into one list and hands it to the generator in a single run, while a sheet draws
 * the chosen pictures of one recipe straight to an output file. Failures that are thrown end up in
 * main as exit code 1, and wrong usage gives 2.
 */
#include <fmt/format.h>

#include <span>

#include "sandbox/art/ContactSheet.h"
#include "sandbox/art/Fonts.h"
#include "sandbox/art/Generator.h"
#include "sandbox/art/Recipes.h"
#include "sandbox/art/figures/FigureJobs.h"
#include "sandbox/art/sound/Music.h"

namespace veyra::art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: veyra-art ROOT ICON-LIST build PACKAGE CACHE
       veyra-art ROOT ICON-LIST sheet OUTPUT RECIPE [NAME-START...]
scripts/art fills in the paths.
)";

/// The files that go into the package as they are.
Job copyJob(const fs::path& folder) {
    Files files;
    std::string input;
    for (const fs::path& file : filesUnder(folder)) {
        const std::string name = file.lexically_relative(folder);
        // The assignment inside the sum reads each file once, for the input text and for the
        // result. The name is part of the input too, so a renamed file changes it even if its
        // contents stay the same.
        input += name + "\n" + (files[name] = readFile(file));
    }
    // The function gets its own copy of the files, because it runs after this scope has ended.
    return {"package", input, {}, [files] { return files; }};
}

int build(const fs::path& root, const Recipes& recipes, const Generator& generator) {
    // The longest jobs come first, so that they don't end up running alone.
    std::vector<Job> jobs = fontJobs({root / "src", root / "sandbox/content", root / "sandbox/server"});
    std::ranges::move(musicJobs(), std::back_inserter(jobs));
    std::ranges::move(recipes.jobs(), std::back_inserter(jobs));
    std::ranges::move(figureJobs(), std::back_inserter(jobs));
    jobs.push_back(copyJob(root / "sandbox/package"));

    const Generator::Report report = generator.run(jobs);
    if (!report.made.empty()) fmt::print("art: made {} of {} pieces\n", report.made.size(), jobs.size());
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    // One failed piece is enough for exit code 1, even if others were made.
    return report.errors.empty() ? 0 : 1;
}

int sheet(const Recipes& recipes, const fs::path& output, const std::string& recipe,
          std::span<const std::string> starts) {
    std::vector<Picture> pictures = recipes.pictures(recipe);
    // A picture stays if its name begins with at least one of the starts; without starts they all
    // stay.
    std::erase_if(pictures, [&](const Picture& picture) {
        const auto begins = [&](const std::string& start) { return picture.name.starts_with(start); };
        return !starts.empty() && std::ranges::none_of(starts, begins);
    });
    if (pictures.empty()) throw ArtError(recipe + " has no such pictures");
    writeFile(output, contactSheet(pictures).png());
    fmt::print("{}\n", output.string());
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    // The program's name is already gone, so five arguments are ROOT, ICON-LIST, the command and
    // its two operands.
    if (arguments.size() < 5 || (arguments[2] != "build" && arguments[2] != "sheet")) {
        fmt::print(stderr, kUsage);
        return 2;
    }
    const fs::path root = arguments[0];
    const Shapes shapes(readFile(arguments[1]));
    const Recipes recipes(root / "sandbox/art/recipes", shapes);
    // With exactly five arguments the span is empty, which makes the sheet show the whole recipe.
    return arguments[2] == "build" ? build(root, recipes, Generator(arguments[3], arguments[4]))
                                   : sheet(recipes, arguments[3], arguments[4], std::span(arguments).subspan(5));
}

}
}

int main(int count, char** arguments) {
    try {
        return veyra::art::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
