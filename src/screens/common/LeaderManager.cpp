#include "screens/common/LeaderManager.h"

#include <algorithm>

#include "support/Log.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

struct Portrait {
    std::string_view longgu;
    std::string_view picture;
};

constexpr Portrait kPortraits[] = {
    {"jianna", "summoner_jianna"},       {"maidiwen", "summoner_medivh"},   {"thrall", "summoner_thrall"},
    {"fankelifu", "summoner_fankelifu"}, {"aofuding", "summoner_aofuding"},
};

struct Aura {
    std::string_view longgu;
    std::string_view particle;
    Point position;
    double scale;
};

/// From the bottom to the top.
constexpr Aura kAuras[] = {
    {"jianna", "particle_jianna2", {35, -40}, 2},  {"jianna", "particle_jianna1", {35, -40}, 1},
    {"jianna", "particle_jianna2", {-100, 40}, 2}, {"jianna", "particle_jianna1", {-100, 40}, 1},
    {"thrall", "particle_thrall", {-30, 50}, 0.7},
};

}

Ref<SummonerAva> LeaderManager::createRole(std::string_view longgu) {
    const auto* known = std::ranges::find(kPortraits, longgu, &Portrait::longgu);
    if (known == std::end(kPortraits)) {
        logMissing("summoner portrait", longgu);
        return nullptr;
    }
    auto portrait = make<SummonerAva>();
    portrait->setName("portrait");
    portrait->addImage(known->picture, {}, {.centered = true});
    for (const Aura& aura : kAuras) {
        if (aura.longgu != longgu) continue;
        portrait->addChild(make<QMParticle>(aura.particle), aura.position)->setScale(aura.scale);
    }
    return portrait;
}

}
