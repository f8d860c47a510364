#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleGuide.h"
#include "battle/FightHero.h"
#include "battle/Player.h"
#include "model/fight/FightFormat.h"

namespace veyra::testing {

/// JSON written with single quotes, so that it fits into a plain string.
Value json(std::string text);

/// "A0" for the attacker in slot 0, "D2" for the defender in slot 2, "A0 pet" for a pet.
std::string nameOf(const FightItem& unit);

/// Writes down what a battle shows.
class Recorder : public BattlePresenter {
public:
    void routineStarted(const FightHero& hero, Routine routine) override;
    void actionStarted(const FightHero& hero) override { note("turn", hero); }
    void castShown(const FightSkill& cast) override;
    void hitStarted(const FightSkill&, const SkillValue::Entry& entry) override { moment("effect", entry); }
    void hitShown(const FightSkill&, const SkillValue::Entry& entry) override;
    void hitEnded(const FightSkill&, const SkillValue::Entry& entry) override { moment("ended", entry); }
    void hurtStarted(const FightHero& hero) override { moments.push_back("hurt " + nameOf(hero)); }
    void projectileLaunched(const FightSkill&, const Flight& flight) override;
    void lifeStealStarted(const FightItem& caster) override { noteShownHp(caster); }
    void lifeStolen(const FightItem& caster, std::int32_t amount) override {
        noteShownHp(caster);
        note("steal", caster, amount);
    }
    void buffChangedHp(const FightHero& hero, std::int32_t amount) override { note("tick", hero, amount); }
    void deathStarted(const FightHero& hero) override {
        note("death", hero);
        moments.push_back("death " + nameOf(hero));
    }
    void buffEnding(const FightHero& hero, const BuffData&) override { moments.push_back("clip off " + nameOf(hero)); }
    void buffRemoved(const FightHero& hero, const BuffData&) override { moments.push_back("icon off " + nameOf(hero)); }
    void vanished(const FightHero& hero) override {
        note("gone", hero);
        moments.push_back("gone " + nameOf(hero));
    }
    void doRebirth(const FightHero& hero) override {
        note("revived", hero);
        moments.push_back("revived " + nameOf(hero));
    }
    void entranceStarted(const FightHero& hero, Entrance entrance) override;
    void summonLanded(const FightHero& hero) override { entrances.push_back("shake " + nameOf(hero)); }
    void afkChanged(const FightHero& hero) override {
        entrances.push_back((hero.afk() ? "reserve " : "out ") + nameOf(hero));
    }
    void showSkillName(const FightHero& hero, const SkillModel&) override {
        attackSteps.push_back("name " + nameOf(hero));
    }
    void approachStarted(const FightHero& hero, Point) override { attackSteps.push_back("approach " + nameOf(hero)); }
    void voiceDue(const FightHero& hero, const SkillModel&) override { attackSteps.push_back("voice " + nameOf(hero)); }
    void skillQueued(int slot) override { lines.push_back("queued " + std::to_string(slot)); }
    void pressedByItself(int slot) override { lines.push_back("pressed " + std::to_string(slot)); }
    void cooldownStarted(int slot) override { lines.push_back("button " + std::to_string(slot) + " covered"); }
    void cooldownChanged(int slot, double readiness) override {
        lines.push_back("button " + std::to_string(slot) + " at " + std::to_string(readiness));
    }
    void usesChanged(int slot, std::int32_t usesLeft) override {
        lines.push_back("uses " + std::to_string(slot) + " " + std::to_string(usesLeft));
    }
    void changeFightMap(std::string_view id) override { lines.push_back("map " + std::string(id)); }
    int clipFrames(std::string_view clip) const override {
        const auto found = clips.find(std::string(clip));
        return found != clips.end() ? found->second : 0;
    }

    /// The lines that begin so.
    std::vector<std::string> only(std::string_view prefix) const;

    std::vector<std::string> lines;
    /// What the showing of each hit passes through, in order.
    std::vector<std::string> moments;
    std::vector<SkillValue::Entry> hits;
    std::vector<Routine> routines;
    /// How each attack begins: the skill's name, the walk to the foe, the voice.
    std::vector<std::string> attackSteps;
    /// How heroes go into the reserve and come out of it, with the entrances that bring them out.
    std::vector<std::string> entrances;
    std::vector<Micros> flights;
    /// The hit points that a caster shows as the effect of its life steal begins, and as its number shows.
    std::vector<std::int32_t> drainHps;
    /// The clips that it knows, with their numbers of frames.
    std::map<std::string, int> clips;
    /// Asks the first cast it sees to show itself once more, from within its showing.
    bool showAgain = false;
    /// Told of every cast as its showing begins. A new battle forgets it.
    std::function<void(const FightSkill&)> onCast;

private:
    void note(std::string_view what, const FightItem& unit, std::optional<std::int32_t> amount = {});
    /// A summoner shows no hit points.
    void noteShownHp(const FightItem& caster) {
        if (const FightHero* hero = caster.asHero()) drainHps.push_back(hero->showHp());
    }
    void moment(std::string_view what, const SkillValue::Entry& entry) {
        moments.push_back(std::string(what) + " " + nameOf(entry.target()));
    }
};

/// Builds small tables row by row, and a battle on them. A hero's stats are those of its row. Nobody crits or dodges
/// unless a test gives points for it, and a row's fields are laid over plain defaults.
class BattleFixture : public ::testing::Test {
public:
    BattleFixture();
    ~BattleFixture() override;

    /// Adds a row and gives its id.
    std::string row(const std::string& table, Value fields);
    /// By default it hits one enemy once, on the spot, for the caster's attack power.
    std::string skill(const std::string& fields = "");
    /// The fields of the buff and of its type together.
    std::string buff(const std::string& fields);
    /// A seat for a hero of 10,000 hit points, 100 attack power and speed 100.
    Value hero(const std::string& fields = "", const std::string& normalAttack = "",
               const std::vector<std::string>& skills = {});
    /// One that never finds a target, and so draws nothing.
    Value dummy(const std::string& fields = "");
    /// Gives an ability to every hero of "atk" or "def".
    void ability(const std::string& side, const std::string& fields, int count = 1);
    /// Gives a side a summoner with these skills.
    void summoner(const std::string& side, const std::vector<std::string>& skills, const std::string& fields = "");
    /// Adds a wave to a side.
    void wave(const std::string& side, std::vector<Value> seats);

    Ref<FightFormat> format(bool isAuto = true);
    Battle& start(bool isAuto = true, BattleGuide* guide = nullptr);
    /// Starts a battle that stops before its first step and goes on only by step().
    Battle& startStepping(bool isAuto = true);
    void step(int count = 1);

    const FightHero& attacker(int slot = 0) const { return *battle->heroes(Team::Attacker)[slot]; }
    const FightHero& defender(int slot = 0) const { return *battle->heroes(Team::Defender)[slot]; }

    Value data = Value::object();
    Value options;
    Recorder shown;
    std::unique_ptr<Battle> battle;

private:
    struct Gate : BattleGuide {
        bool interruptStep() override { return stepsAllowed-- <= 0; }

        int stepsAllowed = 0;
    };

    std::map<std::string, Value> tables_;
    Gate gate_;
};

/// A fixture for one case of a table.
struct BattleCase : BattleFixture {
    void TestBody() override {}
};

}
