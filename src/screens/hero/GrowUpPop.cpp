#include "screens/hero/GrowUpPop.h"

#include <cmath>

#include <fmt/core.h>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/FuwenModel.h"
#include "screens/common/AbilityCon.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/Lists.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra {
namespace {

constexpr double kBaseHeight = 100;
constexpr double kRowHeight = 45;
/// A star's growth is shown on top of the tenth that every hero gains with each level.
constexpr double kBaseGrowth = 0.1;
constexpr double kIconsHeight = 100;
constexpr Point kIllusionArrowAt{320, 400};
constexpr std::uint32_t kHiddenPropColor = 0x3FF3E0;
/// The skill's name and its description stand far enough apart for the skill's icon between them.
constexpr double kFuwenRowHeight = 165;
constexpr double kFuwenHeight = 300;
constexpr double kFuwenIconScale = 1.25;
constexpr double kArenaHeight = 300;
constexpr double kArenaWidthScale = 1.1;
constexpr Size kArenaViewSize{100, 100};
/// The pool's five heroes centred under the title.
constexpr Point kArenaViewAt{64, 390};

std::string growthText(const HeroStarData& star) {
    double growUp = 0;
    for (const auto& entry : star.propUp) {
        if (entry.name == "growUp") growUp = entry.value;
    }
    return fmt::format("{}%", static_cast<long long>(shownWholePart((growUp + kBaseGrowth) * 100)));
}

/// A new model of the hero as its record was before one key took its present value. The hero stays as it is.
Ref<HeroModel> heroBefore(const HeroModel& hero, std::string_view key, const std::string& previous) {
    auto before = make<HeroModel>(hero.globalId);
    auto record = hero.serverData;
    record.set(key, previous);
    before->update(record);
    return before;
}

std::string whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}

std::vector<GrowthRow> GrowUpPop::evolveRows(const HeroModel& hero) {
    const auto before = heroBefore(hero, "es", hero.starData.prev);

    std::vector<GrowthRow> rows;
    for (const auto& entry : hero.starData.propUp) {
        if (entry.name == "growUp") {
            const auto caption = Language::getTextFromId("sxcz");
            rows.push_back({{}, caption + growthText(before->starData), caption + growthText(hero.starData)});
            continue;
        }
        const auto prop = propFromName(entry.name);
        if (!prop) {
            logWarning("A star raises {}, which is no property", entry.name);
            continue;
        }
        const auto name = Language::getTextFromId(entry.name) + " ";
        rows.push_back({{}, name + whole(before->props[*prop]), name + whole(hero.props[*prop])});
    }
    return rows;
}

std::vector<GrowthRow> GrowUpPop::illusionRows(const HeroModel& hero) {
    static constexpr Prop kGains[] = {Prop::AttackPower, Prop::Defence,    Prop::Hp,
                                      Prop::BreakArmor,  Prop::MagicPower, Prop::MagicDefence};
    const auto before = heroBefore(hero, "rare", hero.rareData.prev);
    std::vector<std::string> cells;
    for (const auto prop : kGains) {
        const auto gain = static_cast<long long>(std::trunc(hero.rareData.gain[prop] - before->rareData.gain[prop]));
        if (gain <= 0) continue;
        cells.push_back(Language::getTextFromId("base") + Language::getTextFromId(propName(prop)) + " + " +
                        std::to_string(gain));
    }
    std::vector<GrowthRow> rows;
    // Gains two to a row, with no arrow: they are not a before and an after. An odd last one stands alone on the left.
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        rows.push_back(
            {.before = cells[i], .after = i + 1 < cells.size() ? cells[i + 1] : std::string(), .arrow = false});
    }
    const int opened = hero.rareData.skillIdx;
    if (before->rareData.skillIdx < opened && opened >= 0 && opened < static_cast<int>(hero.skills.size())) {
        rows.push_back({Language::getTextFromId("hdxjn") + hero.skills[static_cast<std::size_t>(opened)].name});
    }
    return rows;
}

namespace {

Ref<EquipModel> equipBefore(const EquipModel& equip) {
    auto before = make<EquipModel>(equip.globalId.empty() ? equip.id : equip.globalId);
    before->fmRank = std::max(0, equip.fmRank - 1);
    before->fmLv = before->fmRank * EquipModel::kStepsPerRank;
    before->upDate();
    return before;
}

}

std::vector<GrowthRow> GrowUpPop::enchantRows(const EquipModel& equip) {
    const auto rank = [](int value) { return std::to_string(value); };
    const int before = equip.fmRank - 1;
    std::vector<GrowthRow> rows;
    for (const auto& entry : equip.property) {
        const auto name = Language::getTextFromId(entry.name) + Language::getTextFromId("jiacheng");
        rows.push_back({{}, name + rank(before) + "%", name + rank(equip.fmRank) + "%"});
    }
    if (!equip.hiddenProp.empty()) {
        const auto& hidden =
            equip.hiddenProp[static_cast<std::size_t>(std::max(0, equip.fmRank)) % equip.hiddenProp.size()];
        const auto name = Language::getTextFromId(hidden) + Language::getTextFromId("jiacheng");
        rows.push_back({.before = Language::getTextFromId("ycsx") + name + rank(before),
                        .after = name + rank(equip.fmRank),
                        .color = kHiddenPropColor,
                        .wide = true});
    }
    return rows;
}

