/*
 * Both kinds of reward row get their award lists from the same DataHelper lookup, each by its own
 * award field.
 */
#include "model/activity/RewardRows.h"

#include "model/DataHelper.h"

namespace veyra {

ItemAmounts UpLevelRewardsModel::awdIdSortList() const {
    return DataHelper::getItemIdSortListById(lvUpAwdAct);
}

ItemAmounts DayLoginAwardsModel::awdIdSortList() const {
    return DataHelper::getItemIdSortListById(awd);
}

}
