/*
 * Turns the raw texts and lists of the guide tables into step families, start words, hero ids and
 * touch areas.
 */
#include "screens/guide/GuideData.h"

#include "support/Numbers.h"

namespace veyra {

StepFamily familyOf(std::string_view stepId) {
    // The cast drops the fraction: "370012" gives 37, a dialogue, while "470000" gives 47 and
    // falls to Other.
    const auto family = static_cast<int>(parseNumber(stepId) / 10000);
    if (family == static_cast<int>(StepFamily::Dialogue)) return StepFamily::Dialogue;
    if (family == static_cast<int>(StepFamily::Overlay)) return StepFamily::Overlay;
    return StepFamily::Other;
}

std::pair<std::string, std::string> GuideData::startParts() const {
    const std::string_view whole = start;
    const auto cut = whole.find('_');
    if (cut == std::string_view::npos) return {start, {}};
    const auto rest = whole.substr(cut + 1);
    // "FIGHT_12_3" gives "FIGHT" and "12"; without a second "_" the whole rest is the event.
    return {std::string(whole.substr(0, cut)), std::string(rest.substr(0, rest.find('_')))};
}

std::vector<int> FightStepData::wholeNumbers(const Value& list) {
    std::vector<int> numbers;
    for (const auto& item : list.items()) numbers.push_back(item.toInt());
    return numbers;
}

std::optional<Rect> GuideStepData::hole() const {
    // The row gives the centre, then the size.
    if (point.size() < 4) return std::nullopt;
    const Size size{point[2].toNumber(), point[3].toNumber()};
    // A row of 100, 80, 40, 20 becomes a rectangle at 80, 70 that is 40 wide and 20 high.
    return Rect{point[0].toNumber() - size.width / 2, point[1].toNumber() - size.height / 2, size.width, size.height};
}

}
