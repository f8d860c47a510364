/*
 * Builds star rows and hero pictures as single batches, and turns error ids and seconds into text.
 * The functions keep no state between calls, and each picture is a new batch that belongs to the
 * caller.
 */
#include "screens/common/ViewDataHelper.h"

#include <fmt/core.h>

#include "config/GameData.h"
#include "support/Log.h"
#include "ui/assets/QMutils.h"
#include "ui/primitives/QMImage.h"

namespace veyra::ViewDataHelper {
namespace {
constexpr int kStarsPerTier = 5;
/// The star of each tier of five, from the plainest.
constexpr std::string_view kTierStars[] = {"heroStar1", "heroStar2", "heroStar3"};
constexpr int kMostStars = kStarsPerTier * std::ssize(kTierStars);
constexpr double kStarScale = 1.7;
}

Ref<QMQuadBatch> getStars(int stars, bool isRePivot, double offsetX) {
    auto row = make<QMQuadBatch>();
    row->setName("stars");
    if (stars <= 0) return row;

    // Counting from zero keeps a full tier in its own row: 10 stars give 9, so tier 1 with five
    // stars, while 7 give 6, so tier 1 with two. Anything above 15 shows as 15.
    const int last = std::min(stars, kMostStars) - 1;
    const auto star = QMutils::getIMG(kTierStars[last / kStarsPerTier], {.scale = kStarScale});
    for (int index = 0; index <= last % kStarsPerTier; ++index) {
        star->setX(index * offsetX);
        row->addObject(star.get());
    }
    // The width is known only once the stars are in.
    if (isRePivot) row->setPivotX(row->width() / 2);
    return row;
}

Ref<QMQuadBatch> getHeroBigIcon(std::string_view name) {
    auto icon = make<QMQuadBatch>();
    icon->setName(std::string(name));
    for (const auto& picture : {std::string(name), std::string(name) + "_bottom"}) {
        icon->addObject(QMutils::getIMG(picture).get());
    }
    return icon;
}

std::string getError(const Value& errorId) {
    const Value& name = GameData::getItemConfig(errorId)["name"];
    if (!name.isNull()) return name.toText();
    logMissing("error", errorId.toText());
    return errorId.toText();
}

std::string timeFormat(int seconds, bool isBitmap) {
    // A negative time reads 00:00. Minutes don't roll over into hours: 3725 seconds read 62:05.
    seconds = std::max(0, seconds);
    return fmt::format("{:02}{}{:02}", seconds / 60, isBitmap ? 'm' : ':', seconds % 60);
}

}
