#pragma once

#include <string_view>

#include "sandbox/art/paint/Path.h"

namespace veyra::art {

/// The bold faces of Noto CJK: sans for figures and labels, serif for titles.
enum class Typeface { Sans, Serif };

/// The height of a capital letter in both faces, as a share of the font size.
constexpr double kCapHeight = 0.74;

/// One line of text as an outline, with the pen starting at the origin on the baseline.
struct TextLine {
    Path path;
    double advance = 0;
};

TextLine outlineText(std::string_view text, Typeface face, double size);

}
