#pragma once

#include "model/PropData.h"
#include "support/Singleton.h"

namespace veyra {

class ExcEquipModel;
class FightFormat;
class HeroModel;
class ItemModel;
class MiningAreaData;
class QMMovieClip;
class QMParticle;
class TimeActModel;

/// What one screen leaves for another. Each member is named after the screen that owns it, and lasts for one login.
struct StaticLibrary {
    static StaticLibrary& instance() { return singleton<StaticLibrary>(); }
    /// Gives every member its default back, each list a new empty one; whoever holds an old list keeps it.
    static void release() { resetSingleton<StaticLibrary>(); }

    /// A hero may use this many attribute books for each of its levels.
    static constexpr int Book_Ratio = 5;
    /// The slot of a hero's equipment whose piece is the mount it rides.
    static constexpr std::size_t HeroSource_HorseIndex = 3;

    // Battles.
    /// The speed that a unit must gather before it acts, for one turn of the clock.
    int FightClock_TotalSpeed = 3000;
    /// The fight data of the battle in progress, stored before its world is made, until that world is put away.
    Ref<const FightFormat> FightManager_Format;
    /// The number last given to something that a battle step waits for; each battle counts from 0.
    int ActionController_FightId = 0;
    /// The particle projectiles in flight, each once, in the order they set off; a battle ends those still listed.
    std::vector<WeakRef<QMParticle>> EffectController_Particles;
    /// The same for the clip projectiles.
    std::vector<WeakRef<QMMovieClip>> EffectController_Effect;
    /// A healing rain's circle is on the field, so no second rain is made until that one has ended.
    bool NingJing_HasNJfazheng = false;

    // The campaign.
    std::string LastFightEventId;  ///< The stage fought last, whose scene the map opens.
    /// The last stage in campaign order that stood open on the map, not yet won, when the map last met one.
    std::string PveSceneScprite_NewestStage;
    int PveRaidPanel_CurrentLevel = 0;  ///< 0 for the normal stages, 1 for the elite ones.
    /// The missions found acceptable, their ids as the table writes them.
    std::vector<Value> MissionAdapter_AcceptableTask;

    // Heroes and equipment.
    Ref<HeroModel> HeroPanel_Hero;
    Ref<HeroModel> UpHeroPanel_CenterHeroData;
    std::vector<Ref<ItemModel>> MatterHeroPanel_ExpBabyList;  ///< The books picked on the book chooser while it shows.
    std::vector<PropDelta> HeroOutfitPanel_PropUpList;        ///< The changes that the outfit screen has yet to show.
    Ref<ExcEquipModel> RoleExclusivePanel_Equip;
    double BagDebrisView_TempY = 0;  ///< Where the bag lays out its next group of fragments.

    // Activities and the arena.
    Ref<TimeActModel> TimeActPanel_Act;
    std::string ArenaHeroView_ChooseId;
    std::string ArenaHonorPanel_FightHonorId;  ///< The step just fought, whose effect the ladder has yet to play.

    // Mining.
    bool MiningAreaPanel_NeedChange = true;  ///< The list must fetch the mines when it next opens.
    bool MiningAreaPanel_NeedRoute = false;  ///< It must then go straight on to the open mine's opponent.
    Ref<MiningAreaData> MiningAreaPanel_CurMad;
    std::vector<Ref<MiningAreaData>> MiningAreaPanel_ChangeData;
    std::vector<std::string> MiningAreaPanel_DefenseSumId;
    std::string MiningBridge_TempSumId;  ///< The summoner of the held mine that the mine map was last read for.
    int MiningTowerSellectPanel_TowerIndex = 0;
    /// The summoner whose garrison the re-form panel edits; the mine list sets it when a held mine is tapped.
    std::string MiningDefenseFormPanel_DefSumId;
};

}
