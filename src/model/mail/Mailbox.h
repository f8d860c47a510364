#pragma once

#include "model/mail/EMailModel.h"
#include "support/Object.h"

namespace veyra {

/// The player's mail. The server forgets a mail once it is read, so the device keeps those for three more days.
class Mailbox {
public:
    /// Lists the server's mails, then the kept ones that the server no longer has.
    void rebuild(const Value& serverMails);

    const std::vector<Ref<EMailModel>>& eMailList() const { return mails_; }
    /// Drops the read mails whose time has come, from the list and the device, and sorts the rest: new ones first, and
    /// within each kind the latest first.
    const std::vector<Ref<EMailModel>>& eMailListSort();

    /// Marks a mail as read and keeps it on the device. Call it before telling the server, whose reply rebuilds the
    /// list.
    static void addLocalEMail(EMailModel& mail);
    /// Undoes that, after the server has refused.
    static void removeLocalEMail(EMailModel& mail);
    /// The read mails that the device keeps, by id; an empty map if it keeps none.
    static Value getLocalEMail();
    /// Keeps these read mails, by id, in place of those kept before.
    static void setLocalEMail(const Value& record);
    /// Below 0 if `a` is listed before `b`: new mails first, then the latest sent, then the higher index.
    static int eMailSortFun_T(const EMailModel& a, const EMailModel& b);

private:
    std::vector<Ref<EMailModel>> mails_;
    bool loaded_ = false;
};

}
