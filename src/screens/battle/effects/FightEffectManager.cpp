/*
 * Turns rows of "effect" into running effects and sends projectiles off. For each id, showEffect()
 * reads the row, packs it with the places and teams of the units into a request, lets build() pick
 * the class by the row's type and starts the result. launch() adds the flight itself and reuses
 * showEffect() for the effects at both ends of it.
 */
#include "screens/battle/effects/FightEffectManager.h"

#include "battle/FightHero.h"
#include "battle/FightSkill.h"
#include "config/GameData.h"
#include "screens/battle/effects/AreaEffects.h"
#include "screens/battle/effects/Projectiles.h"
#include "screens/battle/effects/SimpleEffects.h"
#include "screens/battle/effects/SpecialEffects.h"
#include "support/Log.h"
#include "ui/GameSound.h"

namespace veyra {
namespace {

/// The type counts only as a text: the number 1 builds nothing.
Ref<IEffect> build(const EffectRequest& request, const FightItem& target) {
    if (!request.row["type"].isText()) return nullptr;
    const std::string type = request.row["type"].toText();
    if (type == "0") return make<ParticleEffect>(request);
    if (type == "1") return make<MCEffect>(request);
    if (type == "2") return make<BoneEffect>(request);
    if (type == "3") return make<Blizzard_Effect>(request);
    if (type == "4") return make<Wanshou>(request);
    if (type == "5") return make<DiZhen>(request);
    if (type == "6") return make<XuKongFengbao>(request);
    // While one NingJing is showing, a further row of type "7" matches nothing below either and
    // ends as nullptr, so that row adds no second one.
    if (type == "7" && !NingJing::isShowing()) return make<NingJing>(request);
    if (type == "8") return make<HuoShan>(request);
    if (type == "9") return make<Shuangzhiaishang>(request);
    if (type == "10") return make<Whosyourdaddy>(request, target);
    if (type == "11") return make<DragonSkill>(request);
    if (type == "12") return make<ArrowRain>(request);
    if (type == "13") return make<EsinNorth>(request);
    if (type == "14") return make<LightningEffect>(request);
    return nullptr;
}

void playSoundOf(const Value& row) {
    if (row["se"].truthy()) QMGame::gameSound().playSE(row["se"].toText());
}

}

void FightEffectManager::showEffect(const std::vector<std::string>& ids, const FightItem& target,
                                    const FightItem& user) {
    auto* stage = FightStage::instance();
    for (const std::string& id : ids) {
        const Value row = GameData::getItemConfig(id);
        if (row.isNull()) logMissing("effect", id);
        if (stage) {
            // The target's place and scale are read now, at the request. An effect with a delay
            // still appears there if the target has moved since, unless it reads them anew as
            // Whosyourdaddy does.
            const EffectRequest request{.stage = *stage,
                                        .row = row,
                                        .targetPos = stage->avaPos(target),
                                        .targetScale = target.figure().scale,
                                        .targetTeam = target.team(),
                                        .userTeam = user.team()};
            if (const auto effect = build(request, target)) effect->start();
        }
        // Played at once, even when the effect itself waits for its delay or none was built.
        playSoundOf(row);
    }
}

void FightEffectManager::launch(const FightSkill& cast, const Flight& flight) {
    if (auto* stage = FightStage::instance()) flyProjectile(*stage, flight);
    // The second entry holds the effects for the target, the first those for the caster, who is
    // then both target and user.
    if (const auto& effects = cast.skill().model().dandaoEffect; !effects.empty()) {
        showEffect(effects[1], flight.target, cast.user());
        showEffect(effects[0], cast.user(), cast.user());
    }
    playSoundOf(flight.projectile.config);
}

}
