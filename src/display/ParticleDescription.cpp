/*
 * Turns the XML of a particle file into a ParticleDescription, converting degrees to radians on
 * the way. One Reader fetches the attributes and puts 0 in place of a bad number, so parse() can
 * fill the whole description first and ask for the fault once at the end. Only a description
 * without faults and with a positive rate gets out.
 */
#include "display/ParticleDescription.h"

#include <fmt/core.h>

#include <cmath>

#include "support/Numbers.h"
#include "support/Text.h"
#include "support/Xml.h"

namespace veyra {
namespace {

constexpr double kDegree = radians(1);

/// Reads attributes, and remembers the first one that is not a number.
class Reader {
public:
    double number(const XmlElement& element, std::string_view attribute, double fallback = 0) {
        return checked(element[attribute].numberOr(fallback), element, attribute);
    }

    // A leading "#" becomes "0x", so "#FF8000" is parsed as the hexadecimal number 0xFF8000. A
    // missing attribute is no fault and gives the fallback.
    std::uint32_t color(const XmlElement& element, std::string_view attribute, std::uint32_t fallback) {
        if (element[attribute].isNull()) return fallback;
        return toUint32(checked(parseNumber(replaceFirst(element[attribute].toText(), "#", "0x")), element, attribute));
    }

    ParticleDescription::Varied varied(const XmlElement& element, double fallback = 0, double unit = 1) {
        return {number(element, "value", fallback) * unit, number(element, "spread") * unit};
    }

    // Without an end the value stays at its start. The start is kept in the file's unit until the
    // return, because as the fallback for the end it is multiplied there too: a lone start of 90
    // with kDegree gives about 1.571 at both ends.
    ParticleDescription::Ramp ramp(const XmlElement& element, double fallback = 0, double unit = 1) {
        const double start = number(element, "start", fallback);
        return {start * unit, number(element, "end", start) * unit, number(element, "spread") * unit};
    }

    const std::string& fault() const { return fault_; }

private:
    // Only the first fault is kept; later ones don't overwrite it.
    double checked(double number, const XmlElement& element, std::string_view attribute) {
        if (std::isfinite(number)) return number;
        if (fault_.empty()) fault_ = fmt::format("the {} of <{}> is not a number", attribute, element.name);
        return 0;
    }

    std::string fault_;
};

}

Result<ParticleDescription> ParticleDescription::parse(std::string_view xml, std::string_view source) {
    const auto root = parseXml(xml, source);
    if (!root) return root.error();
    if (root->name != "particles") return Error{fmt::format("{}: not a particle description", source)};

    Reader read;
    const XmlElement& position = root->child("position");
    ParticleDescription description{
        .rate = read.number(*root, "rate"),
        .additive = (*root)["blend"].toText() == "add",
        .life = read.varied(root->child("life"), 1),
        .x = {read.number(position, "x"), read.number(position, "spreadX")},
        .y = {read.number(position, "y"), read.number(position, "spreadY")},
        .direction = read.varied(root->child("direction"), 0, kDegree),
        .speed = read.varied(root->child("speed")),
        .gravity = {read.number(root->child("gravity"), "x"), read.number(root->child("gravity"), "y")},
        .turn = read.number(root->child("swirl"), "turn") * kDegree,
        .pull = read.number(root->child("swirl"), "pull"),
        .rotation = read.ramp(root->child("rotation"), 0, kDegree),
        .alpha = read.ramp(root->child("alpha"), 1),
        .fadeIn = read.number(root->child("alpha"), "fadeIn"),
        .startColor = read.color(root->child("color"), "start", 0xFFFFFF),
    };
    // Set after the rest because its fallback is the start colour just read, so a file with one
    // colour keeps it for the whole life.
    description.endColor = read.color(root->child("color"), "end", description.startColor);
    // The start decides whether there is a size at all. Without it the size stays empty, even if
    // an end is given, and ParticleSystem fills in the picture's width.
    if (const XmlElement& size = root->child("size"); !size["start"].isNull()) description.size = read.ramp(size);

    // This comes before the check of the rate: a malformed rate was read as 0 and would otherwise
    // be reported as missing.
    if (!read.fault().empty()) return Error{fmt::format("{}: {}", source, read.fault())};
    if (description.rate <= 0) return Error{fmt::format("{}: no rate", source)};
    return description;
}

}
