#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

/// A stretch of valid UTF-8 in one style.
struct TextRun {
    struct Style {
        std::optional<std::uint32_t> color;
        bool bold = false;
        bool italic = false;
        bool underline = false;

        bool operator==(const Style&) const = default;
    };

    std::string text;
    Style style;

    bool operator==(const TextRun&) const = default;
};

/// The simple HTML of mails, notices and the story: <font color>, <b>, <i>, <u>, <p>, <br> and character entities, in
/// any case. Other tags and attributes are passed over, and nothing that they name is loaded.
struct Markup {
    struct Options {
        bool condenseWhite = false;
        bool multiline = true;
    };

    /// Reads any text, however broken.
    static Markup parse(std::string_view source, Options options);

    std::vector<TextRun> runs;
    /// The first thing that was wrong; empty if nothing was.
    std::string problem;
};

}
