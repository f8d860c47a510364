#pragma once

#include "model/BaseData.h"
#include "support/Object.h"

namespace veyra {

class HeroModel;

/// A stage of the campaign or of a weekday dungeon, normal or elite.
class FightEventData : public BaseData {
public:
    explicit FightEventData(std::string_view stageId) : FightEventData("FightEventData", stageId) {}

    /// A new model of the boss. Its name is that of the row, also where the id is a summoner's or an item's.
    Ref<HeroModel> bossData() const;

    std::string id = text("id");
    std::string name = text("name");
    std::string des = text("des");
    std::string parentId = text("parentId");  ///< The stage's site.
    std::string parentName;
    std::string frontPoint = text("frontPoint");  ///< The stage that must be won first, if any.
    std::string bossId = text("bossId");

    int exp = integer("exp");
    int pow = integer("pow");                                 ///< The stamina that a fight takes.
    int ct = integer("ct");                                   ///< The fights allowed in a day.
    std::vector<std::string> hireenemy = texts("hireenemy");  ///< The heroes offered for hire.
    std::vector<std::string> showaward = texts("showaward");  ///< The items shown as possible drops.
    /// The enemy waves. The scripted first battle reads them from the row; no screen reads them here.
    Value enemy = values("enemy");
    Value award = values("award");
    int star = integer("star");

protected:
    /// The record's name goes into the message about a missing row.
    FightEventData(std::string_view recordName, std::string_view stageId);
};

/// A stage with the player's progress as it stood when the model was built.
class FightEventModel : public FightEventData {
public:
    explicit FightEventModel(std::string_view stageId);

    /// Whether the stage opens its site on the map, by the progress as it stands now. That takes a reported win of the
    /// stage before it, where `isOpen` is content with a count of fights.
    bool isOpenOnMap() const;

    bool isClear = false;
    bool isOpen = false;
    int count = 0;  ///< The fights made today.
};

}
