/*
 * Keeps the recipes built into the program as parsed statements, on one shelf per kind, chosen by
 * file extension. The constructor fills the shelves, and find reads from them.
 */
#include "sandbox/art/figures/Studio.h"

namespace veyra::art {
namespace {

struct File {
    std::string_view name;
    std::string_view text;
};

constexpr File kFiles[] = {
#include <StudioFiles.inc>
};

constexpr std::pair<Studio::Kind, std::string_view> kExtensions[] = {{Studio::Kind::Drawing, ".drawings"},
                                                                     {Studio::Kind::Rig, ".rigs"},
                                                                     {Studio::Kind::Motion, ".motions"},
                                                                     {Studio::Kind::Skin, ".skins"}};

}

const Studio& Studio::instance() {
    // Built on the first call and kept until the program ends, so references to its statements can
    // be held. Its constructor must not call instance() itself, as the object isn't finished then.
    static const Studio kStudio;
    return kStudio;
}

Studio::Studio() {
    for (const auto& [kind, extension] : kExtensions) {
        Shelf& shelf = shelves_[kind];
        for (const File& file : kFiles) {
            if (!file.name.ends_with(extension)) continue;
            for (const Statement& statement : parseStatements(file.text, file.name)) {
                statement.blamed([&] {
                    // A name must be unique within its kind, even across files, but a rig and a
                    // skin may share one.
                    if (!shelf.emplace(statement.head(), statement).second) throw ArtError("the name is taken");
                });
            }
        }
    }
}

const Statement& Studio::find(Kind kind, std::string_view name) const {
    const auto found = all(kind).find(name);
    if (found == all(kind).end()) throw ArtError("the studio has no '" + std::string(name) + "'");
    return found->second;
}

}
