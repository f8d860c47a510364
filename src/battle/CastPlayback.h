#pragma once

#include <cstdint>
#include <deque>

#include "battle/ActionController.h"
#include "battle/BattlePresenter.h"

namespace veyra {

struct Battlefield;

/// Shows a computed cast on the timeline: its records one interval apart, each entry at once or when its projectile
/// arrives.
class CastPlayback {
public:
    CastPlayback(Battlefield& field, const FightSkill& cast, FightItem& caster);

    /// Keeps the step open until the last record has played and the last projectile has arrived.
    void holdStep();
    void start();

private:
    /// Where an entry is in the cast.
    struct Index {
        std::uint32_t record = 0;
        std::uint32_t entry = 0;
    };

    void playRecord(std::uint32_t record);
    void launch(const ProjectileData& projectile, Index index);
    Flight flightOf(const ProjectileData& projectile, Index index) const;
    /// One pass of its clip.
    Micros beamLength(const ProjectileData& projectile) const;
    void doEffect(Index index);
    void doXixueEffect();
    void finishOne();
    const SkillValue::Entry& entryAt(Index index) const;

    Battlefield& field_;
    const FightSkill& cast_;
    FightItem& caster_;
    PendingId id_;
    /// One for each projectile, from its launch until its hit has been shown.
    std::deque<PendingId> flights_;
    /// The records and projectiles that are still to come.
    int outstanding_ = 0;
    const SkillValue::Entry* lastEntry_ = nullptr;
};

}
