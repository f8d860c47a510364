/*
 * Runs a screen that pages through the role's summoners and puts the one shown to use on leaving.
 * The current summoner is kept by id, and its index is looked up on each use, so a rebuilt list
 * does no harm. Touches reach browseBy(), which turns a touch end into moveRole() or onback(),
 * with onPlay_ shutting out further ends until that has settled. Paging is local: the server hears
 * of the choice only in leave().
 */
#include "screens/summoner/SummonerBrowser.h"

#include <algorithm>
#include <cmath>

#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/hub/BuildWorld.h"
#include "ui/guide/ButtonManager.h"

namespace veyra {
namespace {

constexpr Rect kNameBox{200, 30, 240, 46};
constexpr Point kLeftArrowAt{40, 500};
constexpr Point kRightArrowAt{600, 500};
constexpr Point kTabsAt{582, 182};
constexpr double kTabPitch = 102;

/// The share of the finger's way that the portrait follows, and how far that must be to count as a swipe.
constexpr double kDragFollow = 0.1;
// Compared with the portrait's offset, not the finger's: at a follow of 0.1, the finger must
// travel more than 50.
constexpr double kLeastSwipe = 5;
constexpr double kSlideDistance = 1.5 * kDesignSize.width;
constexpr double kSlideSeconds = 0.5;

const RoleModel& role() {
    return GameConfig::instance().role;
}

/// 0 for a summoner that the role doesn't have.
int indexOf(const std::string& summonerId) {
    const auto& summoners = SummonerBrowser::roleList();
    // The last record of that summoner, should the list hold it twice.
    const auto found = std::ranges::find(summoners.rbegin(), summoners.rend(), summonerId, &SummonerModel::id);
    // A reverse iterator's distance to rend() is the index plus one. With a match at index 2 of
    // three, rend() - found is 3, which gives 2.
    return found == summoners.rend() ? 0 : static_cast<int>(summoners.rend() - found) - 1;
}

// The panels between which and this screen the portrait glides from or to the home pose, and the
// home effect is hidden or shown.
bool showsBars(std::string_view panel) {
    return panel == PanelRemark::MAIN_PANEL || panel == PanelRemark::MISSION_PANEL;
}

}

SummonerBrowser::SummonerBrowser(PanelOptions options, Tab tab)
    : ActivePanel(std::move(options)), tab_(tab), pose_(tab == Tab::Skills ? kSkillsPose : kExclusivePose) {
    animation_excute_time = kPoseGlideSeconds;
}

void SummonerBrowser::init() {
    curRoleId_ = role().role_us;
    avaCon_ = addSprite();
    curAva_ = avaCon_->addChild(posedPortrait(curRole()->longgu, pose_));

    title_ = addSprite();
    title_->addImage("roleChoose_title");
    tf_roleName_ = title_->addText("", kNameBox, {.size = 28});
    addTabs();
    left_ = addImage("roleChoose_left", kLeftArrowAt, {.isRePivot = true});
    right_ = addImage("roleChoose_right", kRightArrowAt, {.isRePivot = true});
}

void SummonerBrowser::addTabs() {
    tabs_ = addSprite(kTabsAt);
    const auto addTab = [this](const std::string& name, int place, bool current, std::string_view panel) {
        auto tab = tabs_->addButton("roleChoose_" + name + (current ? "_on" : ""), {0, place * kTabPitch}, [=] {
            // The current tab and a tab without a panel take the tap but open nothing.
            if (!current && !panel.empty()) openPanel(panel, {.reference = false, .clear = true});
        });
        tab->setName(name);
        return tab;
    };
    addTab("skillBtn", 0, tab_ == Tab::Skills, PanelRemark::ROLE_CHOOSE_PANEL);
    const auto exclusive = addTab("excBtn", 1, tab_ == Tab::Exclusive, PanelRemark::ROLE_EXCLUSIVE_PANEL);
    // On its own screen the tab only marks where the player is, so it carries no lock; the pre-fight formation panel
    // leads there before the feature opens.
    if (tab_ != Tab::Exclusive) {
        ButtonManager::registButton(exclusive, Feature::ExclusiveEquip, ButtonManager::kLockPicture);
    }
    ButtonManager::registButton(addTab("petBtn", 2, false, {}), Feature::None, ButtonManager::kLockPicture);
}

const std::vector<Ref<SummonerModel>>& SummonerBrowser::roleList() {
    return role().summonerList;
}

// An empty list yields a stand-alone model with the current id, so callers need no check for it.
// An id that the list lacks shows the first summoner, as curIndex() is then 0.
Ref<SummonerModel> SummonerBrowser::curRole() const {
    const auto& summoners = roleList();
    return summoners.empty() ? make<SummonerModel>(curRoleId_) : summoners[curIndex()];
}

int SummonerBrowser::curIndex() const {
    return indexOf(curRoleId_);
}

void SummonerBrowser::setRoleHero() {
    curRoleHero_ = DataHelper::getOwnHero(*curRole());
}

void SummonerBrowser::updateRole() {
    // The hero must be looked up before the name is coloured, or the name would take the previous
    // summoner's rarity. Without an own hero it gets no tint.
    setRoleHero();
    tf_roleName_->setText(curRole()->name);
    tf_roleName_->setColor(curRoleHero_ ? curRoleHero_->rareData.color : kNoTint);
}

// Starts the portrait in the pose of the screen just left, so that it seems to carry over from
// there. From any other panel there is nothing to glide from, and onEntered() runs at once.
void SummonerBrowser::showNotify() {
    const auto& previous = parentWorld()->prevPanelName();
    // Owned by this panel, so a glide that outlasts the panel calls nothing.
    const Callback<> entered{this, [this] { onEntered(); }};
    if (showsBars(previous)) {
        if (const auto home = BuildWorld::instance()) home->hideEffect();
        glidePortrait(*curAva_, kHomePose, pose_, entered);
    } else if (previous == PanelRemark::ROLE_EXCLUSIVE_PANEL) {
        glidePortrait(*curAva_, kExclusivePose, pose_, entered);
    } else if (previous == PanelRemark::ROLE_CHOOSE_PANEL) {
        glidePortrait(*curAva_, kSkillsPose, pose_, entered);
    } else {
        onEntered();
    }
    ActivePanel::showNotify();
}

void SummonerBrowser::hideNotify() {
    if (showsBars(parentWorld()->nextPanelName())) {
        // The effect is left alone if barsBack_ says that the bars were called back earlier.
        if (const auto home = BuildWorld::instance(); home && !barsBack_) home->showEffect();
        if (curAva_) glidePortrait(*curAva_, pose_, kHomePose);
    } else if (tab_ == Tab::Skills && curAva_) {
        curAva_->setScale(kHomePose.scale);
    }
    ActivePanel::hideNotify();
}

void SummonerBrowser::releasePortrait() {
    // The member is cleared before the release, so a second call does nothing and the checks of
    // curAva_ elsewhere see that the portrait has gone.
    if (const auto portrait = std::exchange(curAva_, nullptr)) portrait->release();
}

void SummonerBrowser::slideControls() {
    addToLeft(left_, Transition::Linear);
    addToRight(right_, Transition::Linear);
    addToRight(tabs_, Transition::Linear);
    addToTop(title_, Transition::Linear);
}

// Climbs the parents until it meets the part or runs out, so a null object is within nothing.
bool SummonerBrowser::isWithin(const DisplayObject* object, const DisplayObject& part) {
    while (object && object != &part) object = object->parent();
    return object != nullptr;
}

bool SummonerBrowser::isTab(const DisplayObject* object) const {
    return isWithin(object, *tabs_);
}

bool SummonerBrowser::isCarouselPart(const DisplayObject* object) const {
    return object && (object == left_.get() || object == right_.get() || (curAva_ && isWithin(object, *curAva_)));
}

void SummonerBrowser::browseBy(const TouchEvent& touch) {
    if (touch.moved()) avaCon_->setX(avaCon_->x() + touch.movement.x * kDragFollow);
    if (!touch.ended() || onPlay_) return;
    // Until the move or the leaving that this touch starts has settled, no other touch end is acted on.
    onPlay_ = true;
    // Arrows are tested before the drag, so a touch that ends on an arrow obeys it whatever the
    // portrait's offset.
    if (touch.touched == left_.get()) return moveRoleRight();
    if (touch.touched == right_.get()) return moveRoleLeft();
    // Dragging right uncovers the previous summoner: a finger's way of 60 moves the portrait by 6,
    // which is over 5 and positive, so the index goes down by one.
    if (std::abs(avaCon_->x()) > kLeastSwipe) return avaCon_->x() > 0 ? moveRoleRight() : moveRoleLeft();
    onback();
}

void SummonerBrowser::moveRole(int step) {
    const auto& summoners = roleList();
    const int index = curIndex() + step;
    // Past either end no slide starts, so nothing later would reset onPlay_ or the drag: both are
    // undone here. With three summoners, a step of 1 from index 2 gives 3 and stops. An empty list
    // always ends up here too.
    if (index < 0 || index >= std::ssize(summoners)) {
        onPlay_ = false;
        return avaCon_->setX(0);
    }

    setTouchable(false);
    curRoleId_ = summoners[index]->id;
    updateRole();
    const auto incoming = avaCon_->addChild(posedPortrait(curRole()->longgu, pose_));
    // The newcomer waits one slide distance to the side, and the container then moves by the same
    // distance the other way, which brings it exactly to its pose while the old portrait leaves.
    incoming->setX(pose_.position.x + step * kSlideDistance);
    tween(avaCon_, kSlideSeconds).to(prop::x, -step * kSlideDistance).onComplete(this, [this, incoming] {
        // Until now curAva_ was the outgoing portrait. Setting the container back to 0 and the
        // newcomer to its pose in one go leaves it at the same place on the screen, ready for the
        // next slide.
        if (const auto old = std::exchange(curAva_, incoming)) old->release();
        avaCon_->setX(0);
        curAva_->setPosition(pose_.position);
        setTouchable(true);
        onPlay_ = false;
    });
    // Runs while the slide is still under way, with curRole() and the name already those of the
    // new summoner.
    onRoleChanged();
}

// Asks the server only if the summoner shown isn't the one in use. On success onPlay_ stays true,
// so no touch is acted on while the screen goes; a refusal frees it before onLeaveRefused() runs.
void SummonerBrowser::leave() {
    onPlay_ = true;
    // Taken from the model rather than from curRoleId_, since the two differ when the list lacks
    // that id and the first summoner is shown instead.
    const auto shown = curRole()->id;
    if (shown == role().role_us) return onBack();
    send(VeyraRpcTypes::GI_Type_SellectSummoner, {{"sid", shown}}, [this](const Value& result) {
        if (result.truthy()) return onBack();
        onPlay_ = false;
        onLeaveRefused();
    });
}

}
