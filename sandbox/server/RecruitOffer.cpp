/*
 * Keeps a role's single recruit offer in "kinfo", as the summoner's id and the start time "st",
 * with "bDialogue" as a flag beside it. An empty "kinfo" means no offer.
 */
#include "sandbox/server/RecruitOffer.h"

namespace veyra::sandbox {

void offerRecruit(Role& role, const Value& stageId, double now) {
    const auto& summoner = role.content().rule("recruitOffers")[stageId.toText()];
    if (!summoner.truthy() || role.ownsSummoner(summoner) || offeredSummoner(role).truthy()) return;
    role.edit(section::RecruitOffer, "kinfo") = {{"id", summoner.toText()}, {"st", now}};
    role.edit(section::RecruitOffer, "bDialogue") = 1;
}

const Value& offeredSummoner(const Role& role) {
    return role.get(section::RecruitOffer, "kinfo")["id"];
}

void dropOfferDialogue(Role& role) {
    if (offeredSummoner(role).truthy()) role.edit(section::RecruitOffer, "bDialogue") = 0;
}

void endOffer(Role& role) {
    role.edit(section::RecruitOffer, "kinfo") = Value::object();
}

void endOfferIfExpired(Role& role, double now) {
    if (!offeredSummoner(role).truthy()) return;
    const double age = now - role.get(section::RecruitOffer, "kinfo")["st"].toNumber();
    // The offer ends once its age reaches the limit: with a limit of 600, one from 1000 ends at
    // 1600.
    if (age >= role.content().option("recruitShowTime").toNumber()) endOffer(role);
}

}
