/*
 * Moves waiting mail into the player's box and takes it out again when it is read or claimed. Both
 * ways out share takeMail, which removes the mail as it hands it over, so a second request for the
 * same id is refused.
 */
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// The server keeps no mail that has been read: the player's device does.
Value takeMail(Call& call) {
    const auto id = call.param["sid"].toText();
    auto& box = call.role().edit(section::Mail, "mails");
    require(box.has(id), Refusal::AlreadyDone);
    // Held in a variable of its own, because the entry it comes from is erased next.
    auto mail = box[id];
    box.erase(id);
    return mail;
}

Value readMail(Call& call) {
    // Reading must not cost the player an attachment.
    require(takeMail(call)["ax"].size() == 0, Refusal::BadParameter);
    return true;
}

Value claimMail(Call& call) {
    const auto mail = takeMail(call);
    call.role().grantAll(mail["ax"]);
    return true;
}

Value fetchNewMail(Call& call) {
    auto& role = call.role();
    const auto waiting = std::exchange(role.edit(section::Private, "waitingMail"), Value::object());
    for (const auto& [id, mail] : waiting.members()) role.edit(section::Mail, "mails").set(id, mail);
    return true;
}

}

Commands mailCommands() {
    return {{VeyraRpcTypes::RR_Type_GetMail, readMail},
            {VeyraRpcTypes::RR_Type_GetAnnex, claimMail},
            {VeyraRpcTypes::RR_Type_SetNewMail, fetchNewMail}};
}

}
