#pragma once

#include "sandbox/server/Call.h"

namespace veyra::sandbox {

// Each of these is one file in features/.
Commands accountCommands();
Commands activityCommands();
Commands bagCommands();
Commands campaignCommands();
Commands formationCommands();
Commands mailCommands();
Commands missionCommands();
Commands relicCommands();
Commands shopCommands();
Commands staminaCommands();
Commands storyCommands();
Commands summonerCommands();

inline Commands allCommands() {
    Commands all;
    all.merge(accountCommands());
    all.merge(activityCommands());
    all.merge(bagCommands());
    all.merge(campaignCommands());
    all.merge(formationCommands());
    all.merge(mailCommands());
    all.merge(missionCommands());
    all.merge(relicCommands());
    all.merge(shopCommands());
    all.merge(staminaCommands());
    all.merge(storyCommands());
    all.merge(summonerCommands());
    return all;
}

}
