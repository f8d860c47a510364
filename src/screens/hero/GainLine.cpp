#include "screens/hero/GainLine.h"

#include <cmath>

#include "support/Numbers.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kGap = 8;
/// A percentage keeps two decimals, so that the error of the multiplication never shows.
constexpr double kPercentSteps = 10000;

}

Ref<QMSprite> gainLine(std::string_view picture, const std::string& amount, bool loss, std::string_view fallback) {
    auto line = make<QMSprite>();
    const auto name = line->addImage(picture, {}, {.defaultImg = fallback});
    const auto number =
        line->addGlyphs(Value(amount), {name->width() + kGap, 0}, {.type = loss ? "font_red" : "font_green"});
    // Glyphs stand on their point, so the number is lowered until its middle meets the name's.
    number->setY((name->height() + number->height()) / 2);
    return line;
}

std::string bonusAmount(double value) {
    if (value < 1) return "+" + numberText(std::round(value * kPercentSteps) / (kPercentSteps / 100)) + "%";
    return "+" + numberText(value);
}

}
