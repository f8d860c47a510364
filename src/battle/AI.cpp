/*
 * Turns a skill's target type into the list of heroes that it reaches. targetSellect takes one
 * side's slots, narrows them to the player's focus target where the skill allows it, and then
 * filters them, picks from them, or widens one pick to its row or column. Weighted picks all go
 * through pickWeighted, which takes its number from the shared calculator, so the number and order
 * of picks affect every later draw. A side holds null for an empty slot, and the helpers skip it.
 */
#include "battle/AI.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/FightCalculator.h"
#include "battle/FightHero.h"
#include "battle/HeroController.h"

namespace veyra {
namespace {

// By slot: the slots of its row and of its column, in the order in which they are hit.
constexpr std::array<int, 2> kRows[] = {{4, 0}, {3, 1}, {5, 2}, {3, 1}, {4, 0}, {5, 2}};
// The middle slot leads each column, whichever member was picked: a pick in slot 2 gives the order
// 1, 0, 2.
constexpr std::array<int, 3> kColumns[] = {{1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}};

bool selectable(const FightHero* hero) {
    return hero && hero->canSellect();
}

AI::Heroes selectableOf(std::span<FightHero* const> candidates, AI::Heroes found = {}) {
    std::ranges::copy_if(candidates, std::back_inserter(found), selectable);
    return found;
}

AI::Heroes only(FightHero* hero) {
    return hero ? AI::Heroes{hero} : AI::Heroes{};
}

// The selectable heroes of the member's line, in table order; the member itself is filtered like
// the others. With kRows, a member in slot 3 gives slots 3 and 1. A null member, or a position
// past the end of the table, gives an empty line.
template <class Lines>
AI::Heroes lineOf(const FightHero* member, const Lines& lines, const HeroController& heroes) {
    AI::Heroes line;
    if (!member || member->pos() >= std::ssize(lines)) return line;
    for (const int slot : lines[member->pos()]) {
        if (FightHero* hero = heroes.at(member->team(), slot); selectable(hero)) line.push_back(hero);
    }
    return line;
}

// Compares hit points, not percentages, and makes no draw. On a tie the earlier candidate stays,
// because only a strictly lower value replaces it.
FightHero* weakestOf(std::span<FightHero* const> candidates) {
    FightHero* weakest = nullptr;
    for (FightHero* hero : candidates) {
        if (selectable(hero) && (!weakest || hero->stats().hp() < weakest->stats().hp())) weakest = hero;
    }
    return weakest;
}

std::int64_t evenWeight(const FightHero& hero) {
    return hero.canSellect() ? 1 : 0;
}

// The fraction is cut off and a negative value counts as 0, so a hero whose taunt is below 1 can't
// be drawn this way.
std::int64_t tauntWeight(const FightHero& hero) {
    return hero.canSellect() ? std::max<std::int64_t>(0, static_cast<std::int64_t>(hero.stats()[UnitProperty::Mock]))
                             : 0;
}

std::int64_t deadWeight(const FightHero& hero) {
    return hero.died() ? 1 : 0;
}

}

AI::Heroes AI::targetSellect(const SkillRules& skill, Team casterTeam, int pos) {
    const Team team = skill.model.isFriend ? casterTeam : opponentOf(casterTeam);
    Candidates candidates = getAllTargets(casterTeam, skill.model.isFriend);
    if (candidates.empty()) return {};
    // The focus replaces the whole side, but the skill's type still applies: a row skill hits the
    // row of the focus, while one that takes all hits the focus alone. The span points at the
    // controller's own selectHero, not at a copy.
    if (skill.model.canSelect && judgeSelect(candidates)) candidates = {&heroes_.selectHero, 1};

    switch (skill.type) {
        case SkillType::SKILLTYPE_ONE:
        case SkillType::SKILLTYPE_RANDOM: return only(pickOne(skill.pick, candidates));
        case SkillType::SKILLTYPE_ALL: return selectableOf(candidates);
        case SkillType::SKILLTYPE_ROW: return lineOf(pickOne(skill.pick, candidates), kRows, heroes_);
        case SkillType::SKILLTYPE_COL: return lineOf(pickOne(skill.pick, candidates), kColumns, heroes_);
        case SkillType::SKILLTYPE_RANDOMTARGET: return getRandomJumpTargets(candidates, skill.model.targetCount);
        // The hero in the slot is taken without a selectable check; an empty slot gives an empty
        // list.
        case SkillType::SKILLTYPE_SELF: return only(heroes_.at(team, pos));
        case SkillType::SKILLTYPE_ALLAREA:
            // The inner call runs first, so the defenders come before the attackers in the result.
            return selectableOf(heroes_.side(Team::Attacker), selectableOf(heroes_.side(Team::Defender)));
        case SkillType::SKILLTYPE_RANDOMJUMP:
        case SkillType::SKILLTYPE_ALL_WUDIZHAN: return getRandomJumpTargets(candidates, skill.hits);
        case SkillType::SKILLTYPE_FRONT:
        case SkillType::SKILLTYPE_BACK: return {};
    }
    return {};
}

std::span<FightHero* const> AI::getAllTargets(Team team, bool isFriend) const {
    return heroes_.side(isFriend ? team : opponentOf(team));
}

AI::Heroes AI::getRebarthTargets(Team team) const {
    Heroes dead;
    std::ranges::copy_if(heroes_.side(team), std::back_inserter(dead),
                         [](const FightHero* hero) { return hero && hero->died(); });
    return dead;
}

// The focus may stand on either team, so it counts only if it is among these candidates.
bool AI::judgeSelect(Candidates candidates) const {
    FightHero* focus = heroes_.selectHero;
    return selectable(focus) && std::ranges::find(candidates, focus) != candidates.end();
}

AI::Heroes AI::getFenLieTarget(const FightHero& hero) const {
    Heroes others = lineOf(&hero, kColumns, heroes_);
    std::erase(others, &hero);
    return others;
}

FightHero* AI::pickOne(TargetPick pick, Candidates candidates) {
    switch (pick) {
        case TargetPick::Uniform: return pickWeighted(candidates, evenWeight);
        case TargetPick::ByTaunt: return pickWeighted(candidates, tauntWeight);
        case TargetPick::LowestHp: return weakestOf(candidates);
        case TargetPick::Dead: return pickWeighted(candidates, deadWeight);
    }
    return nullptr;
}

// Walks the candidates and subtracts each weight from the drawn number until it falls below 0.
// With weights 0, 3 and 2, a draw of 2 ends at the second hero (2 - 3 = -1) and a draw of 3 at the
// third (3 - 3 = 0, 0 - 2 = -2). An empty slot or a weight of 0 leaves the number as it was, so
// neither can be picked.
FightHero* AI::pickWeighted(Candidates candidates, std::int64_t (*weightOf)(const FightHero&)) {
    std::int64_t total = 0;
    for (const FightHero* hero : candidates) total += hero ? weightOf(*hero) : 0;
    // With no weight at all the bounds are equal, so nothing is drawn and nobody is found.
    constexpr std::int64_t kLargestBound = std::numeric_limits<std::int32_t>::max();
    std::int64_t drawn = calculator_.random(0, static_cast<std::int32_t>(std::min(total, kLargestBound)));
    for (FightHero* hero : candidates) {
        drawn -= hero ? weightOf(*hero) : 0;
        if (drawn < 0) return hero;
    }
    return nullptr;
}

// Draws without putting back: each pick leaves the pool, and the rest keep their order for the
// next draw. A pool of 3 with a count of 5 gives all 3, and a count of 0 or less draws nothing.
AI::Heroes AI::getRandomJumpTargets(Candidates candidates, std::int32_t count) {
    Heroes pool = selectableOf(candidates);
    Heroes picked;
    while (!pool.empty() && std::ssize(picked) < count) {
        picked.push_back(pickOne(TargetPick::Uniform, pool));
        std::erase(pool, picked.back());
    }
    return picked;
}

}
