#pragma once

#include "ui/figure/BoneContainer.h"

namespace veyra {

/// A hero's figure, with its named actions and perhaps a mount. It is touched as one object, and faces left.
class HeroAva : public BoneContainer {
public:
    /// From a row of the table "heroAva".
    explicit HeroAva(const Value& config);

    /// The hero's row of "heroAva", as it was given.
    const Value& config() const { return config_; }
    /// Seconds from the start of the attack or skill animation to its effect.
    double atkDelay() const { return atkDelay_; }
    double skillDelay() const { return skillDelay_; }
    const Value& pets() const { return pets_; }

    void stand() { act("stand"); }
    void walk() { act("walk"); }
    void move() { act("move"); }
    /// These two show the mount, if there is one; without one, horseStand() is stand().
    void run() { act("run"); }
    void horseStand() { act("horseStand"); }

    /// Each of these plays once.
    void attack() { act("attack"); }
    void skill() { act("skill"); }
    void skill1() { act("skill1"); }
    void skill2() { act("skill2"); }
    void hurt() { act("hurt"); }
    void dead() { act("dead"); }
    /// Plays "skill2", then drops every kComplete listener of the figure and goes on with "skill3".
    void skill3() { act("skill3"); }
    /// Plays "summon", then stands.
    void summon() { act("summon"); }

    /// Whether the name is that of one of the actions above.
    static bool isAction(std::string_view name);
    /// One of the actions above by its name, as a skill's attack mode gives it; any other name is an animation to play
    /// once. With a duration, the animation is stretched to last that long.
    void act(std::string_view action, std::optional<double> duration = {});

    /// Puts a mount behind the hero, unless there is one already.
    void addHorse(std::string name);
    const Ref<BoneContainer>& horse() const { return horse_; }
    void showHorse(std::string_view state = "run");
    void hidHorse();

    /// The mount goes first, then the hero.
    void onRelease() override;

private:
    void afterSkill2();
    void afterSummon();

    Value config_;
    double atkDelay_;
    double skillDelay_;
    Value pets_;
    Ref<BoneContainer> horse_;
};

}
