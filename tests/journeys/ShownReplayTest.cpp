/*
 * Looks for a seed whose arena fight meets each kind of event that Witness notes, then plays that
 * same fight on the battle screen and expects the headless checksum at every tried pace.
 * findEventfulFight leaves the matching fight in data_, and show replays whatever data_ holds, so
 * the search has to come first. The last part repeats the replay for another role of a higher
 * level, which must not change the result.
 */
#include <set>

#include "battle/FightHero.h"
#include "battle/FightSkill.h"
#include "platform/Time.h"
#include "tests/journeys/BattleJourney.h"

namespace veyra::testing {
namespace {

/// Notes which of the things whose timing could change a fight have happened in it.
struct Witness : BattlePresenter {
    // Must equal the number of different notes the hooks below can insert, for the search accepts
    // a fight only at exactly this size.
    static constexpr std::size_t kKinds = 7;

    void comboStarted(std::span<const FightHero* const>) override { seen.insert("combo"); }
    void petSummoned(const FightHero&) override { seen.insert("pet"); }
    void projectileLaunched(const FightSkill&, const Flight&) override { seen.insert("projectile"); }
    void doRebirth(const FightHero&) override { seen.insert("revival"); }
    void castShown(const FightSkill&) override { struck = nullptr; }
    void hitShown(const FightSkill&, const SkillValue::Entry& hit) override {
        // Only the hit just before is remembered within a cast: targets A, A make the note, while
        // A, B, A do not.
        if (std::exchange(struck, &hit.target()) == &hit.target()) seen.insert("several hits");
    }
    void buffAdded(const FightHero&, const BuffData& buff) override {
        if (buff.icon == "buffIcon_bleed") seen.insert("a buff that answers hits");
    }
    void buffChangedHp(const FightHero& hero, std::int32_t) override {
        if (hero.stats().hp() <= 0) seen.insert("death by a buff");
    }

    std::set<std::string> seen;
    const FightHero* struck = nullptr;
};

class ShownReplayTest : public BattleJourney {
protected:
    /// Tries seeds until a fight has everything, and gives its checksum.
    std::optional<std::uint64_t> findEventfulFight() {
        // On success data_ keeps the seed that matched, since the loop returns before it is
        // overwritten.
        for (int seed = 0; seed < 200; ++seed) {
            data_ = sandbox::fightData(side("Aria", "250004", {40004, 40010, 40007, 40008, 40009}),
                                       side("Brom", "250005", {40010, 40004, 40009, 40007, 40008}), 150001, seed);
            Witness witness;
            Battle headless(make<FightFormat>(data_, FightType::FIGHTTYPE_PVP, true), &witness);
            headless.start();
            headless.runToEnd();
            if (witness.seen.size() == Witness::kKinds) return headless.checksum();
        }
        return std::nullopt;
    }

    /// The frame loop always steps at 60 Hz, so other rates go straight to the clock behind it.
    std::uint64_t show(double fps, double playSpeed) {
        FightManager::getInstance().playVideo(data_);
        settle();
        if (QMGame::juggler().playSpeed != playSpeed) tap("speed");
        EXPECT_EQ(QMGame::juggler().playSpeed, playSpeed);
        // The bound is ten minutes of ordinary frames, 17,999 of them at 30 fps; each 200th frame
        // jumps half a second to imitate a stall.
        for (int frame = 1; frame < 600 * fps && !battle().outcome(); ++frame) {
            constexpr double kStall = 0.5;
            runtimeClock().advanceTime(frame % 200 == 0 ? kStall : 1 / fps);
        }
        // Read before the world changes, while the fight is still there to ask.
        const auto checksum = battle().checksum();
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
        return checksum;
    }

    Value data_;
};

TEST_F(ShownReplayTest, TheRealScreenGivesTheHeadlessFightAtAnyPaceAndForAnyRole) {
    createRole();
    setLevel(6);
    goHome();
    const auto checksum = findEventfulFight();
    ASSERT_TRUE(checksum);
    for (const double fps : {30, 60, 144}) {
        for (const double playSpeed : {1.2, 1.7}) EXPECT_EQ(show(fps, playSpeed), checksum) << fps << " " << playSpeed;
    }

    stop();
    rememberSession(sandbox.createRole("Veteran"));
    setLevel(30);
    sandbox.editRole([](sandbox::Role& role) {
        role.edit(sandbox::section::Role, "propUp") = {{"400001", 5}, {"400002", 5}};
        role.editRecord(role.heroOf(40007)).set("exp", 50000);
    });
    goHome();
    EXPECT_EQ(show(60, 1.2), checksum);
}

}
}
