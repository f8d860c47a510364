#pragma once

#include <unordered_map>

#include "battle/Battle.h"
#include "model/fight/FightFormat.h"
#include "screens/battle/FightNewBeeManager.h"
#include "screens/battle/effects/FightEffectManager.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class FightMap;
class FightSceneUI;
class FightStage;
class FocusPicker;
class HeroView;
class SummonerSkillShowEffect;

/// A battle on the screen: the stage, the HUD and a cover that takes the touches between waves. It advances the battle
/// with the game clock, shows what that announces and passes the player's taps on. It announces kComplete at the end.
class FightScene : public QMSprite, private BattlePresenter {
public:
    /// Everything that the fight shows must be loaded. The script is optional.
    FightScene(Ref<const FightFormat> format, Ref<FightScript> script);

    const Battle& battle() const { return battle_; }
    /// The cover takes every touch while it shows.
    void showClip();
    void hideClip();

    void onRelease() override;

protected:
    void init() override;

private:
    void advance(double seconds);
    HeroView& viewOf(const FightHero& hero);
    /// The summoners of a new wave, and then its heroes with their tap boxes.
    void initPlayer();
    void initHeros();
    void makeOverlay(const Player& player);
    void showMap(FightBackground background);
    void march(Team team, double fromOffset, double toOffset, Micros length);
    void marchSummoner(double fromOffset, double toOffset, Micros length);
    void walk(const FightItem& unit, double fromOffset, double toOffset, Micros length, std::string_view gait);

    // Waves, in FightScene.cpp.
    void waveStarted() override;
    void heroesPlaced() override;
    void summonerAppeared(const Player& player) override;
    void walkInStarted() override;
    void waveCounted() override;
    void waveReady() override;
    void waveEnded(Outcome) override;
    void mountCalled(const FightHero& hero) override;
    void walkOutStarted() override;
    void summonerFailed(const Player& player) override;
    void changeFightMap(std::string_view mapId) override;
    void focusChanged(const FightHero* hero) override;

    // Casts and the summoner's buttons, in FightSceneCasts.cpp.
    void comboStarted(std::span<const FightHero* const> actors) override;
    void skillCharged(const FightHero& hero) override;
    void routineStarted(const FightHero& hero, Routine routine) override;
    void playAtkSE(const SkillModel& skill) override;
    void overlayStarted(const Player& player, const SkillModel& skill) override;
    void overlayEnded(const Player&) override;
    void summonerCastStarted(const Player& player, const SkillModel& skill) override;
    void pressedByItself(int slot) override;
    void skillRecovered(int slot) override;
    void cooldownStarted(int slot) override;
    void cooldownChanged(int slot, double readiness) override;
    void usesChanged(int slot, std::int32_t usesLeft) override;
    void castShown(const FightSkill& cast) override;
    void projectileLaunched(const FightSkill& cast, const Flight& flight) override;
    int clipFrames(std::string_view clip) const override;
    void hitStarted(const FightSkill& cast, const SkillValue::Entry& hit) override;
    void hitShown(const FightSkill& cast, const SkillValue::Entry& hit) override;
    void hitEnded(const FightSkill& cast, const SkillValue::Entry& hit) override;
    void lifeStealStarted(const FightItem& caster) override;
    void lifeStolen(const FightItem& caster, std::int32_t amount) override;
    void buffChangedHp(const FightHero& hero, std::int32_t amount) override;

    // What concerns one hero alone goes to its view, in FightSceneHeroes.cpp.
    void actionStarted(const FightHero& hero) override;
    void showSkillName(const FightHero& hero, const SkillModel& skill) override;
    void voiceDue(const FightHero& hero, const SkillModel& skill) override;
    void approachStarted(const FightHero& hero, Point strikePlace) override;
    void returnStarted(const FightHero& hero) override;
    void attackEnded(const FightHero& hero) override;
    void actionFinished(const FightHero& hero) override;
    void afkChanged(const FightHero& hero) override;
    void entranceStarted(const FightHero& hero, Entrance entrance) override;
    void dropLanded(const FightHero& hero) override;
    void summonLanded(const FightHero& hero) override;
    void showHpChanged(const FightHero& hero) override;
    void armorChanged(const FightHero& hero) override;
    void hurtStarted(const FightHero& hero) override;
    void hurtEnded(const FightHero& hero) override;
    void knockedUp(const FightHero& hero) override;
    void landed(const FightHero& hero) override;
    void dodged(const FightHero& hero) override;
    void deathStarted(const FightHero& hero) override;
    void fadeStarted(const FightHero& hero) override;
    void vanished(const FightHero& hero) override;
    void figureHidden(const FightHero& hero) override;
    void doRebirth(const FightHero& hero) override;
    void figureChanged(const FightHero& hero) override;
    void petSummoned(const FightHero& pet) override;
    void buffAdded(const FightHero& hero, const BuffData& buff) override;
    void buffEnding(const FightHero& hero, const BuffData& buff) override;
    void buffRemoved(const FightHero& hero, const BuffData& buff) override;

    Ref<FightScript> script_;
    Battle battle_;
    JobHandle ticks_;

    Ref<FightStage> stage_;
    Ref<FightSceneUI> hud_;
    Ref<DisplayObject> fightClip_;
    Ref<FightMap> map_;
    Ref<FocusPicker> focus_;
    /// Each summoner's own, made with it.
    std::unordered_map<const Player*, Ref<SummonerSkillShowEffect>> overlays_;
    std::unordered_map<const FightHero*, Ref<HeroView>> views_;
    /// By team; the defenders' is new in every wave.
    const Player* summoners_[2] = {};
};

}
