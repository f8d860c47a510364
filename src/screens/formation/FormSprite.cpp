/*
 * Runs the formation editor from loading to release. init() waits for a picture, then build()
 * makes the seats, the carousel and a button that was asked for earlier. Touches, list choices and
 * the carousel change memory_ first, and the seats are then drawn from it. editable() gates the
 * edits: it is false before the build and during a switch of summoner. grip_ holds the figure
 * under the finger, and is dropped whenever the seats are redrawn or slide away.
 */
#include "screens/formation/FormSprite.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "model/role/SummonerModel.h"
#include "screens/formation/FormSeats.h"
#include "screens/summoner/RoleSellectSprite.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/Popup_AssetLoading.h"
#include "ui/figure/HeroAva.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kCarouselOrigin{0, 710};
/// A figure that was carried less far than this, on both axes, was tapped.
constexpr double kTapSlack = 10;
constexpr int kFlashFps = 45;

}

// For the normal and arena tags the kind passed in only picks the class: those editors get their
// own from FormKind::normal() or FormKind::arena().
Ref<FormSprite> makeFormSprite(const Ref<FormKind>& kind, FormSprite::Removable removable,
                               const std::string& summonerId) {
    if (kind->formTag() == FormKind::FORMATION_TAG_NOR) return make<HeroFormSprite>(summonerId, removable);
    if (kind->formTag() == FormKind::FORMATION_TAG_ARENA) return make<ArenaFormSprite>(summonerId, removable);
    return make<FormSprite>(kind, removable, summonerId);
}

FormSprite::FormSprite(const Ref<FormKind>& kind, Removable removable, const std::string& summonerId)
    : memory_(kind, summonerId.empty() ? kind->summonerInUse() : summonerId), removable_(removable) {}

// Until the picture has loaded formArea_ stays null, which is how the other methods tell that
// nothing has been built yet.
void FormSprite::init() {
    Popup_AssetLoading::instance().show();
    PngLoader::load({"skill_tongyongjineng"}, this, [this] { build(); });
}

// The summoners must be known before the waiting button is added: without them the request is used
// up and no button appears.
void FormSprite::build() {
    Popup_AssetLoading::instance().remove();
    formArea_ = addChild(make<FormSeats>());
    formArea_->heroTouched.connect(this, &FormSprite::onHeroTouch);
    formArea_->pieceTouched.connect(this, &FormSprite::onPieceTouch);
    setSummonerList();
    addWaitingButton();
    setSeat(editable());
}

void FormSprite::addCommitButton(std::string picture, Point position, Action onTap, const ButtonOptions& options) {
    commitButton_.emplace(std::move(picture), position, std::move(onTap), options);
    if (formArea_) addWaitingButton();
}

void FormSprite::addWaitingButton() {
    if (!commitButton_) return;
    auto [picture, position, onTap, options] = std::move(*commitButton_);
    commitButton_.reset();
    if (!summoners_.empty()) btn_fight = formArea_->addButton(picture, position, std::move(onTap), options);
}

void FormSprite::setSummonerList() {
    const auto chosen = memory_.kind().summoners();
    summonersChosen(chosen);
    auto [liveS, deadS] = chosen;
    // Without a summoner to show, not even a read-only one, there is no carousel.
    if (liveS.empty() && deadS.empty()) return;
    summoners_ = std::move(liveS);
    // A shown summoner who is not in this list gets the index one past its end, 3 in a list of
    // three, so a click on any of the three then counts as a switch.
    formIndex_ =
        static_cast<int>(std::ranges::find(summoners_, memory_.formId, &SummonerModel::id) - summoners_.begin());

    // The band also catches the taps that the carousel lets through while it moves, which would close the panel.
    addImage("formCarouselBand", kCarouselOrigin);
    const auto& carousel = heroSellectSprite_ =
        addChild(make<RoleSellectSprite>(summoners_, formIndex_, std::move(deadS)), kCarouselOrigin);
    if (tellsMoveStart()) carousel->addEventListener(ChooserEvent::MoveStart_Event, this, &FormSprite::onMoveStart);
    carousel->addEventListener(ChooserEvent::Clicked_Event, this, [this](const ChooserEvent& event) {
        if (!onChangeSummoner(event.index)) clickSelf();
    });
    // The end is told even when the carousel rests where it began and nothing is switched.
    carousel->addEventListener(ChooserEvent::MoveEnd_EVENT, this, [this](const ChooserEvent& event) {
        onChangeSummoner(event.index);
        dispatchEventWith(MOVE_EVENT_END);
    });
}

