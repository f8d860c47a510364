#include "screens/common/TipManager.h"

#include "display/Touch.h"
#include "ui/list/BaseChooser.h"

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
    // A list takes the touches of its rows, so a row's tip is found by its list.
    if (auto* row = dynamic_cast<BaseView*>(&display); row && row->parentChooser()) {
        return self.registRow(*row, std::move(text));
    }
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

GeneralTip& TipManager::tip() {
    return *singleton<TipManager>().tip_;
}

void TipManager::unRegistTip(DisplayObject& display) {
    auto& self = singleton<TipManager>();
    // The list keeps its handler for its other rows.
    self.forgetRow(display);
    self.targetList_->forget(display);
}

void TipManager::forgetRow(const DisplayObject& row) {
    std::erase_if(rows_, [&](const RowTip& entry) { return entry.row.expired() || entry.row.lock().get() == &row; });
}

void TipManager::registRow(BaseView& row, TipText text) {
    forgetRow(row);
    rows_.push_back({refOf(&row), std::move(text)});
    const auto chooser = row.parentChooser();
    std::erase_if(choosers_, [](const auto& each) { return each.expired(); });
    if (std::ranges::any_of(choosers_, [&](const auto& each) { return each.lock() == chooser; })) return;
    choosers_.push_back(chooser);
    chooser->addEventListener(kTouch, this,
                              [this, list = chooser.get()](const TouchEvent& touch) { onChooserTouch(*list, touch); });
}

void TipManager::onChooserTouch(BaseChooser& chooser, const TouchEvent& touch) {
    const Point point = touch.positionIn(chooser);
    // The rows are asked in their order by a plain hit test: they have had the touch from their list already.
    const TipText* text = nullptr;
    for (const auto& view : chooser.views()) {
        if (!view->hitInChooser(point)) continue;
        const auto entry = std::ranges::find_if(rows_, [&](const RowTip& each) { return each.row.lock() == view; });
        if (entry != rows_.end()) text = &entry->text;
        break;
    }
    if (!text || touch.ended()) return tip_->remove();
    if (touch.began()) tip_->showViewTip(*text, {}, TipSide::Corner);
}

}
