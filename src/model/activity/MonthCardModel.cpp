#include "model/activity/MonthCardModel.h"

#include <algorithm>
#include <cmath>

#include "net/ServerTime.h"
#include "platform/Time.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

}

int MonthCardModel::openState() const {
    return endTimeStamp > 0 && checkTime() ? 1 : 0;
}

bool MonthCardModel::checkTime() const {
    return ServerTime::instance().serverTime() < endTimeStamp;
}

int MonthCardModel::restDay() const {
    if (openState() == 0) return -1;
    // The whole days left as the device's calendar counts them: the local offset moves the day's turn to local
    // midnight. A card of more than a month goes on counting, and a zone behind UTC never reads below the day begun.
    const double now = ServerTime::instance().serverTime();
    const double left = endTimeStamp - now + utcOffsetSeconds(now * 1000);
    const double days = std::max(0.0, std::floor(left / kSecondsPerDay));
    return toInt32(days + (recState == 1 ? 1 : 2));
}

}
