#pragma once

#include "screens/battle/stage/FightStage.h"

namespace veyra {

class BuffIcon;
class HeroBlood;

/// A hero or a pet on the stage: its figure, its bar and its buff icons. It plays what the battle announces, each in
/// the battle's fixed time, and reports nothing back.
class HeroView : public Object {
public:
    HeroView(const FightHero& hero, FightStage& stage) : hero_(hero), stage_(stage) {}

    /// Takes all of it off the stage.
    void release();

    bool rides() const { return figure_->ava().horse() != nullptr; }
    /// Where the figure stands at this moment, also in the middle of a walk or a hop; 0 before it has one.
    double avaX() const;
    double avaY() const;

    // Acting.
    void startAction() { hideBuffs(); }
    void announce(const SkillModel& skill);
    /// The hero's voice, now and then.
    void speak();
    void approach(Point strikePlace);
    void playRoutine(Routine routine);
    void returnToPlace();
    void endAttack();
    void finishAction() { gone_ ? hideBuffs() : showBuffs(); }

    // Reserve.
    void updateVisibility();
    void enter(Entrance entrance);
    void endDrop();

    // Being hit.
    /// Places the bar over the figure and shows the shown hit points; the ring shows the defence as it stands.
    void showBlood();
    /// The armour alone has changed: the ring shows the base defence with the armour's change, against the base.
    void updateArmor();
    void flinch();
    void endFlinch();
    void fly();
    void land();
    void dodge();
    void die();
    void fade();
    void vanish();
    void hide();
    void revive();

    // Buffs.
    void changeAva();
    void addBuff(const BuffData& buff);
    void removeBuffState(const BuffData& buff);
    void removeBuff(const BuffData& buff);

protected:
    void init() override;

private:
    void mount();
    void moveTo(Point place);
    BuffIcon& iconsOf(const BuffData& buff) const { return buff.benefit ? *benefits_ : *harms_; }
    void placeBuffs();
    /// Both rows of buff icons.
    void showBuffs();
    void hideBuffs();

    const FightHero& hero_;
    FightStage& stage_;
    Ref<UnitFigure> figure_;
    Ref<HeroBlood> blood_;
    Ref<BuffIcon> benefits_;
    Ref<BuffIcon> harms_;
    double buffsY_ = 0;
    /// From its approach or routine until it stands in its place again.
    bool attacking_ = false;
    /// From the start of its death until a revival; `gone_` once it has faded.
    bool fallen_ = false;
    bool gone_ = false;
    /// Counted down by each skill cast; speaking sets it to 1.
    int countdown_ = 0;
};

}
