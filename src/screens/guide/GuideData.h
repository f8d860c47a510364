#pragma once

#include <string>
#include <utility>

#include "model/BaseData.h"
#include "model/ValueReaders.h"
#include "support/Geometry.h"

/// The rows that the guides are made of. Each record is read afresh from its id; the empty id gives the defaults.
namespace veyra {

/// The tables that a guide's steps come from, by the ten-thousands of their ids.
enum class StepFamily { Dialogue = 37, Overlay = 48, Other };
StepFamily familyOf(std::string_view stepId);

/// One guide: a row of "newbee", the main chain, or of "newbeeWeak", the optional guides.
class GuideData : public BaseData {
public:
    explicit GuideData(std::string_view guideId = {}) : BaseData("GuideData", guideId) {}

    /// The hero fragment that an optional guide hands to a player of that camp.
    std::string awardFor(int camp) const { return awd[camp][0].toText(); }
    /// The first two pieces of `start` between its "_": the word, and the event it names (empty when there is none).
    std::pair<std::string, std::string> startParts() const;

    std::string id = text("id");
    std::string next = text("next");  ///< Empty on the last guide of the chain.
    std::string name = text("name");  ///< Read by nothing.
    int type = integer("type");
    std::vector<std::string> stepID = texts("stepID");  ///< Dialogues, overlay steps and battle steps, in order.
    std::string start = text("start");                  ///< "CARD", or a word, "_" and a campaign event.
    std::string fightStatus = text("fightStatus");      ///< Read by nothing.
    Value fightData = config["fightData"];              ///< Read by nothing.
    std::vector<std::string> fightSource = texts("fightSource");  ///< Further atlases for its battle.
    std::string world = text("world");
    std::string panel = text("panel");
    std::string condition = text("condition");  ///< "LV_" and a level, "FB_" and an event, or a guided battle's event.
    std::string roleId = text("roleId");        ///< The summoner of the demo battle.
    Value awd = values("awd");                  ///< By camp, a list whose first entry is a hero fragment.
};

/// One step of the overlay: a row of "guideStep".
class GuideStepData : public BaseData {
public:
    explicit GuideStepData(std::string_view stepId = {}) : BaseData("GuideStepData", stepId) {}

    /// The part of the design area that takes touches; without one the whole screen is blocked.
    std::optional<Rect> hole() const;

    std::string id = text("id");
    Value point = values("point");  ///< The hole's centre and size.
    // Read by nothing.
    std::string name = text("name");
    std::string info = text("info");
    std::string touch = text("touch");

    int complete = integer("complete");  ///< 1: the guide is reported to the server when this step starts.
    std::string hid = text("hid");
    bool jumps = !hid.empty();  ///< The step only leads to its world and panel.
    std::string world = text("world");
    std::string panel = text("panel");
    bool visible = config["visible"].isNull() || flag("visible");  ///< Whether the finger and the ring show.
    double alpha = readFinite(config["alpha"]);                    ///< Of the shade around the hole.
};

/// One line of a dialogue or of plot text. In `name` and `source`, "player" stands for the camp's summoner.
class TalkData : public BaseData {
public:
    enum class Position { Left, Centre, Right };

    explicit TalkData(std::string_view lineId = {}) : BaseData("TalkData", lineId), id(lineId) {}

    std::string id;
    std::string name = text("name");
    std::string info = text("info");      ///< What is said.
    std::string source = text("source");  ///< The speaker's portrait.
    Position position = static_cast<Position>(integer("position"));
    std::string se = text("se");  ///< The sound played with the line; empty for none.
    // Read by nothing.
    int nameColor = integer("nameColor");
    int infoColor = integer("infoColor");
};

/// One step of a scripted battle: a row of "fightStep".
class FightStepData : public BaseData {
public:
    explicit FightStepData(std::string_view stepId = {}) : BaseData("FightStepData", stepId), id(stepId) {}

    std::string id;
    // Read by nothing.
    std::string name = text("name");
    std::string info = text("info");
    std::string status = text("status");  ///< "on_str" plays `dialogues` before the battle; "on_ing" waits for `check`.
    std::vector<std::string> dialogues = texts("dialogues");

    // When it fires.
    int stage = integer("stage");  ///< The wave, from 0.
    std::string check = text("check");
    std::string checkValue = text("checkValue");
    int delayTurn = integer("delayTurn");
    int targetPercentHp = integer("targetPercentHp");

    // What it does, and to whom.
    std::string targetFun = text("targetFun");
    std::vector<int> targetHid = wholeNumbers(values("targetHid"));
    std::string userHid = text("userHid");
    std::string targetDialogue = text("targetDialogue");
    std::vector<std::string> targetValue = texts("targetValue");
    std::string skillMapId = text("skillMapId");

private:
    static std::vector<int> wholeNumbers(const Value& list);
};

}