std::vector<GrowthRow> GrowUpPop::phaseRows(const HeroModel& hero) {
    static constexpr std::pair<std::string_view, Prop> kPhaseProps[] = {
        {"tenacity", Prop::Tenacity}, {"dodge", Prop::Dodge}, {"crit", Prop::Crit}};
    if (hero.heroType < 0 || hero.heroType >= static_cast<int>(std::size(kPhaseProps))) return {};
    const auto& [name, prop] = kPhaseProps[hero.heroType];
    const double value = hero.props[prop];
    const auto steps = Language::getTextFromId("steps");
    const auto caption = Language::getTextFromId(name) + " + ";
    return {{{}, caption + whole(value - 1) + steps, caption + whole(value) + steps}};
}

void GrowUpPop::init() {
    // The light, the panel with its empty lists and the title of the level-up until a type is given, the arrow between
    // two states, hidden until a type shows it, and the closing tap.
    buildFrame(LEVELUP_SUCCESS, kBaseHeight);
    arrow_ = addImage("tip_illusionArrow", kIllusionArrowAt, {.isRePivot = true});
    arrow_->setVisible(false);
    // The guides wait for the popup to be closed by a tap, not for any other way that it goes.
    onTap(refOf(this), [this] {
        NewbeeManager::raise();
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
        remove();
    });
}

void GrowUpPop::showPop(std::string_view type, Ref<HeroModel> grown) {
    hero = std::move(grown);
    std::vector<GrowthRow> rows;
    if (hero && type == EVOLVE_SUCCESS) rows = evolveRows(*hero);
    if (hero && type == PHASE_SUCCESS) rows = phaseRows(*hero);
    std::vector<GrowthIcon> icons;
    if (hero && type == ILLUSION_SUCCESS) {
        rows = illusionRows(*hero);
        icons = {heroBefore(*hero, "rare", hero->rareData.prev), hero};
    }
    showRowsAndIcons(type, std::move(rows), std::move(icons));
}

void GrowUpPop::showPop(std::string_view type, Ref<EquipModel> grown) {
    equip = std::move(grown);
    std::vector<GrowthRow> rows;
    std::vector<GrowthIcon> icons;
    if (equip && type == ENCHANT_SUCCESS) {
        rows = enchantRows(*equip);
        auto before = equipBefore(*equip);
        auto* shown = before->fmRank == 0 ? &before->unOpenSkill : &before->equipSkill;
        icons.push_back(*shown ? Ref<DisplayObject>(make<AbilityCon>(&**shown, before->fmRank != 0))
                               : Ref<DisplayObject>());
        icons.push_back(equip->equipSkill ? Ref<DisplayObject>(make<AbilityCon>(&*equip->equipSkill))
                                          : Ref<DisplayObject>());
    }
    showRowsAndIcons(type, std::move(rows), std::move(icons));
}

void GrowUpPop::showRowsAndIcons(std::string_view type, std::vector<GrowthRow> rows, std::vector<GrowthIcon> icons) {
    double height = kBaseHeight + kRowHeight * static_cast<double>(rows.size());
    const bool withIcons = !icons.empty();
    if (withIcons) height += kIconsHeight;
    // The two states side by side, with the arrow between them, over what changed.
    fill(type, height, std::move(rows), std::move(icons), withIcons);
    arrow_->setVisible(withIcons);
    show();
}

std::vector<GrowthRow> GrowUpPop::fuwenSkillRows(const FuwenModel& fuwen) {
    const auto& skill = GameData::getItemConfig(Value(fuwen.skillId));
    return {{skill["name"].toText()}, {skill["info"].toText(), {}, {}, 0, true}};
}

void GrowUpPop::showPop(std::string_view type, Ref<FuwenModel> opened) {
    fuwen = std::move(opened);
    if (!fuwen || type != FUWENSKILL_SUCCESS) {
        fillSpaced(type, kFuwenHeight, kFuwenRowHeight, {}, {});
        return show();
    }
    const auto& skill = GameData::getItemConfig(Value(fuwen->skillId));
    // The frame, and the skill's picture over it.
    std::vector<Ref<DisplayObject>> icon{
        QMutils::getIMG("fuwenSkillFrame", {.isRePivot = true}),
        QMutils::getIMG(skill["icon"].toText(), {.isRePivot = true, .scale = kFuwenIconScale, .defaultImg = "itemBg"})};
    fillSpaced(type, kFuwenHeight, kFuwenRowHeight, fuwenSkillRows(*fuwen), {GrowthIcon(std::move(icon))});
    show();
}

void GrowUpPop::showPop(std::string_view type, const ArenaHelperModel& pool) {
    // A pool's view of its own, in no list, draws only the pool's heroes.
    auto heroes = make<ArenaHeroView>(RowSlot{.index = 0, .itemSize = kArenaViewSize}, pool, false);
    // The place is that of a full pool; a smaller one moves right by half a slot for each hero it lacks, to stay
    // centred.
    const auto lacking = ArenaHeroView::kShownHeroes - std::min(pool.heropoor.size(), ArenaHeroView::kShownHeroes);
    const Point at{kArenaViewAt.x + ArenaHeroView::kHeroPitch / 2 * static_cast<double>(lacking), kArenaViewAt.y};
    fillAround(type, kArenaHeight, kArenaWidthScale, heroes, at);
    show();
}

void GrowUpPop::show() {
    if (!clear) BaseGrowPop::show();
}

void GrowUpPop::onRelease() {
    clear = true;
    BaseGrowPop::onRelease();
}

}
