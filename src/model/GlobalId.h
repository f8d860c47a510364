#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veyra {

/// The name of something that the player owns: a configuration id, "_" and an index, as in "40001_7".
struct GlobalId {
    /// Ignores whatever follows a second underscore.
    explicit GlobalId(std::string_view text);

    /// The text itself if it has an index, else the empty text: what a model keeps as its `globalId`.
    static std::string ifIndexed(std::string_view text);

    std::string text() const { return index ? id + '_' + *index : id; }

    std::string id;
    std::optional<std::string> index;
};

}