// The grip goes without putting its figure back, because show() builds the figures anew.
void FormSprite::setSeat(bool play) {
    grip_.reset();
    formArea_->show(memory_.formList(), memory_.equipFormList(), play);
    seatsShown();
}

void FormSprite::showHeroEdit() {
    grip_.reset();
    formArea_->redrawHeroes(memory_.formList(), memory_.equipFormList(), editable());
    seatsShown();
}

void FormSprite::showPieceEdit() {
    grip_.reset();
    formArea_->redrawPieces(memory_.formList(), memory_.equipFormList());
    seatsShown();
}

void FormSprite::playHeroAnimation() {
    if (editable()) formArea_->playHeroAnimation();
}

const std::vector<Ref<HeroAva>>& FormSprite::avaList() const {
    static const std::vector<Ref<HeroAva>> none;
    return formArea_ ? formArea_->avaList() : none;
}

const std::vector<Ref<QMImage>>& FormSprite::eAvaList() const {
    static const std::vector<Ref<QMImage>> none;
    return formArea_ ? formArea_->eAvaList() : none;
}

void FormSprite::stopHeroAnimation() {
    if (formArea_) formArea_->stopHeroAnimation();
}

void FormSprite::clickSelf() {
    dispatchEventWith(SELF_CLICK);
}

void FormSprite::onMoveStart(const ChooserEvent& /*start*/) {
    dispatchEventWith(MOVE_EVENT_START);
}

bool FormSprite::onChangeSummoner(int index) {
    if (index < 0 || index >= std::ssize(summoners_) || index == formIndex_) return false;
    // Going from place 3 to place 1 gives -1, from 1 to 2 gives +1. The comparison needs the old
    // formIndex_, so it comes before the assignment.
    steering_ = index < formIndex_ ? -1 : 1;
    formIndex_ = index;
    changeForm(summoners_[index]->id);
    return true;
}

void FormSprite::changeForm(const std::string& summonerId) {
    if (!formArea_ || !heroSellectSprite_) return;
    letGo();
    switching_ = true;
    heroSellectSprite_->setTouchable(false);
    stopHeroAnimation();
    // The memory turns to the new summoner at once, while the old seats are still sliding out; the
    // seats are read again only half-way, off screen.
    memory_.formId = summonerId;

    const double halfTime = RoleSellectSprite::move_time / 2;
    // With a steering_ of +1 the seats leave to -width and come back in from +width; with -1 both
    // signs turn round. Each slide takes half of the carousel's move time.
    const double entrance = steering_ * kDesignSize.width;
    tween(formArea_, halfTime).to(prop::x, -entrance).onComplete(this, [this, halfTime, entrance] {
        setSeat();
        formArea_->setX(entrance);
        tween(formArea_, halfTime).to(prop::x, 0).onComplete(this, [this] {
            // Cleared before the figures are started, since playHeroAnimation() asks editable().
            switching_ = false;
            if (heroSellectSprite_) heroSellectSprite_->setTouchable(true);
            playHeroAnimation();
        });
    });
}

bool FormSprite::onSellectHero(const Ref<HeroModel>& hero) {
    if (!editable()) return false;
    if (!memory_.placeHero(hero)) {
        // One already on a seat here shows where it stands. Another team's hero is taken off its seat there first.
        if (!memory_.seatsHero(hero->globalId)) {
            TipInfoPopup::addTip(memory_.hasEmptyHeroSeat() ? errorId::HeroInATeam : errorId::TeamFull);
        }
        return false;
    }
    // The transfer effect starts on every filled seat before the figures and seats are drawn again.
    flash(FormSeats::heroFlashCorners(memory_.formList()));
    showHeroEdit();
    return true;
}

bool FormSprite::onSellectEquip(const Ref<ExcEquipModel>& piece) {
    if (!editable() || !memory_.placePiece(piece)) return false;
    flash(FormSeats::pieceFlashCorners(memory_.equipFormList()));
    showPieceEdit();
    return true;
}

void FormSprite::flash(const std::vector<Point>& corners) {
    // On top of everything, the carousel too.
    for (const auto corner : corners) {
        // The corners are in the seats' units but the clip is a child of the editor, hence the
        // added position of the seats. The clip takes no touches, so the seats beneath can be used
        // while it plays.
        const auto clip = addClip("chuansongm_", formArea_->position() + corner, {.fps = kFlashFps});
        clip->setName("transferEffect");
        clip->setTouchable(false);
        clip->playOnce();
    }
}

