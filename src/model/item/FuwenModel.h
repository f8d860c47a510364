#pragma once

#include "model/BaseData.h"

namespace veyra {

/// One row of the rune board as the table gives it: a rune whose parts the player inlays, or a milestone that opens
/// the rows behind it.
class FuwenData : public BaseData {
public:
    static constexpr int kRuneType = 0;
    static constexpr int kMilestoneType = 1;

    explicit FuwenData(std::string_view rowId) : FuwenData("FuwenData", rowId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    FuwenData(std::string_view recordName, std::string_view rowId) : BaseData(recordName, rowId) {}

public:
    std::string id = text("id");
    int type = integer("type");
    int part = integer("part");
    std::string skillId = text("skillId");  ///< Opens when every part is inlaid.
    std::string skillIcon = text("skillIcon");
    std::string skillTip = text("skillTip");
    Value cost = config["cost"];                   ///< As the table gives it.
    int openNeedFuwen = integer("openNeedFuwen");  ///< The parts, over all rows, that pass a milestone.
};

/// A row of the rune board with the parts that the player has inlaid.
class FuwenModel : public FuwenData {
public:
    enum class State { Open = 0, Locked = 1, Unset = 2, Complete = 3 };

    /// Starts with the inlaid parts given, when they are a whole number above 0.
    explicit FuwenModel(std::string_view rowId, const Value& inlaid = {});

    /// Takes the number of inlaid parts; anything but a whole number is 0.
    void upDate(const Value& inlaid);

    std::string globalId;  ///< Empty for a plain row id, as the board's rows are.
    int parted = 0;
    State state = State::Unset;  ///< Set by the board.
};

}
