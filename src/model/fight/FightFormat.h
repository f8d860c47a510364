#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/fight/EquipInfo.h"
#include "model/fight/FormInfo.h"
#include "model/fight/ItemRole.h"

namespace veyra {

enum class FightType {
    FIGHTTYPE_PVE =
        0,  ///< Campaign, dungeons and the tutorial: the waves are counted, and defenders get no combo banner.
    FIGHTTYPE_PVP = 1,        ///< Arena, mines and replays.
    FIGHTTYPE_PVP_MEDAL = 2,  ///< The honour ladder.
    FIGHTTYPE_VEDIO = 99,     ///< Kept for replays, though they are built as FIGHTTYPE_PVP.
};

/// All that fight data says about one side.
struct FightSide {
    struct Skill {
        /// Empty for a free slot.
        std::string id;
        std::int32_t lv = 0;
    };

    ItemRole role;
    /// Of the attacker's, only the first ever fights.
    std::vector<HeroWave> waves;
    /// The attacker has exactly three, placed as in its summoner's row; the defender's are sorted by id.
    std::vector<Skill> roleSkills;
    /// What the exclusive buttons show, sorted by id. What they cast comes from `exEquips`.
    std::vector<Skill> exSkills;
    /// The records of the exclusive pieces.
    std::vector<Value> exEquips;
    /// The dragon's skill id, or empty.
    std::string dragon;

    /// The ids of all summoner skills and of all exclusive skills that the data names, whose pictures must be loaded.
    std::vector<std::string> listedRoleSkills;
    std::vector<std::string> listedExSkills;
};

/// The background of one wave.
struct FightBackground {
    /// Below 0 for none.
    std::int32_t mapId = -1;
    bool mirrored = false;

    bool operator==(const FightBackground&) const = default;
};

/// Fight data, read once. Only a rebuild of its heroes changes it, and that builds them alike, so any number of
/// battles can be played from it.
class FightFormat {
public:
    FightFormat(const Value& data, FightType type, bool isAuto = false);

    FightType fightType() const { return type_; }
    /// The summoners cast by themselves and the player's taps do nothing.
    bool isAuto() const { return isAuto_; }
    std::uint32_t seed() const { return seed_; }
    /// The key of the property factors that the fight gives every hero; empty for none.
    const std::string& fightTag() const { return fightTag_; }

    const FightSide& atk() const { return atk_; }
    const FightSide& def() const { return def_; }
    /// The attackers, by slot. Of their waves only the first ever fights.
    const HeroWave& getAtkHeros() const { return waveOf(atk_, 0); }
    /// The defenders of a wave, by slot; none past the last.
    const HeroWave& getDefHeros(int wave) const { return waveOf(def_, wave); }
    /// The number of defending waves.
    int pveLength() const { return static_cast<int>(def_.waves.size()); }

    /// The attacker's summoner skills in exactly three slots, free ones included.
    const std::vector<FightSide::Skill>& getAtkRoleSkillData() const { return atk_.roleSkills; }
    /// All of the defender's summoner skills, by id; its summoner casts the first three.
    const std::vector<FightSide::Skill>& getDefRoleSkillData() const { return def_.roleSkills; }
    /// What the attacker's exclusive buttons show, by id.
    const std::vector<FightSide::Skill>& getAtkExSkillData() const { return atk_.exSkills; }
    /// Both summoners' records.
    RoleInfo roleInfo() const { return {atk_.role, def_.role}; }
    /// The records of a side's exclusive pieces.
    const std::vector<Value>& getAtkExEquipData() const { return atk_.exEquips; }
    const std::vector<Value>& getDefExEquipData() const { return def_.exEquips; }
    /// A side's dragon skill id, or empty.
    const std::string& getAtkDragon() const { return atk_.dragon; }
    const std::string& getDefDragon() const { return def_.dragon; }

    /// Builds the hero models of every wave of both sides afresh from the formations, as the data was read.
    void initAllModes();

    /// The fight's configuration row; an empty object when the data names none.
    const Value& fightConfig() const { return fightConfig_; }
    /// The "fightMap" rows of the fight, by wave: the row's "maps".
    const std::vector<std::int32_t>& mapIds() const { return mapIds_; }
    /// The skeletons of a wave's heroes by seat, duplicates included; none past the last wave. The "All" forms join
    /// every wave's in order.
    std::vector<std::string> getAtkAvas(int wave) const;
    std::vector<std::string> getDefAvas(int wave) const;
    std::vector<std::string> getAllAtkAvas() const;
    std::vector<std::string> getAllDefAvas() const;
    /// The same with the atlases of the heroes' skills.
    std::vector<std::string> getAtkSkillSource(int wave) const;
    std::vector<std::string> getDefSkillSource(int wave) const;
    std::vector<std::string> getAllAtkSkillSources() const;
    std::vector<std::string> getAllDefSkillSources() const;
    /// The atlases that the rows of every summoner skill that the data names list, the attacker's first; duplicates
    /// included. Their effects' atlases are not among them.
    std::vector<std::string> getRoleSkillSource() const;
    /// The same for the exclusive skills.
    std::vector<std::string> getExSkillSource() const;
    /// The textures of the fight's maps, each once, in the order of the waves.
    std::vector<std::string> getFightBGSource() const;
    /// Waves that stay on one map, or go past the last, show it mirrored every other time.
    FightBackground getFightBG(int wave) const;

private:
    static const HeroWave& waveOf(const FightSide& side, int wave);

    FightType type_;
    bool isAuto_;
    std::uint32_t seed_;
    FightSide atk_;
    FightSide def_;
    Value fightConfig_;
    std::vector<std::int32_t> mapIds_;
    FormInfo form_;
    EquipInfo equips_;
    std::string fightTag_;
};

}
