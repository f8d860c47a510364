#pragma once

#include <string_view>

#include "platform/Bitmap.h"

namespace veyra {

/// Lengths are in pixels.
struct RichTextOptions {
    double width = 0;
    double fontSize = 18;
    bool wordWrap = true;
    /// Runs of blanks and line ends count as one space, as on a web page.
    bool condenseWhite = false;
    /// Whether <br> and <p> break the line.
    bool multiline = true;
    /// Of the text outside any <font color>.
    std::uint32_t color = 0x000000;
};

/// Draws simple HTML (see Markup.h), left-aligned, into a transparent bitmap of (text width + 2) x (text height + 10).
/// Broken markup is logged under `source` and shown as well as it can be.
Bitmap renderRichText(std::string_view markup, const RichTextOptions& options, std::string_view source = "rich text");

}
