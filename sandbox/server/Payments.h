#pragma once

#include "sandbox/server/Role.h"

namespace veyra::sandbox {

/// Records what a store channel has reported paid: the diamonds of a pack, and a VIP point for each. The local
/// platforms take no payment, so only tests call this. A role's first payment also brings the pack's bonus and the
/// rule "firstPayGift". It waits for the client's next refresh.
void recordPayment(Role& role, double diamonds, double firstPayBonus);

/// Hands over what has been paid since the last time.
void deliverPayments(Role& role);

}
