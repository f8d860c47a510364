#pragma once

#include "screens/common/ArenaHeroView.h"
#include "screens/hero/BaseGrowPop.h"

namespace veyra {

class EquipModel;
class FuwenModel;
class HeroModel;

/// Celebrates a hero's growth step with what it changed. Made for one result, and released when it closes.
class GrowUpPop : public BaseGrowPop {
public:
    // Each type is also the picture of the popup's title.
    static constexpr std::string_view EVOLVE_SUCCESS = "tip_title_evolve";
    static constexpr std::string_view ILLUSION_SUCCESS = "tip_title_illusion";
    static constexpr std::string_view PHASE_SUCCESS = "tip_title_phaseUp";
    static constexpr std::string_view ENCHANT_SUCCESS = "tip_title_enchant";
    static constexpr std::string_view FUWENSKILL_SUCCESS = "tip_title_fuwenSkill";
    static constexpr std::string_view ARENA_HERO_ACTIVE = "tip_title_arena_hero";
    /// Titles the player's level-up popup; no growth raises this popup with it.
    static constexpr std::string_view LEVELUP_SUCCESS = "tip_title_levelUp";

    /// The hero as the step has left it.
    void showPop(std::string_view type, Ref<HeroModel> hero);
    /// The piece as its enchant has left it.
    void showPop(std::string_view type, Ref<EquipModel> equip);
    /// The rune row whose skill has just opened.
    void showPop(std::string_view type, Ref<FuwenModel> fuwen);
    /// The arena pool just hired, with its heroes as they come to the player.
    void showPop(std::string_view type, const ArenaHelperModel& pool);

    /// The rows of a star rise, from the hero one star below to the hero.
    static std::vector<GrowthRow> evolveRows(const HeroModel& hero);
    static std::vector<GrowthRow> phaseRows(const HeroModel& hero);
    /// The gains of a rarity step, two to a row, and the skill that it opens.
    static std::vector<GrowthRow> illusionRows(const HeroModel& hero);
    /// The name of the rune's skill, and what it does.
    static std::vector<GrowthRow> fuwenSkillRows(const FuwenModel& fuwen);
    /// What the piece's new enchant rank adds to each of its properties, and to its hidden one.
    static std::vector<GrowthRow> enchantRows(const EquipModel& equip);

    /// Does nothing once the popup is released: a result is celebrated once.
    void show() override;

    Ref<HeroModel> hero;
    Ref<EquipModel> equip;
    Ref<FuwenModel> fuwen;
    /// Set when the popup is released.
    bool clear = false;

protected:
    /// The light, the panel with its empty lists, the title, the hidden arrow and the closing tap; showPop() fills
    /// them.
    void init() override;
    void onRelease() override;

private:
    /// Fills the lists, the arrow showing where there are icons, and shows the popup.
    void showRowsAndIcons(std::string_view type, std::vector<GrowthRow> rows, std::vector<GrowthIcon> icons);

    Ref<QMImage> arrow_;
};

}
