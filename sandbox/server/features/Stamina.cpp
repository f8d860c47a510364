#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/Payments.h"

namespace veyra::sandbox {
namespace {

/// Every batch regenerates by itself. The stamps are sent in any case, because they set the client's timer again.
/// The channels ask for this after a payment, so it also delivers what was paid.
Value refresh(Call& call) {
    deliverPayments(call.role());
    call.role().resend(section::Role, "tStamp");
    return true;
}

Value buyStamina(Call& call) {
    auto& role = call.role();
    role.grant(itemId::Stamina, role.buyAllowance("buyVitality", "buy_vit"));
    return true;
}

/// The training points are sold as one row of goods; another id is not this offer.
constexpr int kTrainPointGoods = 59002;

Value buyTrainingPoints(Call& call) {
    require(call.param["cid"].toInt() == kTrainPointGoods, Refusal::BadParameter);
    auto& role = call.role();
    role.grant(itemId::TrainPoints, role.buyAllowance("buyTrain", "buy_tra"));
    // The training screen counts its points again only when the role changes.
    role.resend(section::Role, "tStamp");
    return true;
}

}

Commands staminaCommands() {
    return {{VeyraRpcTypes::GI_Type_RefreshClockProp, refresh},
            {VeyraRpcTypes::RR_Type_BuyStrength, buyStamina},
            {VeyraRpcTypes::RR_Type_BuyTrainPoint, buyTrainingPoints}};
}

}
