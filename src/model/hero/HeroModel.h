#pragma once

#include "model/hero/HeroSource.h"

namespace veyra {

/// The hero that screens and lists use: one for each owned hero, and short-lived ones for bosses, rewards and previews.
class HeroModel : public HeroSource {
public:
    explicit HeroModel(std::string_view id) : HeroModel("HeroModel", id) {}

    bool isNew = false;      ///< Has just been composed from fragments.
    bool arenaForm = false;  ///< Stands in the arena formation of some summoner.

    // The mining pickers refuse a hero with any of these. A summoner's own hero starts with all three.
    bool minAtkForm = false;
    bool minDefForm = false;
    bool minDef = false;
    /// Has fallen in a mining fight, so the attack picker refuses it. The server reports no such thing yet.
    bool minDead = false;

    /// Whether this is a summoner's own hero. Only a hero with a global id can be.
    bool isSumHero = false;
    std::string sumHeroId;  ///< That summoner's id.

protected:
    /// A record built on this one names its own class when the row is missing.
    HeroModel(std::string_view recordName, std::string_view id);
};

}
