#pragma once

#include "screens/summoner/SummonerBrowser.h"

namespace veyra {

class RoleSkillBtn;
class SkillInfoBox;
class SkillModel;

/// The summoners' skills: three buttons float around the portrait, and a box tells of the selected one and raises it.
class RoleChoosePanel : public SummonerBrowser {
public:
    RoleChoosePanel();

protected:
    void init() override;
    void update(std::string_view section) override;
    void registeShowAnimation() override { slideWith(parentWorld()->prevPanelName()); }
    void registeHideAnimation() override { slideWith(parentWorld()->nextPanelName()); }

    void updateRole() override;
    void onRoleChanged() override { skillReset(); }
    void onEntered() override { skillReset(); }
    void onback() override;
    void onLeaveRefused() override;

private:
    void slideWith(std::string_view otherPanel);
    void onTouch(const TouchEvent& touch);
    void skillClick(int index);
    /// A position without a skill selects none.
    void select(std::optional<int> index);
    /// The position of the selected skill, which outlives the buttons as they are built anew for each summoner.
    std::optional<int> selectedIndex() const;
    /// Selects the first skill, and then none.
    void skillReset() { select(0); }
    void skillRelease();
    void onSkillUp();
    void upSucceed();

    Ref<QMSprite> skillCon_;
    std::vector<Ref<RoleSkillBtn>> skillButtons_;
    Ref<SkillInfoBox> skillInfo_;
    /// The button that glows and the skill that the box tells of, none while no skill is selected.
    Ref<RoleSkillBtn> tempRoleBtn_;
    Ref<SkillModel> curSkill_;
};

}
