/*
 * Plays a computed cast as a chain of timed callbacks. The caller holds the step before it starts
 * the playback, because a cast without records gives the step's id back at once. Each record then
 * plays its entries directly or launches projectiles whose arrival shows the hit, and a count of
 * outstanding records and projectiles releases the step when it drops to zero. The callbacks
 * capture this object and read the cast through a reference, so both must stay alive and in place
 * until the last one has run.
 */
#include "battle/CastPlayback.h"

#include <cmath>

#include "battle/Battlefield.h"

namespace veyra {
namespace {

// A projectile of constant speed needs its configured time for this distance: a path of 320 takes
// half of it.
constexpr double kFieldWidth = 640;

/// A projectile's offsets count x in the given direction and y upward.
Point shifted(Point feet, Point offset, double direction, double scale) {
    // With feet at (100, 200), offset (10, 30), direction -1 and scale 2 the result is (80, 140).
    return {feet.x + offset.x * scale * direction, feet.y - offset.y * scale};
}

/// Where a knock-up or a dodge hop has taken the figure of a hero that stands at its place.
Point figureOffsetOf(const FightItem& unit) {
    const FightHero* hero = unit.asHero();
    return hero ? hero->reaction().figureOffset() : Point{};
}

}

CastPlayback::CastPlayback(Battlefield& field, const FightSkill& cast, FightItem& caster)
    : field_(field), cast_(cast), caster_(caster), id_(ActionController::getFightId("effect")) {}

void CastPlayback::holdStep() {
    field_.actionController.addAction(id_);
}

void CastPlayback::start() {
    field_.presenter->castShown(cast_);
    const SkillRules& skill = cast_.skill().rules();
    const auto records = cast_.skillValues();
    for (std::uint32_t record = 0; record < records.size(); ++record) {
        // Ends up at the last entry of the last record that has one. doEffect compares addresses
        // with it, so the entries must not move during playback.
        if (!records[record].entries.empty()) lastEntry_ = &records[record].entries.back();
        ++outstanding_;
        field_.timeline.after(skill.delay + skill.interval * record, [this, record] { playRecord(record); });
    }
    // Without records finishOne never runs, so the step has to be released here.
    if (records.empty()) field_.actionController.removeAction(id_);
}

// Launches raise the count before the record takes itself off it, so the count can't touch zero
// between a record and its projectiles.
void CastPlayback::playRecord(std::uint32_t record) {
    const auto& projectile = cast_.skill().rules().projectile;
    for (std::uint32_t entry = 0; entry < cast_.skillValues()[record].entries.size(); ++entry) {
        if (projectile) {
            launch(*projectile, {record, entry});
        } else {
            doEffect({record, entry});
        }
    }
    finishOne();
}

void CastPlayback::launch(const ProjectileData& projectile, Index index) {
    // The callback keeps a reference to this id. Adding to the end of a deque leaves references to
    // its elements valid; a vector could move them.
    PendingId& flightId = flights_.emplace_back(ActionController::getFightId("dandao"));
    field_.actionController.addAction(flightId);
    const Flight flight = flightOf(projectile, index);
    field_.presenter->projectileLaunched(cast_, flight);
    ++outstanding_;
    field_.timeline.after(flight.length, [this, index, &flightId] {
        // The hit waits under ids of its own before the projectile's goes.
        doEffect(index);
        field_.actionController.removeAction(flightId);
        finishOne();
    });
}

Flight CastPlayback::flightOf(const ProjectileData& projectile, Index index) const {
    // A chained beam starts at the target hit by the same entry of the record before: entry 1 of
    // record 2 starts from the target of entry 1 of record 1. If that record has no such entry,
    // the beam starts from the caster's side.
    const bool chained = projectile.kind == ProjectileData::Kind::ChainedBeam && index.record > 0 &&
                         index.entry < cast_.skillValues()[index.record - 1].entries.size();
    const FightItem& from = chained ? entryAt({index.record - 1, index.entry}).target() : cast_.user();
    const FightHero& target = entryAt(index).target();
    const double direction = facing(from.team());
    const auto scaleOf = [&](const FightItem& unit) { return projectile.isBeam() ? 1 : unit.figure().scale; };
    // From the figures where they are at the launch; only a beam ends at its target's place, wherever its figure is.
    const Point feet = chained ? from.place() : cast_.origin();
    // The figure's offset is added only when the start is the unit's own place; a cast origin
    // elsewhere is taken as it is.
    const Point start =
        shifted(feet == from.place() ? feet + figureOffsetOf(from) : feet, projectile.start, direction, scaleOf(from));
    const Point aim = projectile.isBeam() ? target.place() : target.place() + figureOffsetOf(target);
    // The direction is reversed, so a positive x offset moves the end point from the target back
    // towards the shooter.
    const Point end = shifted(aim, projectile.end, -direction, scaleOf(target));

    // Not std::hypot, whose last digit differs between machines.
    const Point path = end - start;
    const double widths = projectile.sameSpeed ? std::sqrt(path.x * path.x + path.y * path.y) / kFieldWidth : 1;
    const Micros length = projectile.isBeam() ? beamLength(projectile) : toMicros(widths * projectile.time);
    return {projectile, from, target, start, end, length};
}

Micros CastPlayback::beamLength(const ProjectileData& projectile) const {
    // A clip without frames would give a beam of no length, so the fixed length stands in.
    const int frames = field_.presenter->clipFrames(projectile.config["dandao"].toText());
    return frames > 0 ? toMicros(frames / timing::kBeamFramesPerSecond) : timing::kBeam;
}

void CastPlayback::doEffect(Index index) {
    const SkillValue::Entry& entry = entryAt(index);
    FightHero& target = *entry.unit;
    field_.hits.add(indexOf(target.team()), target.pos(), entry.value, entry.critFactor, entry.dodged, entry.armor);

    field_.presenter->hitStarted(cast_, entry);
    if (cast_.skill().rules().revives() && !target.died()) field_.presenter->doRebirth(target);
    // Damage is negative and healing positive. The sum is made in double, so it can't overflow the
    // integer, and setShowHp brings it into range.
    target.setShowHp(static_cast<double>(target.showHp()) + entry.value);
    field_.presenter->hitShown(cast_, entry);
    target.reaction().takeHit(entry, cast_.skill().model().valueType < 0);
    field_.presenter->hitEnded(cast_, entry);
    // Life steal is shown once for the whole cast, at the entry that is last by its place in the
    // cast, not by its arrival.
    if (&entry == lastEntry_) doXixueEffect();
}

void CastPlayback::doXixueEffect() {
    const std::int32_t stolen = cast_.xixueValue();
    if (stolen <= 0) return;
    field_.presenter->lifeStealStarted(caster_);
    if (FightHero* hero = caster_.asHero()) hero->setShowHp(static_cast<double>(hero->showHp()) + stolen);
    field_.presenter->lifeStolen(caster_, stolen);
}

// Two records with one projectile each take four calls: one as each record has played and one at
// each arrival.
void CastPlayback::finishOne() {
    if (--outstanding_ == 0) field_.actionController.removeAction(id_);
}

const SkillValue::Entry& CastPlayback::entryAt(Index index) const {
    return cast_.skillValues()[index.record].entries[index.entry];
}

}
