/*
 * Finds the level row for an amount of experience and measures the progress within it.
 */
#include "model/role/ExpData.h"

#include "config/GameData.h"
#include "support/Numbers.h"

namespace veyra {

struct ExpData::Level {
    Value row;
    double start = 0;
};

ExpData::Level ExpData::findLevel(int experience) {
    Level level;
    for (const auto& row : GameData::getItems("roleExp")) {
        level = {row, level.row["limit"].toNumber()};
        // Each level starts at the previous row's limit. With limits of 100 and 250, 100 moves on
        // to the second row; past 250 the last row stays.
        if (experience < row["limit"].toNumber()) break;
    }
    return level;
}

ExpData::ExpData(int experience) : ExpData(experience, findLevel(experience)) {}

ExpData::ExpData(int experience, const Level& level) : BaseData(level.row), exp(experience) {
    const auto rows = GameData::getItems("roleExp");
    configs.assign(rows.begin(), rows.end());
    if (config.isNull()) return;
    const double span = limit - level.start;
    const bool full = experience >= limit;
    expLv = toInt32(span);
    expCur = full ? expLv : toInt32(experience - level.start);
    // With those limits, 160 is 60 into a span of 150, so 40 percent.
    expIndex = full ? 100 : toInt32((experience - level.start) / span * 100);
}

}
