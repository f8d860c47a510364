#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/Value.h"

namespace veyra {

/// The client's own check of a role name, against the packaged file "WordForbid.json". The server has the last word.
class WordForbid {
public:
    /// The name without its white space, or nothing if it is refused: if it holds one of the file's "anywhere" words,
    /// or is found within its "words" written end to end.
    static std::optional<std::string> RegExpForbid(std::string_view name);

    /// The refused words, in the file's order: each row a list that holds one word.
    static const Value& wordForbid();
};

}
