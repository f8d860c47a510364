#pragma once

#include "sandbox/server/Call.h"

namespace veyra::sandbox {

// Each of these is one file in features/.
Commands accountCommands();
Commands arenaCommands();
Commands campaignCommands();
Commands formationCommands();
Commands mailCommands();
Commands missionCommands();
Commands staminaCommands();
Commands storyCommands();
Commands summonerCommands();

inline Commands allCommands() {
    Commands all;
    all.merge(accountCommands());
    all.merge(arenaCommands());
    all.merge(campaignCommands());
    all.merge(formationCommands());
    all.merge(mailCommands());
    all.merge(missionCommands());
    all.merge(staminaCommands());
    all.merge(storyCommands());
    all.merge(summonerCommands());
    return all;
}

}
