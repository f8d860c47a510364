#include "screens/common/TipManager.h"

namespace veyra {
namespace {
constexpr Point kSkillTipPoint{38, 66};
}

void TipManager::init() {
    tip_ = make<GeneralTip>();
    targetList_ = make<HoldWatcher>([this] { tip_->remove(); });
}

void TipManager::registTip(DisplayObject& display, TipText text, std::optional<Point> point) {
    auto& self = singleton<TipManager>();
    self.targetList_->watch(display, [&self, text = std::move(text), point] {
        self.tip_->showViewTip(text, point.value_or(Point{}), point ? TipSide::Right : TipSide::Corner);
    });
}

void TipManager::registTip(DisplayObject& display, std::span<const SkillModel> skills) {
    auto& self = singleton<TipManager>();
    self.targetList_->watch(display, [&self, skills = std::vector(skills.begin(), skills.end())] {
        // A list that holds no skill has no tip.
        if (!skills.empty()) self.tip_->showHeroSkill(skills, kSkillTipPoint, TipSide::Right);
    });
}

void TipManager::unRegistTip(DisplayObject& display) {
    singleton<TipManager>().targetList_->forget(display);
}

}
