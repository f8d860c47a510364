#pragma once

namespace veyra::sandbox {

/// Why a command is refused: a row of the "errorCode" table. A handler throws it, which undoes what the command did.
enum class Refusal {
    MalformedRequest = 10001,
    UnknownCommand = 10002,
    UnknownSession = 10003,
    NoRole = 10004,
    BadParameter = 10005,
    NotOwned = 10006,
    NotEnough = 10007,
    LimitReached = 10008,
    NotOpen = 10009,
    AlreadyDone = 10010,
    LevelTooLow = 10011,
    ServerFault = 10012,
    NotEnoughGold = 10013,
    NotEnoughDiamonds = 10014,
    NotEnoughStamina = 10015,
    NameTaken = 10016,
    BadName = 10017,
    NoTriesLeft = 10018,
    NotEnoughTickets = 10019,
    OffersChanged = 10020,
    OwnHeroStays = 13043,
};

/// Refuses the command unless the condition holds.
inline void require(bool condition, Refusal refusal) {
    if (!condition) throw refusal;
}

}
