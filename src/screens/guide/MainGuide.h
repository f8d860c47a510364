#pragma once

#include <deque>
#include <optional>

#include "screens/guide/GuideData.h"
#include "screens/guide/NewbeeDialogue.h"
#include "screens/guide/NewbeeGuide.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra {

/// The mandatory chain of guides, for one login. Screens know it only through NewbeeManager: each guide leads the
/// player somewhere and plays its steps, one for each "NEWBEE" that the screens raise.
class MainGuide : public NewbeeManager::Hooks {
public:
    /// Guide kinds of the chain.
    enum Type {
        GuidedBattle = 0,
        WaitForStage = 1,
        Arena = 2,
        AfterBattle = 3,
        Steps = 97,
        Plot = 98,
        DemoBattle = 99,
    };

    /// Finds the guide after the last one that the server has on record, or notes that the chain is done.
    void judgeNewbee();

    std::optional<RequestData> requestFight(std::string_view fightId) override;
    /// Whether the current guide starts with the battle of that event.
    bool judgeFight(std::string_view fightId) const;
    bool updateCustoms() override;
    void jjcEnd() override;
    void setBuildWorldBg() override;

    const std::optional<GuideData>& guideData() const { return guideData_; }
    const std::deque<std::string>& curList() const { return curList_; }
    /// The event that a waiting guide needs to see won.
    const std::string& customsId() const { return customsId_; }
    /// Whether an arena guide waits for the arena world to show.
    bool isJJC() const { return isJJC_; }
    const Ref<NewbeeGuide>& newbeeGuide() const { return newbeeGuide_; }
    const Ref<NewbeeDialogue>& dialogue() const { return dialogue_; }
    const Ref<SpecialDialogue>& plotDialogue() const { return plotDialogue_; }

    void release();

protected:
    void init() override;

private:
    void startGuide(std::string_view guideId);
    void initGuideByType();
    void playCustoms();
    void playStep();
    void guideComplete();
    void responseFight(int win);
    void report(ResultHandler onResult = {});
    void setWorld(std::string_view worldName, std::string_view panel);
    void listen(EventType<> event);

    std::optional<GuideData> guideData_;
    std::deque<std::string> curList_;
    std::string customsId_;
    bool isJJC_ = false;
    Ref<NewbeeGuide> newbeeGuide_;
    Ref<NewbeeDialogue> dialogue_;
    Ref<SpecialDialogue> plotDialogue_;
    /// The displays have let their pieces go with the end of the chain.
    bool displaysReleased_ = false;
};

}
