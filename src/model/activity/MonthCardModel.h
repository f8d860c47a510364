#pragma once

#include "model/BaseData.h"

namespace veyra {

/// A card that is bought for a number of days and gives a reward on each.
class MonthCardModel : public BaseData {
public:
    /// Takes the card's system option.
    explicit MonthCardModel(Value option) : BaseData(std::move(option)) {}

    /// 1 while the card is in force, else 0. It stops being so once its end has passed, so that an ended card offers no
    /// claim.
    int openState() const;
    /// Whether the server's clock is still before the card's end.
    bool checkTime() const;
    /// The days to show: the whole days left as the device's calendar counts them and the one begun, and one more
    /// while today's reward waits. -1 if the card is not in force.
    int restDay() const;

    std::string info = text("info");  ///< Also the subject of the purchase.
    int cost = integer("cost");
    int time = integer("time");
    ItemAmounts awds = amounts("awds");

    std::int64_t endTimeStamp = 0;  ///< In whole server seconds; 0 if the card was never bought.
    int recState = 0;               ///< 1 once today's reward has been claimed.
};

}
