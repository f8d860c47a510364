#pragma once

#include <optional>
#include <span>

#include "model/ItemAmount.h"
#include "ui/popup/BaseTip.h"
#include "ui/popup/HoldWatcher.h"

namespace veyra {

class ExcEquipModel;
class HeroModel;
class SkillModel;
class VipSkillModel;

/// Where a tip lies from its point. It is kept on the screen across, but not up and down.
enum class TipSide {
    /// The top right corner of the screen, whatever the point.
    Corner,
    Above,
    Right,
    Left,
    /// At 300, 480, whatever the point.
    Fixed,
};

/// The words of the plain tip. A line that is left out keeps what it said the last time.
struct TipText {
    static constexpr std::uint32_t kColor = 0xFFFFF6;

    /// A reward's name and an item's description, in the colour of its rarity.
    static TipText ofReward(const ItemAmount& reward);

    std::optional<std::string> name;
    std::optional<std::string> info;
    std::uint32_t nameColor = kColor;
    std::uint32_t infoColor = kColor;
    HAlign namehAlign = HAlign::Center;
};

/// The tip of items, skills and heroes, named "tip". Show it when a touch begins; it goes when the touch ends. Points
/// are those of the design area.
class GeneralTip : public BaseTip {
public:
    static GeneralTip& instance();

    void showViewTip(const TipText& text, Point point = {}, TipSide side = TipSide::Corner);
    /// With a hero, the tip says how much experience the skill has given it.
    void showVipSkillTip(const VipSkillModel& skill, const HeroModel* hero, Point point = {},
                         TipSide side = TipSide::Corner);
    void showExcEquip(const ExcEquipModel& piece, Point point = {}, TipSide side = TipSide::Corner);
    void showHeroSkill(std::span<const SkillModel> skills, Point point = {}, TipSide side = TipSide::Corner);
    void showHeroInfo(const HeroModel& hero, Point point, double scale = 1);

    /// Places the panel by the point, as the side says.
    void setSpriteSide(Point point, TipSide side = TipSide::Corner);

    /// The rarity level that opens a hero's skill of that index; 0 if none does.
    static int getOpenRequire(int index);

    /// What every layout draws into, and what setSpriteSide() places.
    QMSprite& sprite() const { return *panel_; }
    /// The two labels of the plain tip, which a screen may also fill itself before it shows the tip.
    const Ref<QMQuadText>& objName() const { return objName_; }
    const Ref<QMQuadText>& objInfo() const { return objInfo_; }
    /// The background of the plain tip, under the labels; null while another layout shows.
    const Ref<QMImage>& tipBg() const { return tipBg_; }

    /// While the object is held, the plain tip in the top right corner says the data's "name" and "info".
    void registTip(DisplayObject& target, const Value& data) override;
    void unRegistTip(DisplayObject& target) override;

protected:
    void init() override;

private:
    /// The layouts with a background of their own lay it a shade short of opaque, as faded pieces are.
    Ref<QMImage> startPanel(std::string_view background, Point backgroundScale, double alpha = 1);
    void addSkill(const SkillModel& skill, int index);
    /// The background and the two labels of the plain tip, with the texts given.
    void buildStandardPanel(const std::string& name, const std::string& info, const TipText& style);

    Ref<QMSprite> panel_;
    Ref<QMImage> tipBg_;
    /// The labels of the plain tip, kept after another layout so that the next plain tip can say what they said.
    Ref<QMQuadText> objName_;
    Ref<QMQuadText> objInfo_;
    Ref<HoldWatcher> registList_;
};

}
