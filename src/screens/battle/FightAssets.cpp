/*
 * Works out from a fight's format which texture atlases and skeletons it needs, and lets go of
 * them afterwards. Construction only gathers names; it loads nothing. It also notes which
 * skeletons are held at that moment, so it has to come before the fight's own are loaded, or
 * unload() would spare them.
 */
#include "screens/battle/FightAssets.h"

#include <algorithm>
#include <array>

#include "model/DataHelper.h"
#include "model/hero/FightHeroModel.h"
#include "model/skill/FightSourceFormat.h"
#include "support/Log.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/figure/SkeletonManager.h"

namespace veyra {
namespace {

using Names = std::vector<std::string>;

/// Loaded at start-up, and needed by every fight.
constexpr std::array<std::string_view, 3> kCommonAtlases{"skill_tongyongjineng", "mc_dandao", "skillNameEffect"};

// Appends in order of first appearance: {a, b} with {b, "", c, c} becomes {a, b, c}.
void addNew(Names& list, const Names& names) {
    for (const auto& name : names) {
        if (!name.empty() && std::ranges::count(list, name) == 0) list.push_back(name);
    }
}

/// Both sides' summoner skills, then both sides' exclusive skills, then the dragons'.
Names summonerAtlases(const FightFormat& format) {
    Names names;
    const FightSide& atk = format.atk();
    const FightSide& def = format.def();
    // Each with the atlases of its effects, which its cast draws too.
    for (const auto& ids : {atk.listedRoleSkills, def.listedRoleSkills, atk.listedExSkills, def.listedExSkills,
                            Names{format.getAtkDragon(), format.getDefDragon()}}) {
        for (const auto& id : ids) {
            if (id.empty()) continue;
            const SkillModel skill(id);
            addNew(names, FightSourceFormat::skillSourceFormat(&skill));
        }
    }
    return names;
}

}

FightAssets::FightAssets(const FightFormat& format, const Names& extraAtlases)
    : atlases_(kCommonAtlases.begin(), kCommonAtlases.end()), skeletonsBefore_(SkeletonManager::instance().names()) {
    addNew(skeletons_, format.getAllAtkAvas());
    addNew(defenderAtlases_, format.getAllDefSkillSources());
    // The batch removal in unload() works from this list, so the common atlases must be out of it
    // even when a defender's skill names one.
    std::erase_if(defenderAtlases_, [](const auto& name) { return std::ranges::count(kCommonAtlases, name) > 0; });
    addNew(atlases_, format.getAllAtkSkillSources());
    addNew(atlases_, defenderAtlases_);
    addNew(atlases_, summonerAtlases(format));
    addNew(atlases_, format.getFightBGSource());
    addNew(atlases_, extraAtlases);
    for (const auto& name : atlases_) logDebug("\"{}\",", name);
    addNew(skeletons_, format.getAllDefAvas());
}

void FightAssets::unload() const {
    const Names own = DataHelper::getHeroAvaList();
    auto& skeletons = SkeletonManager::instance();
    // This pass does not look at skeletonsBefore_: a listed skeleton goes even if it was held
    // before the fight, unless one of the player's own heroes uses it.
    for (const auto& name : skeletons_) {
        if (std::ranges::count(own, name) == 0) skeletons.removeSkeleton(name);
    }
    for (const auto& name : skeletons.names()) {
        if (std::ranges::count(own, name) == 0 && std::ranges::count(skeletonsBefore_, name) == 0) {
            skeletons.removeSkeleton(name);
        }
    }
    auto& assets = QMGame::assetManager();
    // These names are in atlases_ too, so the loop below also gives them back.
    assets.batchRemoveTextureAtlas(defenderAtlases_);
    for (const auto& name : atlases_) assets.giveBack(name);
}

}
