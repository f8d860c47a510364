#include "model/activity/MonthCardModel.h"

#include "net/ServerTime.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

}

bool MonthCardModel::openState() const {
    return endTimeStamp > 0 && checkTime();
}

bool MonthCardModel::checkTime() const {
    return ServerTime::instance().serverTime() < endTimeStamp;
}

int MonthCardModel::restDay() const {
    if (!openState()) return -1;
    // From the time left alone, so that a card of more than a month, or a device in another time zone, reads the same.
    const double days = (endTimeStamp - ServerTime::instance().serverTime()) / kSecondsPerDay;
    return toInt32(days + (recState ? 1 : 2));
}

}
