#pragma once

#include "sandbox/server/Call.h"

namespace veyra::sandbox {

// Each of these is one file in features/.
Commands accountCommands();
Commands activityCommands();
Commands campaignCommands();
Commands formationCommands();
Commands mailCommands();
Commands miningCommands();
Commands missionCommands();
Commands staminaCommands();
Commands storyCommands();
Commands summonerCommands();

inline Commands allCommands() {
    Commands all;
    all.merge(accountCommands());
    all.merge(activityCommands());
    all.merge(campaignCommands());
    all.merge(formationCommands());
    all.merge(mailCommands());
    all.merge(miningCommands());
    all.merge(missionCommands());
    all.merge(staminaCommands());
    all.merge(storyCommands());
    all.merge(summonerCommands());
    return all;
}

}
