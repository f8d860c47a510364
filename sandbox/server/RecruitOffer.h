#pragma once

#include "sandbox/server/Role.h"

namespace veyra::sandbox {

/// After a win: the summoner whom the rule "recruitOffers" names for that stage offers to join, unless the role has
/// it or has another offer. One that was missed comes again with the next win there.
void offerRecruit(Role& role, const Value& stageId, double now);

/// The summoner on offer, or null.
const Value& offeredSummoner(const Role& role);

/// The client never reports that it has shown the dialogue, so only the login in which the offer came gets it.
void dropOfferDialogue(Role& role);

void endOffer(Role& role);
void endOfferIfExpired(Role& role, double now);

}
