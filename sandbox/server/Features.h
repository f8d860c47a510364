#pragma once

#include "sandbox/server/Call.h"

namespace veyra::sandbox {

// Each of these is one file in features/.
Commands accountCommands();
/// The user lookup, whose data are its parameters: `uid`, the role ids asked about, separated by commas, and `type`.
Value lookUpUsers(Call& call);
Commands activityCommands();
Commands arenaCommands();
Commands bagCommands();
Commands campaignCommands();
Commands equipmentCommands();
Commands formationCommands();
Commands guideCommands();
Commands heroCommands();
Commands mailCommands();
Commands miningCommands();
/// Ends the terms of the held mines that time or a rival has ended, and reports them.
void settleMines(Role& role, double now);
Commands missionCommands();
Commands payCommands();
Commands relicCommands();
Commands shopCommands();
/// Gives a drawn hero that the role lacks. A summoner's own hero brings its summoner, as the reveal announces, and
/// joining seats the hero.
void joinDrawnHero(Call& call, const Value& hero);
Commands staminaCommands();
Commands storyCommands();
Commands summonerCommands();

inline Commands allCommands() {
    Commands all;
    all.merge(accountCommands());
    all.merge(activityCommands());
    all.merge(arenaCommands());
    all.merge(bagCommands());
    all.merge(campaignCommands());
    all.merge(equipmentCommands());
    all.merge(formationCommands());
    all.merge(guideCommands());
    all.merge(heroCommands());
    all.merge(mailCommands());
    all.merge(miningCommands());
    all.merge(missionCommands());
    all.merge(payCommands());
    all.merge(relicCommands());
    all.merge(shopCommands());
    all.merge(staminaCommands());
    all.merge(storyCommands());
    all.merge(summonerCommands());
    return all;
}

}
