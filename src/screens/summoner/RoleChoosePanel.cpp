/*
 * Shows a summoner's skills as floating buttons and lets the player select and raise one. Every
 * selection goes through select(), which keeps the glowing button, the skill model and the info
 * box in step. A change of summoner rebuilds the buttons in updateRole(), and the selection is
 * carried over by its position. Raising a skill is checked here first and then asked of the
 * server.
 */
#include "screens/summoner/RoleChoosePanel.h"

#include "model/GameConfig.h"
#include "model/skill/SkillModel.h"
#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/RoleSkillBtn.h"
#include "screens/common/ViewDesigner.h"
#include "screens/summoner/SkillInfoBox.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kSkillPlaces[] = {{150, 460}, {310, 585}, {484, 460}};
constexpr Point kSkillInfoAt{40, 730};
constexpr double kFloatPause = 0.2;
/// The skill that wears a lock until the guide has shown it.
constexpr int kGuidedSkill = 2;
constexpr Point kUnlockClipOffset{10, -20};
constexpr Point kUpgradeClipOffset{-5, -110};

}

RoleChoosePanel::RoleChoosePanel()
    : SummonerBrowser({.pngs = {"roleChoose"}, .dataEvents = {DataEvent::On_Role_Change}}, Tab::Skills) {}

void RoleChoosePanel::init() {
    SummonerBrowser::init();
    skillCon_ = addSprite();
    skillInfo_ = addChild(make<SkillInfoBox>(Callback<>{this, [this] { onSkillUp(); }}), kSkillInfoAt);
    updateRole();
    addEventListener(kTouch, this, &RoleChoosePanel::onTouch);
}

void RoleChoosePanel::updateRole() {
    SummonerBrowser::updateRole();
    // The selection is carried over as a position, since the button it came from is dropped below
    // and select() has to find the new one in its place.
    const auto selected = selectedIndex();
    skillCon_->releaseChild();
    skillButtons_.clear();
    const auto summoner = curRole();
    // The shorter list sets the count: a fourth skill gets no button, and a summoner with two
    // skills leaves the third place empty.
    for (int index = 0; index < std::min(std::ssize(summoner->skills), std::ssize(kSkillPlaces)); ++index) {
        const auto button = skillCon_->addChild(make<RoleSkillBtn>(summoner->skills[index]), kSkillPlaces[index]);
        button->index = index;
        button->setName("skill" + std::to_string(index));
        if (index == kGuidedSkill && !GameConfig::instance().role.skill3Switch) {
            button->addImage("btn_lock", {}, {.isRePivot = true});
        }
        ViewDesigner::setFloat(*button, kFloatPause);
        skillButtons_.push_back(button);
    }
    select(selected);
}

void RoleChoosePanel::update(std::string_view) {
    skillInfo_->updatePoints();
    select(selectedIndex());
}

void RoleChoosePanel::slideWith(std::string_view otherPanel) {
    if (otherPanel != PanelRemark::MAIN_PANEL) return;
    addToButtom(skillCon_, Transition::Linear);
    slideControls();
}

void RoleChoosePanel::onTouch(const TouchEvent& touch) {
    const auto* under = hitTest(touch.positionIn(*this), HitMode::Touch);
    if (!under || isTab(under) || isWithin(under, *skillInfo_)) return;
    const auto* skill = dynamic_cast<const RoleSkillBtn*>(touch.touched);
    // A skill is chosen when the touch ends on its button and onPlay_ is false. Other touches
    // outside the tabs and the box go to browseBy().
    if (skill && touch.ended() && !onPlay_) return skillClick(skill->index);
    browseBy(touch);
}

void RoleChoosePanel::skillClick(int index) {
    select(index);
    if (index != kGuidedSkill || !NewBeeRebuild::instance().onPlay) return;
    // The clip hangs on the panel and not on skillCon_, whose children updateRole() releases a few
    // lines further down.
    addClip("shengji_", kSkillPlaces[index] + kUnlockClipOffset, {.isRePivot = true})->playOnce();
    GameConfig::instance().role.skill3Switch = true;
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    // The switch has to be true by now, so that the rebuilt button comes without its lock.
    updateRole();
}

std::optional<int> RoleChoosePanel::selectedIndex() const {
    return tempRoleBtn_ ? std::optional(tempRoleBtn_->index) : std::nullopt;
}

void RoleChoosePanel::select(std::optional<int> index) {
    // A position past the last button selects none: with two buttons, index 2 fails 2 < 2. The box
    // then keeps its last text, as show() is skipped.
    tempRoleBtn_ = index && *index < std::ssize(skillButtons_) ? skillButtons_[*index] : nullptr;
    for (const auto& button : skillButtons_) button->setParticleVisible(button == tempRoleBtn_);
    curSkill_ = tempRoleBtn_ ? make<SkillModel>(tempRoleBtn_->skillId) : nullptr;
    if (curSkill_) skillInfo_->show(*curSkill_, curRole()->skillLevel(tempRoleBtn_->index));
}

void RoleChoosePanel::onSkillUp() {
    if (!tempRoleBtn_) return;
    const int index = tempRoleBtn_->index;
    const auto& role = GameConfig::instance().role;
    const int level = curRole()->skillLevel(index);
    if (role.skillPoint.ct < SkillInfoBox::skillUpNeed(level)) {
        return TipInfoPopup::addTip(Language::getTextFromId("skillPointLess"));
    }
    // The skill's level has to be below the role's: at role level 5 a skill can go from 4 to 5,
    // but not from 5 to 6.
    if (role.expData.lv <= level) return TipInfoPopup::addTip(Language::getTextFromId("skillPointMax"));
    send(VeyraRpcTypes::GI_Type_SummonerSkillUp, {{"sid", curRole()->id}, {"skillIdx", index}, {"addLv", 1}},
         [this](const Value& result) {
             if (result.truthy()) upSucceed();
         });
}

void RoleChoosePanel::upSucceed() {
    QMGame::gameSound().playSE("se_shengji");
    // The answer comes later than the tap, and skillRelease() may have cleared the selection by
    // then.
    if (!tempRoleBtn_) return;
    const auto clip = tempRoleBtn_->addClip("shengji_", kUpgradeClipOffset, {.fps = 18, .isRePivot = true});
    clip->setScale(2);
    clip->setTouchable(false);
    clip->playOnce();
}

void RoleChoosePanel::onback() {
    skillRelease();
    leave();
}

void RoleChoosePanel::skillRelease() {
    skillInfo_->setVisible(false);
    select(std::nullopt);
}

void RoleChoosePanel::onLeaveRefused() {
    skillInfo_->setVisible(true);
    // The selection was cleared on the way out, so the first skill is selected and not the one
    // chosen before.
    select(0);
}

}
