#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veyra {

/// The name of something that the player owns: a configuration id, "_" and an index, as in "40001_7". Its two parts
/// are read, never changed.
struct GlobalId {
    /// Ignores whatever follows a second underscore.
    explicit GlobalId(std::string_view text);

    /// The text itself if it has an index, else the empty text: what a model keeps as its `globalId`.
    static std::string ifIndexed(std::string_view text);

    std::string text() const { return index ? id + '_' + *index : id; }

    const std::string id;
    const std::optional<std::string> index;
};

}
