#pragma once

#include "model/item/GemModel.h"
#include "model/skill/SkillModel.h"
#include "support/Object.h"

namespace veyra {

/// A piece of exclusive equipment as its row describes it.
class ExcEquipData : public BaseData {
public:
    explicit ExcEquipData(std::string_view pieceId) : ExcEquipData("ExcEquipData", pieceId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    ExcEquipData(std::string_view recordName, std::string_view pieceId);

public:
    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");
    std::string declare = text("declare");
    std::string roleId = text("roleId");  ///< The summoner that it belongs to.
    std::string skillId = text("skillId");
    int position = integer("position");
    int rare = integer("rare");
    int itemType = integer("itemType");
    int cost = integer("cost");
    int stack = integer("stack");
    bool occupied = flag("occupied");
    std::optional<ItemAmount> sell = amount("sell");
    /// The base values by name, as the row gives them; an empty map if it gives none.
    Value property = map("property");
    std::vector<std::string> gemProperty = texts("gemProperty");  ///< The kind of gem of each groove.
    Value openCost = values("openCost");                          ///< What opening each groove costs, groove by groove.
    ExcEquipValues base;
};

/// A summoner's exclusive piece with its gem grooves. Its own values are the base with all gems added.
class ExcEquipModel : public ExcEquipData, public ExcEquipValues {
public:
    /// Takes a global id or a plain id.
    explicit ExcEquipModel(std::string_view pieceId);

    /// Applies a server record, if there is one, and recomputes the level, the skill and the values.
    void upDate(const Value& record = {});

    /// The groove for that gem; for a gem that fits any, the first open one below the player's level. Else the first
    /// groove, and nothing if the piece has none.
    Ref<GemModel> getGemGrooveById(std::string_view gemId) const;

    /// The grooves, one for each kind of gem that the piece names, made when they are first asked for and the same
    /// objects for as long as the piece lives.
    const std::vector<Ref<GemModel>>& gemSortArr() const;

    std::string globalId;  ///< Empty for a piece built from a plain id.
    int lv = 0;            ///< The lowest level of a groove; -1 without grooves.
    std::optional<SkillModel> equipSkill;

    // Where the piece is seated.
    bool onForm = false;
    bool onArenaForm = false;
    bool minAtkForm = false;
    bool minDefForm = false;
    bool minDef = false;
    int index = 0;
    Value dataObj = Value::object();  ///< The last record from the server.

private:
    void sumValues();

    mutable std::vector<Ref<GemModel>> gemSortArr_;
};

}