// Without a grip the later phases of a touch are ignored: it began during a switch, or a redraw
// has dropped the grip since. An ended touch returns early because letGo() has emptied grip_,
// which the last line reads. Where figures can be dragged, that line also runs as the touch
// begins, with a zero offset, and so lifts the figure above the others at once.
void FormSprite::onHeroTouch(std::size_t seat, const TouchEvent& touch) {
    if (touch.began()) onTouchBegan(seat);
    if (!grip_) return;
    if (touch.moved()) onTouchMoved(touch);
    if (touch.ended()) return onTouchEnded(seat, touch);
    if (memory_.kind().dragsBetweenSeats()) formArea_->displaceHero(seat, grip_->offset);
}

void FormSprite::onTouchBegan(std::size_t seat) {
    if (!editable()) return;
    grip_ = Grip{seat, {}};
    if (const auto& figure = avaList().at(seat))
        std::tie(px, py) = std::pair(figure->position().x, figure->position().y);
}

void FormSprite::onTouchMoved(const TouchEvent& touch) {
    if (memory_.kind().dragsBetweenSeats()) grip_->offset = grip_->offset + toUnits(touch.movement);
}

void FormSprite::onTouchEnded(std::size_t seat, const TouchEvent& touch) {
    const auto& figure = avaList().at(seat);
    // Read before letGo(), which puts the figure back and would make every drag look like a tap.
    const Point at = figure ? figure->position() : Point{px, py};
    letGo();
    // Where figures stay on their seats, any touch that ends takes one off.
    const bool tapped =
        !memory_.kind().dragsBetweenSeats() || (std::abs(at.x - px) < kTapSlack && std::abs(at.y - py) < kTapSlack);
    tapped ? takeHeroOff(seat) : heroMoveCheck(seat, toUnits(touch.positionIn(*formArea_)));
}

std::optional<FormSprite::Grip> FormSprite::letGo() {
    if (grip_) formArea_->moveHeroAnimation();
    return std::exchange(grip_, std::nullopt);
}

void FormSprite::takeHeroOff(std::size_t seat) {
    if (removable_ == Removable::Nothing) return;
    // The list shows the hero free again before its seat is emptied and drawn so.
    if (!memory_.removeHero(seat, [this] { dispatchEventWith(kPlacementChanged); })) {
        return TipInfoPopup::addTip(errorId::SummonerHeroStays);
    }
    showHeroEdit();
}

void FormSprite::heroMoveCheck(std::size_t seat, Point point) {
    const auto target = formArea_->heroSeatAt(point);
    // letGo() has already put the figure back, so a drop outside the seats or on its own seat
    // needs nothing more.
    if (!target || *target == seat) return;
    memory_.swapHeroes(seat, *target);
    // The figures themselves change places, and go on playing.
    formArea_->swapHeroes(seat, *target, memory_.formList(), memory_.equipFormList());
    seatsShown();
}

void FormSprite::onPieceTouch(std::size_t seat, const TouchEvent& touch) {
    if (const auto& icon = eAvaList().at(seat); icon && touch.began()) {
        std::tie(px, py) = std::pair(icon->position().x, icon->position().y);
    }
    // A piece is not dragged, so the touch takes it off however far the finger has moved.
    if (!touch.ended() || !editable() || removable_ != Removable::HeroesAndPieces) return;
    memory_.removePiece(seat, [this] { dispatchEventWith(kPlacementChanged); });
    showPieceEdit();
}

// heroSellectSprite_ is emptied before the carousel is released, so changeForm() turns back from
// then on.
void FormSprite::onRelease() {
    // The carousel stops being heard and goes before the rest.
    if (const auto carousel = std::exchange(heroSellectSprite_, nullptr)) {
        carousel->removeEventListener(ChooserEvent::MoveStart_Event, this);
        carousel->removeEventListener(ChooserEvent::Clicked_Event, this);
        carousel->removeEventListener(ChooserEvent::MoveEnd_EVENT, this);
        carousel->release();
    }
    if (formArea_) {
        // The figures go, then the seats, and the editor stops hearing the figures' touches.
        formArea_->releaseSeats();
        formArea_->heroTouched.disconnect(this);
        formArea_->pieceTouched.disconnect(this);
    } else {
        // Released before build() ran, so the popup that init() put up is still there.
        Popup_AssetLoading::instance().remove();
    }
    memory_.kind().restoreFlags();
    btn_fight = nullptr;
    QMSprite::onRelease();
}

}
