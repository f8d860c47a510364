#pragma once

#include "ui/core/Accelerometer.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class MealButton;
class RoleSellectSprite;
class SummonerModel;
class SummonerAva;
struct ChooserEvent;

/// The home screen: the summoner in use, the cards that choose another, and the buttons that lead to the features.
/// Its badges show the state at the time it was built. It listens to the accelerometer from its building to its
/// release; a reading changes nothing on it.
class RoleMainPanel : public ActivePanel, public IAceListener {
public:
    RoleMainPanel() : ActivePanel({.bones = {"seryn", "maerdelun"}}) { aceCallClass().push_back(this); }
    ~RoleMainPanel() override { leaveAceCallClass(this); }

    void showNotify() override;
    void onAccelerometerUpdate(const AccelerometerReading& /*reading*/) override {}

protected:
    void init() override;
    void onRelease() override;
    void onShowComplete() override;

private:
    Ref<QMButton> addFeature(std::string name, std::string_view picture, Point position, Action onTap);
    void addFeatures();
    void openMailbox();

    /// Puts up the portrait of the summoner shown.
    void setRole();
    void onChangeSummoner(const ChooserEvent& event);
    /// Notes the way that the move to that card goes, and the card.
    void turnTo(int index);
    /// Slides the portrait out and that summoner's in, then selects it on the server.
    void changeRole(const std::string& pId);
    void selectShownSummoner();
    void onTouch(const TouchEvent& touch);

    Ref<QMSprite> roleLayer_;
    Ref<QMSprite> cardLayer_;
    Ref<SummonerAva> roleImg_;
    Ref<QMQuad> roleQuad_;
    Ref<RoleSellectSprite> heroSellectSprite_;
    // The feature buttons, and the meal button with its check of each second.
    Ref<QMButton> eMailBtn_;
    Ref<QMButton> firstPayBtn_;
    Ref<QMButton> payBtn_;
    Ref<QMButton> noticeBtn_;
    Ref<QMButton> timeActBtn_;
    Ref<QMButton> checkInBtn_;
    Ref<QMButton> monthCardBtn_;
    Ref<QMButton> beibao_;
    Ref<QMButton> renwu_;
    Ref<QMButton> fuwen_;
    Ref<MealButton> recStrengthBtn_;
    /// The summoner shown, made from its id alone, and its place in the carousel.
    Ref<SummonerModel> curRole_;
    int formIndex_ = 0;
    /// +1 when the last change went to a later card, -1 to an earlier one.
    int steering_ = 1;
    /// While the show builds the carousel and the portrait, a completion of the base show waits for them.
    bool building_ = false;
    bool shownWhileBuilding_ = false;
};

}
