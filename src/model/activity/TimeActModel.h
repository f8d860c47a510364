#pragma once

#include <array>

#include "model/BaseData.h"
#include "model/GlobalId.h"
#include "model/RewardState.h"
#include "support/Object.h"

namespace veyra {

/// One reward of a time-limited activity, as the table gives it.
class TimeActChooserData : public BaseData {
public:
    explicit TimeActChooserData(std::string_view rowId) : TimeActChooserData("TimeActChooserData", rowId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    TimeActChooserData(std::string_view recordName, std::string_view rowId) : BaseData(recordName, rowId) {}

public:
    std::string id = text("id");
    std::string info = text("info");
    std::string actTag = text("actTag");       ///< The counter that it watches.
    int actVal = integer("actVal");            ///< The count that earns it.
    int defaultShow = integer("defaultShow");  ///< 1: listed even while it can't be claimed.
    int bProgress = integer("bProgress");      ///< 1: shows its count.
    int daily = integer("daily");
    std::string ui = text("ui");  ///< The activity that it belongs to.
    // The platforms that it is offered on, or not offered on; a white list decides alone.
    std::vector<std::string> whiteList = texts("whiteList");
    std::vector<std::string> blackList = texts("blackList");
    /// In the table's order, which the claim summary keeps.
    ItemAmounts award = amounts("award");
    /// From and until, in server seconds; both are -1 for a reward that is always open.
    std::array<double, 2> openTime{config["openTime"][0].toNumber(), config["openTime"][1].toNumber()};
};

/// One reward of a time-limited activity and whether it can be claimed now.
class TimeActChooserModel : public TimeActChooserData {
public:
    explicit TimeActChooserModel(std::string_view rowId)
        : TimeActChooserData("TimeActChooserModel", rowId), globalId(GlobalId::ifIndexed(rowId)) {}

    /// Works out the three states below from the server's time and the mission counters.
    void initState();
    /// The rewards in the order that the row shows them.
    ItemAmounts awdIdSortList() const;

    std::string globalId;  ///< Empty for a plain row id.
    int openState = 0;     ///< 1 while the reward's time is open.
    RewardState recState = RewardState::NotYet;
    int curProgress = 0;
};

/// A time-limited activity with the rewards that it offers on this platform.
class TimeActModel {
public:
    explicit TimeActModel(std::string_view activityId);

    /// Brings every reward's state up to date and gives those to show, in the table's order.
    std::vector<Ref<TimeActChooserModel>> timeActChooserSSortList();

    std::string id;
    std::vector<Ref<TimeActChooserModel>> timeActChooserList;
};

}
