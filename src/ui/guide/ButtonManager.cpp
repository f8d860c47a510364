/*
 * Holds one unlock condition per feature and checks it against the player's progress. The answers
 * come from lockText(), where no value means open, an empty text means locked with nothing to open
 * it, and other text is the tip to show. Progress is asked anew at each check, but a button keeps
 * the state it got when it was registered.
 */
#include "ui/guide/ButtonManager.h"

#include "config/GameData.h"
#include "config/Language.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "ui/buttons/QMButton.h"
#include "ui/popup/TipPop.h"
#include "ui/primitives/QMImage.h"

namespace veyra {
namespace {
constexpr std::string_view kClearedEvent = "FB";
constexpr std::string_view kRoleLevel = "LV";
}

void ButtonManager::initData(Ref<const Progress> progress) {
    auto& self = singleton<ButtonManager>();
    self.progress_ = std::move(progress);
    // Starts from an empty map, so conditions from an earlier login don't linger.
    auto& list = self.list_.emplace();
    // A later row of the same feature takes the place of an earlier one.
    for (const Value& row : GameData::getItems("buttonManager")) {
        list[static_cast<Feature>(row["index"].toInt())] = row["condition"].toText();
    }
}

const std::optional<std::map<Feature, std::string>>& ButtonManager::list() {
    return singleton<ButtonManager>().list_;
}

bool ButtonManager::checkIndex(Feature feature, const Ref<QMButton>& target) {
    const auto text = singleton<ButtonManager>().lockText(feature);
    // Tests for a value, not for its content, so an empty tip is registered as well.
    if (text && target) TipPop::instance().registTip(target.get(), *text);
    return !text;
}

std::optional<std::string> ButtonManager::lockTip(Feature feature) {
    return singleton<ButtonManager>().lockText(feature);
}

Ref<QMImage> ButtonManager::registButton(const Ref<QMButton>& button, Feature feature, std::string_view lockName,
                                         double lockX, double lockY) {
    if (!button) return nullptr;
    const bool open = checkIndex(feature, button);
    button->changeState(open ? 0 : 1);
    if (open || lockName.empty()) return nullptr;
    // The button's own origin: its middle, or the top left corner of one that is not centred. The button keeps its
    // look beneath the lock, caption and all.
    return button->addImage(lockName, Point{button->pivotX() + lockX, button->pivotY() + lockY}, {.isRePivot = true});
}

void ButtonManager::unRegistButton(const Ref<QMButton>& /*button*/, Feature /*feature*/) {}

std::optional<std::string> ButtonManager::lockText(Feature feature) const {
    if (!progress_ || !list_) return {};
    const auto condition = list_->find(feature);
    // A feature without a row is locked, with an empty tip.
    if (condition == list_->end()) return "";

    auto words = split(condition->second, "_");
    // Makes sure words[1] exists when a condition has no underscore. "LV_12" gives "LV" and "12":
    // at role level 11 the feature is locked, at 12 it is open.
    words.resize(2);
    const auto& kind = words[0];
    const auto& value = words[1];
    if (kind == kClearedEvent && !progress_->hasCleared(value)) {
        return Language::getTextFromId("通关副本 ") + GameData::getItemConfig(value)["name"].toText() +
               Language::getTextFromId(" 开启");
    }
    if (kind == kRoleLevel && parseNumber(value) > progress_->roleLevel()) {
        return Language::getTextFromId("等级达到 ") + value + Language::getTextFromId("级 开启");
    }
    // Reached when the condition is met, and also for a kind other than the two above, which
    // therefore counts as open.
    return {};
}

}
