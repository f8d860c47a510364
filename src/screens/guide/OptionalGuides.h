#pragma once

#include <deque>
#include <map>
#include <optional>

#include "screens/guide/GuideData.h"
#include "screens/guide/NewbeeDialogue.h"
#include "screens/guide/NewbeeGuide.h"
#include "ui/guide/NewBeeRebuild.h"

namespace veyra {

/// The short guides that explain a feature once a level or a stage has opened it, for one login. Screens know them
/// only through NewBeeRebuild: a released button takes a step's shade away, a shown panel or a finished action ends it.
class OptionalGuides : public NewBeeRebuild::Hooks {
public:
    /// Lists the guides that the server has no record of, and opens the home world.
    void startNewbee();
    /// Unless a guide is current, takes up the first whose condition holds. Level guides come before stage guides.
    void judgeData() override;
    std::optional<RequestData> requestFight(std::string_view fightId) override;
    /// Whether a battle guide is bound to that event.
    bool judgeFight(std::string_view fightId) const;

    const std::optional<GuideData>& curData() const { return curData_; }
    /// The guides still waiting for a level and for a won stage, in table order.
    const std::vector<GuideData>& lvList() const { return lvList_; }
    const std::vector<GuideData>& fbList() const { return fbList_; }
    const std::map<std::string, GuideData, std::less<>>& fightData() const { return fightData_; }
    const std::deque<std::string>& stepList() const { return stepList_; }
    const Ref<NewbeeGuide>& newbeeGuide() const { return newbeeGuide_; }
    /// Null until a guide's dialogue comes, and again once that guide is over.
    const Ref<NewbeeDialogue>& dialogue() const { return dialogue_; }

    void release();

protected:
    void init() override;

private:
    /// Lists the waiting guides that the server has no record of, and the battle guides.
    void initData();
    /// Leads to the guide's world and panel; where both are on show already, the step there is complete at once.
    static void setWorld(std::string_view worldName, std::string_view panel);
    /// The first waiting level guide whose level is reached, and the first stage guide whose stage is won.
    const GuideData* judgeDataByLV() const;
    const GuideData* judgeDataByFB() const;
    void setRoleSkill();
    void playNewbee(const GuideData& guide);
    bool judgeSkip(const GuideData& guide) const;
    void playStep();
    void checkWorld();
    void showDialouge(const std::string& dialogueId);
    void showArrow(std::string_view stepId);
    void stepComplete();
    void waitStepComplete();
    void responseFight(const std::string& guideId, int win);

    std::vector<GuideData> lvList_;
    std::vector<GuideData> fbList_;
    /// The guides of battles, by campaign event. They run every time.
    std::map<std::string, GuideData, std::less<>> fightData_;
    std::optional<GuideData> curData_;
    std::deque<std::string> stepList_;
    Ref<NewbeeGuide> newbeeGuide_;
    Ref<NewbeeDialogue> dialogue_;
};

}
