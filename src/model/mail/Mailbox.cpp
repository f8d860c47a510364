/*
 * Merges the server's mails with the read ones stored on the device into one list, and keeps that
 * store in step with it. rebuild() has to run first; eMailListSort() then drops the expired mails,
 * writes the remaining read ones back and sorts. Marking a mail as read, or undoing that, changes
 * the mail and the store but not the list.
 */
#include "model/mail/Mailbox.h"

#include <algorithm>
#include <tuple>

#include "net/LocalBackUp.h"
#include "net/ServerTime.h"

namespace veyra {
namespace {

constexpr int kDaysKept = 3;

}

void Mailbox::rebuild(const Value& serverMails) {
    loaded_ = true;
    mails_.clear();
    for (const auto& [id, record] : serverMails.members()) mails_.push_back(make<EMailModel>(id, record));
    const auto kept = getLocalEMail();
    for (const auto& [id, record] : kept.members()) {
        // A mail found on both sides is listed once, with the server's record.
        if (!serverMails.has(id)) mails_.push_back(make<EMailModel>(id, record));
    }
}

const std::vector<Ref<EMailModel>>& Mailbox::eMailListSort() {
    // Without the server's section the kept mails were never listed, and writing the list back would lose them.
    if (!loaded_) return mails_;

    const double now = ServerTime::instance().serverTimeMs();
    const auto isRead = [](const Ref<EMailModel>& mail) { return mail->state() == EMailModel::State::Read; };
    std::erase_if(mails_, [&](const auto& mail) { return isRead(mail) && mail->deleteTimeStamp() <= now; });

    auto kept = Value::object();
    for (const auto& mail : mails_) {
        if (isRead(mail)) kept.set(mail->globalId, mail->data());
    }
    setLocalEMail(kept);

    std::ranges::stable_sort(mails_, [](const auto& a, const auto& b) { return eMailSortFun_T(*a, *b) < 0; });
    return mails_;
}

int Mailbox::eMailSortFun_T(const EMailModel& a, const EMailModel& b) {
    const auto order = [](const EMailModel& mail) {
        return std::tuple(mail.state() == EMailModel::State::New, mail.timeStamp, mail.timeStampIdx);
    };
    // The operands are swapped to put the greater key first: a new mail sent at 100 against a read
    // one sent at 200 gives -1.
    const auto compared = order(b) <=> order(a);
    return compared < 0 ? -1 : compared > 0 ? 1 : 0;
}

void Mailbox::addLocalEMail(EMailModel& mail) {
    auto lastDay = ServerTime::instance().serverTimeDate();
    lastDay.day += kDaysKept;
    mail.setDeleteTimeStamp(lastDay.epochMs());

    auto kept = getLocalEMail();
    // The time of deletion has to be set before this, since the saved record carries it.
    kept.set(mail.globalId, mail.data());
    setLocalEMail(kept);
}

Value Mailbox::getLocalEMail() {
    auto kept = LocalBackUp::getData(backup::ReadMail);
    return kept.isObject() ? kept : Value::object();
}

void Mailbox::setLocalEMail(const Value& record) {
    LocalBackUp::setData(backup::ReadMail, record);
}

void Mailbox::removeLocalEMail(EMailModel& mail) {
    mail.setDeleteTimeStamp(0);
    auto kept = getLocalEMail();
    kept.erase(mail.globalId);
    setLocalEMail(kept);
}

}
