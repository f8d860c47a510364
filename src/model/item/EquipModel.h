#pragma once

#include "model/skill/AbilityData.h"

namespace veyra {

/// A piece of equipment as its row describes it.
class EquipData : public BaseData {
public:
    explicit EquipData(std::string_view equipId) : EquipData("EquipData", equipId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    EquipData(std::string_view recordName, std::string_view equipId);

public:
    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");
    std::string declare = text("declare");
    int position = integer("position");  ///< The slot of a hero that it fits.
    int rare = integer("rare");
    int type = integer("type");
    int stack = integer("stack");
    bool occupied = flag("occupied");
    std::optional<ItemAmount> sell = amount("sell");
    Value resolve = map("resolve");  ///< Carried for the screens.

    /// The base values as the row lists them, which may name more than the fourteen properties.
    std::vector<NamedValue> property = readNamedValues(config["property"]);
    Properties base;
    std::vector<std::string> skills = texts("skills");          ///< An ability for each enchant rank.
    std::vector<std::string> hiddenProp = texts("hiddenProp");  ///< The properties that grow with the rank.
};

/// A piece with its wearer, its strengthen and enchant levels, and the abilities and properties that follow from them.
class EquipModel : public EquipData {
public:
    static constexpr int kStepsPerRank = 6;

    /// Takes a global id or a plain equipment id.
    explicit EquipModel(std::string_view equipId);

    /// Applies a server record. Without one it recomputes the abilities and properties from the fields as they stand.
    void upDate(const Value& record = {});

    std::string globalId;  ///< Empty for a piece built from a plain id.
    std::string heroId;    ///< The wearer's global id, or empty.
    bool isNew = false;

    int lv = 0;    ///< The strengthen level.
    int fmLv = 0;  ///< The enchant level, which is counted in ranks and steps.
    int fmRank = 0;
    int fmStep = 0;
    int fmLock = 0;

    std::optional<ActionAbility> equipSkill;   ///< Of the last rank reached.
    std::optional<ActionAbility> unOpenSkill;  ///< Of the next rank, at level 0.
    Properties props;

private:
    void updateSkills();
    void updateProps();
};

}
