#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/art/ArtError.h"

namespace veyra::art {

/// A bare value, or `key=value`.
struct Word {
    std::string key;
    std::string value;
};

using Clause = std::vector<Word>;

/// One line of a recipe with its indented continuations: clauses of words, separated by bars. See docs/art.md.
struct Statement {
    /// File and line.
    std::string where;
    std::string text;
    /// Never empty, and neither is any clause.
    std::vector<Clause> clauses;

    const std::string& head() const { return clauses.front().front().value; }

    /// Runs the action, and puts this statement's place and name before any error that it throws.
    template <class Action>
    auto blamed(Action action) const {
        try {
            return action();
        } catch (const std::exception& error) {
            throw ArtError(where + ": " + head() + ": " + error.what());
        }
    }
};

/// A line with lists in braces gives one statement for each of their items.
std::vector<Statement> parseStatements(std::string_view text, std::string_view fileName);

/// The clause without its first words.
std::span<const Word> wordsAfter(const Clause& clause, size_t count);

}
