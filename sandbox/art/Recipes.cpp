/*
 * Turns recipe files into jobs. The constructor groups the files by product; jobs() reads each
 * group's statements in order and hands them to jobsOf(), which gives the sound jobs, one job for
 * each empty atlas or member of a family, or a single job of the kind that the extension names.
 * Recipes are read at once, but pictures are drawn only when a job's make is called. The jobs
 * refer to the caller's shapes, which must outlive them.
 */
#include "sandbox/art/Recipes.h"

#include "sandbox/art/Skeleton.h"
#include "sandbox/art/atlas/Atlas.h"
#include "sandbox/art/sound/Sounds.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

// Takes the name only to fit Kind::make: the files are called after their pictures and lie at the
// top of the package.
Files makePicture(const std::string&, const std::vector<Statement>& statements, const Shapes& shapes) {
    Files files;
    for (const auto& [name, bitmap] : drawPictures(statements, shapes)) files[name + ".png"] = bitmap.png();
    return files;
}

/// A kind of recipe that draws pictures, and is followed as one job.
struct Kind {
    std::string_view extension;
    Files (*make)(const std::string& name, const std::vector<Statement>&, const Shapes&);
    // Comes on top of what codeOfPictures() finds for the statements.
    std::vector<std::string> code;
};

const Kind& kindOf(const std::string& extension) {
    // Static, because jobs keep a reference to their kind until they run.
    static const Kind kKinds[] = {
        {".atlas", makeAtlas, {"atlas/"}},
        {".skeleton", makeSkeleton, {"atlas/Sheet", "Skeleton"}},
        {".picture", makePicture, {}},
    };
    const auto kind = std::ranges::find(kKinds, extension, &Kind::extension);
    if (kind == std::end(kKinds)) throw ArtError("no kind of recipe ends in '" + extension + "'");
    return *kind;
}

std::vector<Statement> readStatements(const std::vector<std::filesystem::path>& files) {
    std::vector<Statement> statements;
    for (const auto& file : files) {
        std::ranges::move(parseStatements(readFile(file), file.filename().string()), std::back_inserter(statements));
    }
    return statements;
}

/// Each picture gives a skeleton of its name, in which it is called "picture". The other lines are common to all.
std::map<std::string, std::vector<Statement>> membersOfFamily(const std::vector<Statement>& statements) {
    const auto isCommon = [](const Statement& statement) {
        const std::string& head = statement.head();
        return head == "define" || head == "bone" || head == "animation" || head == "track";
    };
    std::map<std::string, std::vector<Statement>> members;
    for (const Statement& picture : statements) {
        if (isCommon(picture)) continue;
        // Going through all statements again for each picture keeps the recipe's order. From the
        // lines define, wolf, bear, bone, the member "wolf" gets define, wolf, bone, and "bear"
        // gets define, bear, bone.
        auto& recipe = members[picture.head()];
        for (const Statement& statement : statements) {
            if (isCommon(statement) || &statement == &picture) recipe.push_back(statement);
            // Renames the copy just added, not the statement in the list. The shared bone lines
            // can then ask for image=picture in every member.
            if (&statement == &picture) recipe.back().clauses.front().front().value = "picture";
        }
    }
    return members;
}

/// Names the recipe in an error that doesn't come from one of its lines.
std::function<Files()> blamedOn(const std::string& recipe, std::function<Files()> make) {
    // Copies the name and the function, since the job runs long after this call has returned.
    return [=] {
        try {
            return make();
        } catch (const std::exception& error) {
            // For the recipe "main.atlas", a message that starts with "main." already tells its
            // place and stays as it is, even if it names "main.city.atlas". Another one, such as
            // "unknown bone 'arm'", gets "main.atlas: " in front.
            const bool placed = std::string_view(error.what()).starts_with(split(recipe, ".").front() + ".");
            throw ArtError((placed ? "" : recipe + ": ") + error.what());
        }
    };
}

}

Recipes::Recipes(const std::filesystem::path& folder, const Shapes& shapes) : shapes_(shapes) {
    for (const auto& file : filesUnder(folder)) {
        // The name ends at the first dot but the extension starts at the last, so
        // "main.city.atlas" is filed under "main" and ".atlas", and the middle part counts for
        // neither.
        files_[{split(file.filename().string(), ".").front(), file.extension()}].push_back(file);
    }
    // The file with the plain name comes first, so that the others can use what it defines.
    for (auto& [product, files] : files_) {
        // The stem of "main.atlas" is "main", without an extension; that of "main.city.atlas" is
        // "main.city", which has one. A stable partition leaves the others sorted.
        std::ranges::stable_partition(files, [](const auto& file) { return !file.stem().has_extension(); });
    }
}

std::vector<Job> Recipes::jobs() const {
    std::vector<Job> jobs;
    for (const auto& [product, files] : files_) {
        try {
            std::ranges::move(jobsOf(product, readStatements(files)), std::back_inserter(jobs));
        } catch (const ArtError& error) {
            const std::string name = product.first + product.second;
            // The error is put off until the job runs, so that it ends up in the generator's
            // report and the other products still get their jobs.
            jobs.push_back({name, error.what(), {}, blamedOn(name, [error]() -> Files { throw error; })});
        }
    }
    return jobs;
}

std::vector<Job> Recipes::jobsOf(const Product& product, const std::vector<Statement>& statements) const {
    const auto& [name, extension] = product;
    if (extension == ".sounds") return soundJobs(statements);
    if (extension == ".empty") {
        std::vector<Job> jobs;
        for (const Statement& statement : statements) {
            // Each line's first word names an atlas that is made from no statements at all. An
            // atlas always gives exactly one job, hence front().
            jobs.push_back(jobsOf({std::string(statement.head()), ".atlas"}, {}).front());
        }
        return jobs;
    }

    if (extension == ".skeletons") {
        std::vector<Job> jobs;
        for (const auto& [member, recipe] : membersOfFamily(statements)) {
            jobs.push_back(jobsOf({member, ".skeleton"}, recipe).front());
        }
        return jobs;
    }

    const Kind& kind = kindOf(extension);
    Job job{name + extension, "", codeOfPictures(statements)};
    // The text becomes part of the job's hash, so an edited statement makes the job run again.
    for (const Statement& statement : statements) job.input += statement.text + "\n";
    job.code.insert(job.code.end(), kind.code.begin(), kind.code.end());
    // The name and the statements are copied into the job; only the kind and the shapes are held
    // by reference.
    job.make =
        blamedOn(job.name, [=, &kind, &shapes = shapes_] { return kind.make(product.first, statements, shapes); });
    return {job};
}

std::vector<Picture> Recipes::pictures(const std::string& name) const {
    std::vector<Picture> pictures;
    for (const auto& [product, files] : files_) {
        if (product.first != split(name, ".").front()) continue;
        std::vector<Statement> statements = readStatements(files);
        // With the name "main.city", the product is "main", and only pictures from files that
        // begin with "main.city." stay. Definitions stay from all its files, because those
        // pictures may use them.
        std::erase_if(statements, [&](const Statement& statement) {
            return statement.head() != "define" && !statement.where.starts_with(name + ".");
        });
        // Products of every extension are searched, so the heads of atlas and skeleton lines that
        // draw nothing are listed together.
        std::ranges::move(drawPictures(statements, shapes_, {"particles", "bone", "animation", "track"}),
                          std::back_inserter(pictures));
    }
    return pictures;
}

}
