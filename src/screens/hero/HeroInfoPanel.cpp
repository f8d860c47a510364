/*
 * Lays out one hero's figure, ten property values and skill row, and holds the skill cell that the
 * illusion screen also uses. init builds everything once from the hero and nothing here redraws it
 * later. The tip that init registers on the skill row is taken off again in onRelease, before the
 * base class releases the rest.
 */
#include "screens/hero/HeroInfoPanel.h"

#include <utility>

#include "config/Language.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/Icons.h"
#include "screens/common/TipManager.h"
#include "screens/hero/HeroSkillSmallView.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Log.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;
using heroFrame::kTitleAt;

constexpr Point kPlateAt{320, 318};
constexpr Rect kPlateText{265, 298, 110, 40};
constexpr Point kSeatAt{185, 521};
constexpr Point kSheetAt{320, 370};
constexpr Point kPropertiesAt{20, 236};
constexpr Size kCell{100, 100};
constexpr Point kSkillsAt{55, 740};
constexpr double kSkillsScale = 0.7;

/// The rows of the sheet, whose captions are printed on it. The last four are ratings, counted in points.
constexpr Prop kRows[] = {Prop::AttackPower,  Prop::Defence, Prop::Hp,    Prop::BreakArmor, Prop::MagicPower,
                          Prop::MagicDefence, Prop::Crit,    Prop::Dodge, Prop::Tenacity,   Prop::Speed};
// Rows 1 to 6 are plain numbers and 7 to 10 are ratings, so this must stay in step with the order
// of kRows, where Crit is the seventh.
constexpr int kBaseRows = 6;

/// One value of the sheet. Entry 0 keeps the list in step with the rows and draws nothing.
class HeroInfoView : public ListRow<double> {
public:
    using ListRow::ListRow;

private:
    // Cells share one origin, because each works out its text's place from its own row number.
    Point initPos() const override { return {}; }

    void init() override {
        const int row = index();
        if (row == 0) return pushEmptyLayers();
        // The cast cuts the fraction off: 123.9 is shown as 123.
        auto text = std::to_string(static_cast<long long>(config));
        const bool rating = row > kBaseRows;
        if (rating) text += Language::getTextFromId("steps");
        // The printed sheet has two blocks with their own spacing. Row 1 falls at y 157 and row 6
        // at 347; the ratings start at 390 with row 7 and end at 501 with row 10.
        const Rect box = rating ? Rect{310, 37.0 * row + 131, 200, 30} : Rect{310, 38.0 * row + 119, 200, 30};
        pushText(text, box, {.size = 20, .color = 0x5A3A1E, .hAlign = HAlign::Right});
    }
};

}

// Each cell fills the same places in the same order: ground, icon, cover. A skill at level 0 is
// dimmed by the cover, and others put an empty layer there so that the cells stay alike.
void HeroSkillSmallView::init() {
    // The ground of the skill's picture, which the icon's box holds 18 inside it.
    pushImage("new_skillBg", {20, 20});
    pushToLayer(quadIcon(config), Point{});
    if (config.lv == 0) {
        pushImage("skillIcon_bg", {4, 4})->setAlpha(0.7);
    } else {
        pushEmptyLayers();
    }
}

void HeroSkillSmallView::onRelease() {
    // A tip that someone gave the cell itself goes with it.
    TipManager::unRegistTip(*this);
    ListRow::onRelease();
}

// The base is built before hero_, so the name is read while hero still holds its reference, and
// the move comes afterwards. Without a hero, or with an empty name, no bones are asked for.
HeroInfoPanel::HeroInfoPanel(Ref<HeroModel> hero)
    : ActivePanel(
          {.pngs = {"roleChoose"},
           .bones = hero && !hero->avaName().empty() ? std::vector{hero->avaName()} : std::vector<std::string>{},
           ._blackQuad = true}),
      hero_(std::move(hero)) {}

void HeroInfoPanel::init() {
    addImage("hero_bg");
    addImage("img_myhero", kTitleAt, {.isRePivot = true});
    addRoleInfoOutsideHome(*this);
    strip_ = addChild(HeroListSprite::instance(), kStripAt);
    addImage("hero_title_bg", kPlateAt, {.isRePivot = true});
    addLabel("yxxx", kPlateText, {.size = 20});
    if (hero_) addChild(make<HeroNewSprite>(hero_), kSeatAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");
    // Without a hero the frame, strip and back button remain usable. The code below reads hero_
    // freely and relies on this return.
    if (!hero_) {
        logWarning("The hero details were opened without a hero");
        return;
    }
    addImage("big_yellow_paper", kSheetAt);

    // The leading 0 takes entry 0, so that AttackPower lands in row 1, where the view's formulas
    // expect it.
    std::vector<double> values{0};
    for (const auto prop : kRows) values.push_back(hero_->props[prop]);
    addChild(make<Chooser<HeroInfoView>>(kCell, std::move(values)), kPropertiesAt)->setName("heroProps");

    const auto skills = addChild(make<Chooser<HeroSkillSmallView>>(kCell, hero_->skills), kSkillsAt);
    skills->setName("heroSkills");
    skills->setScale(kSkillsScale);
    TipManager::registTip(*skills, hero_->skills);
    // Kept so that onRelease can unregister the tip from the same object; it stays null when the
    // panel opened without a hero.
    skills_ = skills;
}

void HeroInfoPanel::onRelease() {
    if (skills_) TipManager::unRegistTip(*skills_);
    if (const auto strip = std::exchange(strip_, nullptr); strip && strip->parent() == this) strip->removeFromParent();
    ActivePanel::onRelease();
}

}
