#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/fight/FightFormat.h"
#include "protocol/Command.h"
#include "screens/result/FightResult.h"
#include "support/Callback.h"
#include "ui/guide/RequestData.h"

namespace veyra {

class FightWorld;
struct FightEvent;

/// The one entry through which screens start a battle. It sends a kind's start command, switches to the battle world,
/// reports the outcome and opens the result screen. After a refused start the player stays where they are, unless the
/// screen asked to hear of the refusal.
class FightManager : public Object {
public:
    /// What a mining attack was started with.
    struct MiningAttack {
        std::string pid;
        std::string oreId;
        Value hero;  ///< A global id a seat; null for a seat never filled, the empty text for one emptied.
        std::string sid;
    };

    static FightManager& getInstance();

    /// `pveId` is the event's id, "_" and the level: 0 normal, 1 hard. `helper` is a hero's id.
    void pveStart(std::string_view pveId, std::string_view helper = {});
    void collegeStart(std::string_view collegeId, std::string_view helper = {});
    void arsenalStart(std::string_view pveId, std::string_view helper = {});
    /// The match that the arena's screens have prepared. `onRefused` runs if the server refuses to start it.
    void pvpStart(Callback<> onRefused = {});
    /// The honour ladder; the parameters are sent as they are.
    void pvpMedalStart(Value parameters);
    void miningStart(std::string pveId, std::string miningId, std::string roleId, Value heros);
    /// A fight against a ranked rival that counts for nothing.
    void testStrengthStart(std::string_view pid);
    /// Replays fight data. A tap after its end leads to the arena.
    void playVideo(const Value& data);
    /// A local demo battle of a kind, which no server knows of.
    static constexpr std::string_view Fight_Demo_Type_Test = "testFightDemo";
    /// The tutorial's battle, built from the fight event's rows.
    static constexpr std::string_view Fight_Demo_Type_NewBee = "testNewBee";
    /// A demo battle of that kind. Only the tutorial's is built: a local test battle is a developer aid that no screen
    /// asks for, so another kind is logged and starts nothing.
    void fightDemo(std::string_view type, std::string_view fightEvent = {});

    /// Reports the end of the campaign stage being fought and opens its result, or leaves the battle if the server
    /// refuses. The tutorial's battle ends this way when no guide has claimed it.
    void pveEnd(int win);

    /// The last mining attack.
    const MiningAttack& minFormData() const { return minFormData_; }

private:
    struct Fight {
        FightType type = FightType::FIGHTTYPE_PVE;
        bool isAuto = false;
        std::optional<RequestData> guide;
        std::function<void(FightWorld&, const FightEvent&)> onEnd;
        Callback<> onRefused;
    };

    void dungeonStart(std::string_view eventId, std::string_view helper, FightResult::Kind fightType);
    void start(Command command, Value parameters, const Fight& fight);
    void enter(const Value& data, const Fight& fight);

    MiningAttack minFormData_;
};

}
