/*
 * Builds the home screen and keeps the portrait, the carousel and the server's choice of summoner
 * in agreement. A tap or a finished scroll reaches onChangeSummoner(), which notes the card in
 * formIndex_ and has changeRole() slide the new portrait in. Only when that slide ends does
 * selectShownSummoner() ask the server, and a refusal runs the same slide back to the summoner in
 * use. The carousel takes no touches from the start of a slide until the matter is settled. init()
 * builds the layers and buttons, while the carousel and the portrait wait for showNotify().
 */
#include "screens/summoner/RoleMainPanel.h"

#include <algorithm>
#include <utility>

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/Icons.h"
#include "screens/hub/mail/EMailAdapter.h"
#include "screens/summoner/MealButton.h"
#include "screens/summoner/PortraitPose.h"
#include "screens/summoner/RoleSellectSprite.h"
#include "ui/guide/ButtonManager.h"
#include "ui/particle/Hellfire.h"

namespace veyra {
namespace {

constexpr Rect kPortraitArea{195, 375, 250, 300};
constexpr Point kCarouselAt{0, 550};
// The slide out and the slide in take half each, so together they last as long as one move of the
// carousel.
constexpr double kSlideSeconds = RoleSellectSprite::move_time / 2;

constexpr double kLeftColumn = 58;
constexpr double kRightColumn = 582;
constexpr double kTopRow = 182;
constexpr double kButtonPitch = 102;
constexpr Point kBadgeAt{32, -32};
// A box of 30 by 30 centred on the badge: {32, -32} less 15 each way gives {17, -47}.
constexpr Rect kBadgeCount{kBadgeAt.x - 15, kBadgeAt.y - 15, 30, 30};

constexpr SwitchOptions kNoWayBack{.reference = false};

/// The buttons frame the summoner: they run down both edges, and inwards along the top.
constexpr Point leftSlot(int down, int inwards = 0) {
    // leftSlot(0, 1) is {58 + 102, 182} = {160, 182}, one step in from the mail button.
    return {kLeftColumn + inwards * kButtonPitch, kTopRow + down * kButtonPitch};
}

constexpr Point rightSlot(int down, int inwards = 0) {
    // Inwards means to the left here: rightSlot(0, 2) is {582 - 204, 182} = {378, 182}.
    return {kRightColumn - inwards * kButtonPitch, kTopRow + down * kButtonPitch};
}

/// A button that only opens a panel.
struct Shortcut {
    const char* name;
    std::string_view picture;
    Point position;
    std::string_view panel;
    SwitchOptions options;
};

/// In the order they are built, after the mail button and before the meal.
constexpr Shortcut kShortcuts[] = {
    {"firstPayBtn", "btn_main_firstPay", rightSlot(0, 1), PanelRemark::FIRSTPAY_PANEL, kNoWayBack},
    {"payBtn", "btn_main_pay", rightSlot(0), PanelRemark::PAY_PANEL, {}},
    {"noticeBtn", "btn_main_notice", leftSlot(1), PanelRemark::NOTICE_PANEL, kNoWayBack},
    {"timeActBtn", "btn_main_timeAct", leftSlot(3), PanelRemark::TIMELIMITACT_PANEL, kNoWayBack},
    {"checkInBtn", "btn_main_checkIn", leftSlot(2), PanelRemark::CHECKIN_PANEL, kNoWayBack},
    {"monthCardBtn", "btn_main_monthCard", rightSlot(0, 2), PanelRemark::MONTHCARD_PANEL, kNoWayBack},
};

const RoleModel& role() {
    return GameConfig::instance().role;
}

/// The length of the list if it lacks that summoner.
int indexInUse() {
    const auto& summoners = role().summonerList;
    const auto inUse = std::ranges::find(summoners, role().role_us, &SummonerModel::id);
    return static_cast<int>(inUse - summoners.begin());
}

int newMailCount() {
    // The badge adds the letters still marked New to the adapter's own count. With two such
    // letters and a count of 3 it shows 5.
    const auto isUnread = [](const auto& mail) { return mail->state() == EMailModel::State::New; };
    return static_cast<int>(std::ranges::count_if(DataLibrary::instance().mailbox.eMailList(), isUnread)) +
           EMailAdapter::instance().eMailCount;
}

void addBadge(QMButton& button, int count) {
    if (count <= 0) return;
    button.addImage("main_countBadge", kBadgeAt, {.isRePivot = true});
    button.addText(count, kBadgeCount, {.size = 20})->setName(button.name() + "Count");
}

void openAndTellGuide(std::string_view panel) {
    openPanel(panel);
    NewbeeManager::raise();
}

}

void RoleMainPanel::onRelease() {
    leaveAceCallClass(this);
    // The meal check stops first, the portrait goes, and the screen stops hearing touches; then the carousel, still
    // and unheard, before the rest.
    if (const auto meal = std::exchange(recStrengthBtn_, nullptr)) meal->release();
    // The member is emptied before release() runs, so code reached from the release already finds
    // null.
    if (const auto portrait = std::exchange(roleImg_, nullptr)) portrait->release();
    removeEventListener(kTouch, this);
    if (cardLayer_) {
        for (const auto& child : cardLayer_->children()) QMGame::juggler().removeTweens(child.get());
    }
    // The null left here also stops selectShownSummoner() and its server answer, both of which
    // test this member before they touch the carousel.
    if (const auto carousel = std::exchange(heroSellectSprite_, nullptr)) {
        carousel->removeEventListener(ChooserEvent::Clicked_Event, this);
        carousel->removeEventListener(ChooserEvent::MoveEnd_EVENT, this);
        carousel->removeEventListener(ChooserEvent::MoveStart_Event, this);
        carousel->release();
    }
    ActivePanel::onRelease();
}

void RoleMainPanel::init() {
    addEventListener(kTouch, this, &RoleMainPanel::onTouch);
    // The portrait's layer is added first, so the cards and the buttons lie over it.
    roleLayer_ = addSprite();
    cardLayer_ = addSprite();
    addFeatures();
}

Ref<QMButton> RoleMainPanel::addFeature(std::string name, std::string_view picture, Point position, Action onTap) {
    auto button = addButton(picture, position, std::move(onTap));
    button->setName(std::move(name));
    return button;
}

void RoleMainPanel::addFeatures() {
    eMailBtn_ = addFeature("eMailBtn", "btn_main_mail", leftSlot(0), [this] { openMailbox(); });
    addBadge(*eMailBtn_, newMailCount());
    // This list has to follow the order of kShortcuts. The assertion below compares only the
    // lengths, so two swapped entries would compile and put buttons into each other's members.
    Ref<QMButton>* const shortcutButtons[] = {&firstPayBtn_, &payBtn_,     &noticeBtn_,
                                              &timeActBtn_,  &checkInBtn_, &monthCardBtn_};
    static_assert(std::size(shortcutButtons) == std::size(kShortcuts));
    for (std::size_t i = 0; i < std::size(kShortcuts); ++i) {
        // The tap action keeps this reference after the loop has ended, which holds because
        // kShortcuts is a constant of the whole program. A local copy would dangle.
        const Shortcut& shortcut = kShortcuts[i];
        *shortcutButtons[i] = addFeature(shortcut.name, shortcut.picture, shortcut.position,
                                         [&shortcut] { openPanel(shortcut.panel, shortcut.options); });
    }
    recStrengthBtn_ = addChild(make<MealButton>(), leftSlot(0, 1));

    beibao_ = addFeature("beibao", "btn_main_bag", rightSlot(2), [] { openPanel(PanelRemark::ROLE_BAG_PANEL); });
    renwu_ =
        addFeature("renwu", "btn_main_mission", rightSlot(1), [] { openAndTellGuide(PanelRemark::MISSION_PANEL); });
    addBadge(*renwu_, DataLibrary::instance().missionInfo.canReceiveCount);
    fuwen_ = addFeature("fuwen", "img_main_fuwen", rightSlot(3), [] { openAndTellGuide(PanelRemark::FUWEN_PANEL); });
    ButtonManager::registButton(fuwen_, Feature::Runes, ButtonManager::kLockPicture);
}

void RoleMainPanel::openMailbox() {
    // Without new mail in the adapter the panel opens at once. Otherwise the server is asked
    // first, and the panel opens only on a truthy answer.
    if (EMailAdapter::instance().eMailCount <= 0) return openPanel(PanelRemark::EMAIL_PANEL, kNoWayBack);
    send(VeyraRpcTypes::RR_Type_SetNewMail, Value::object(), [](const Value& result) {
        if (result.truthy()) openPanel(PanelRemark::EMAIL_PANEL, kNoWayBack);
    });
}

void RoleMainPanel::showNotify() {
    // The base show comes first; a show it completes at once is told only once the carousel and the portrait stand,
    // since whoever hears of it (a guide step) may look for them or open another panel.
    building_ = true;
    ActivePanel::showNotify();
    animation_excute_time = kPoseGlideSeconds;
    parentWorld()->setBg({Hellfire::instance()});

    formIndex_ = indexInUse();
    heroSellectSprite_ =
        cardLayer_->addChild(make<RoleSellectSprite>(role().summonerList, formIndex_, RoleSellectSprite::Summoners{},
                                                     RoleSellectSprite::ViewType::Cards),
                             kCarouselAt);
    heroSellectSprite_->addEventListener(ChooserEvent::Clicked_Event, this, &RoleMainPanel::onChangeSummoner);
    heroSellectSprite_->addEventListener(ChooserEvent::MoveEnd_EVENT, this, &RoleMainPanel::onChangeSummoner);
    // The portrait waits for the cards to come to rest, or for a tap.
    heroSellectSprite_->addEventListener(ChooserEvent::MoveStart_Event, this, [](const ChooserEvent&) {});

    curRole_ = make<SummonerModel>(role().role_us);
    setRole();
    // Only the exclusive panel leaves the portrait in another pose to glide from. After other
    // panels it simply stands in the home pose, where setRole() has put it.
    if (roleImg_ && parentWorld()->prevPanelName() == PanelRemark::ROLE_EXCLUSIVE_PANEL) {
        glidePortrait(*roleImg_, kExclusivePose, kHomePose);
    }
    building_ = false;
    if (std::exchange(shownWhileBuilding_, false)) ActivePanel::onShowComplete();
}

void RoleMainPanel::onShowComplete() {
    if (building_) {
        shownWhileBuilding_ = true;
        return;
    }
    ActivePanel::onShowComplete();
}

void RoleMainPanel::setRole() {
    // Without an id nothing is released, so a portrait already standing stays.
    if (!curRole_ || curRole_->id.empty()) return;
    roleLayer_->releaseChild();
    roleImg_ = roleLayer_->addChild(posedPortrait(curRole_->longgu, kHomePose));
    // An invisible quad over the middle of the portrait takes the touch, and onTouch() compares
    // against it. It goes with the layer's other children, so each setRole() makes a new one.
    roleQuad_ = roleLayer_->addQuad(kPortraitArea, 0x000000, 0);
    roleQuad_->setName("roleQuad");
}

void RoleMainPanel::onChangeSummoner(const ChooserEvent& event) {
    const auto& summoners = role().summonerList;
    // A tap is reported twice, as a click and again when the cards come to rest. Going from card 0
    // to card 2, the click sets formIndex_ to 2, and the later event with index 2 ends here
    // instead of starting a second slide.
    if (event.index < 0 || event.index == formIndex_) return;
    turnTo(event.index);
    if (event.index < std::ssize(summoners)) changeRole(summoners[event.index]->id);
}

void RoleMainPanel::turnTo(int index) {
    steering_ = formIndex_ > index ? -1 : 1;
    formIndex_ = index;
}

void RoleMainPanel::changeRole(const std::string& pId) {
    // The new portrait comes in from the side that the cards moved towards.
    const double side = steering_ * kDesignSize.width;
    if (heroSellectSprite_) heroSellectSprite_->setTouchable(false);
    // With steering_ at 1 the layer leaves to the left, to minus one screen width. The portrait is
    // swapped out of sight, the layer jumps to plus one width, and it comes in from the right.
    // With -1 both sides are reversed.
    tween(roleLayer_, kSlideSeconds).to(prop::x, -side).onComplete(this, [this, side, pId] {
        curRole_ = make<SummonerModel>(pId);
        setRole();
        roleLayer_->setX(side);
        tween(roleLayer_, kSlideSeconds).to(prop::x, 0).onComplete(this, [this] { selectShownSummoner(); });
    });
}

void RoleMainPanel::selectShownSummoner() {
    if (!heroSellectSprite_) return;
    // The summoner in use needs no request. This also ends the way back after a refusal: that
    // slide arrives here with role_us, frees the carousel and sends nothing more.
    if (curRole_->id == role().role_us) return heroSellectSprite_->setTouchable(true);
    send(VeyraRpcTypes::GI_Type_SellectSummoner, {{"sid", curRole_->id}}, [this](const Value& result) {
        if (!heroSellectSprite_) return;
        if (result.truthy()) return heroSellectSprite_->setTouchable(true);
        // On a refusal the cards go back to the summoner in use. turnTo() notes that card and the
        // side it lies on before changeRole() reads steering_, and a later report of the same
        // index is then ignored.
        heroSellectSprite_->moveTo(indexInUse());
        turnTo(heroSellectSprite_->endIndex());
        changeRole(role().role_us);
    });
}

// Only where the touch ends counts, wherever it began.
void RoleMainPanel::onTouch(const TouchEvent& touch) {
    // The hit has to be the quad itself, so a touch that ends on a card or button lying over the
    // portrait opens nothing here.
    if (!touch.ended() || !roleQuad_ || hitTest(touch.positionIn(*this), HitMode::Touch) != roleQuad_.get()) return;
    const auto hero = curRole_ ? DataHelper::getHeroByShortId(curRole_->sumHeroId) : nullptr;
    if (hero) DataHelper::playHeroSound(*hero);
    openPanel(PanelRemark::ROLE_CHOOSE_PANEL);
}

}
