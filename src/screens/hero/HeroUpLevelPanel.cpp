/*
 * Feeds experience books to a copy of the hero and keeps a tally of them for the server. A touch
 * on a book cell reaches setIAnimatable, which feeds one book through onLevelup and then leaves
 * eatBook to repeat it on a timer. Each feed raises the stack's number in useBook_ and the
 * experience of curHero_, after which initData moves the bar and redraws the book row from the
 * tally. The back button and hideNotify both pass through bCommunicate, which holds their step in
 * commitFun_ until the server has answered. currentLv_ and curProp_ keep the state last drawn, so
 * a feed must compare against them before initData overwrites them.
 */
#include "screens/hero/HeroUpLevelPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/GameData.h"
#include "config/Language.h"
#include "display/Stage.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/hero/HeroModel.h"
#include "net/Answer.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "screens/hero/GainLine.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Log.h"
#include "ui/Lists.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/particle/QMParticle.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/widget/ProgressClipBar.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;

constexpr Point kSeatAt{320, 470};
constexpr Point kEmptySeatAt{320, 470};
constexpr Point kEffectsAt{320, 460};
constexpr Point kSkillsAt{130, 370};
// Its right edge keeps a gap before the bar's frame.
constexpr Rect kExpCaption{150, 674, 140, 30};
constexpr Rect kBar{305, 680, 150, 19};
constexpr BarOptions kBarFrame{.offset = {3, 6}, .border = "lvUpExpProgressBox", .bg = "heroUpExpBg"};
constexpr Point kBookShelfAt{320, 780};
constexpr Point kBooksAt{36, 735};
constexpr Size kBookCell{82, 90};
constexpr double kBookScale = 0.8;
constexpr double kBookCountSize = 27;

constexpr Size kSkillCell{120, 120};
constexpr double kSkillColumnGap = 380;
constexpr int kSkillsPerColumn = 3;
// Two columns of kSkillsPerColumn; addVipSkills drops the skills beyond these.
constexpr std::size_t kSkillCells = 6;
constexpr std::uint32_t kLockedTint = 0x6F6F6F;
constexpr double kBadgeScale = 0.7;
constexpr double kBadgeTop = 26;

constexpr double kBurstSeconds = 0.5;
constexpr double kGainSpacing = 0.5;
constexpr double kLevelUpScale = 1.5;
constexpr int kLevelUpFps = 30;
constexpr double kGainCenter = 320;

constexpr std::string_view kOverLevelTip = "英雄等级不得超过玩家等级";

int playerLevel() {
    return GameConfig::instance().role.expData.lv;
}

/// The experience of one book: that of its item row, which the part of the stack's id before "_" names.
int bookExp(const ItemModel& book) {
    return book.swallowExp;
}

}

/// One stack of books, with what is left of it. A touch on it starts feeding the hero, and its end stops.
class HeroExpBookView : public ListRow<Ref<ItemModel>> {
public:
    HeroExpBookView(const RowSlot& slot, Ref<ItemModel> book, HeroUpLevelPanel* panel)
        : ListRow(slot, std::move(book)), panel_(panel) {}

private:
    // Gives the centre of the cell, not its corner: index 2 stands at x = 82 * 2 + 41 = 205.
    Point initPos() const override { return {kBookCell.width * index() + kBookCell.width / 2, kBookCell.height / 2}; }

    void init() override {
        const auto icon = addIcon(*this, *config, {}, {.scale = kBookScale, .fontSize = kBookCountSize});
        if (icon) icon->setName("expBook_" + config->id);
    }

    /// A touch that comes down on the cell, its icon or its count, starts the hold while books are left. The feeding
    /// draws the row anew, so nothing of this cell is touched after it.
    bool beginEffect(const RowTouch& /*touch*/) override {
        if (config->count > 0) panel_->setIAnimatable(config);
        return true;
    }

    bool endEffect(const RowTouch& /*touch*/) override {
        panel_->delIAnimatable();
        return true;
    }

    // Not owned: the panel holds the row that this cell belongs to.
    HeroUpLevelPanel* panel_;
};

/// One boost of hero experience that a VIP level opens. Its description shows while it is held.
class HeroExpSkillView : public ListRow<VipSkillModel> {
public:
    HeroExpSkillView(const RowSlot& slot, VipSkillModel skill, const HeroUpLevelPanel* panel)
        : ListRow(slot, std::move(skill)), panel_(panel) {}

private:
    // Fills downwards first, then to the right: index 4 falls in column 1, row 1, so its centre is
    // at 380 + 60 = 440 across and 120 + 60 = 180 down.
    Point initPos() const override {
        const int i = index();
        return {kSkillColumnGap * (i / kSkillsPerColumn) + kSkillCell.width / 2,
                kSkillCell.height * (i % kSkillsPerColumn) + kSkillCell.height / 2};
    }

    void init() override {
        const auto background = pushImage("lvUpViewBg", {}, {.isRePivot = true, .scale = 0.8});
        background->setName("vipSkillBg_" + config.id);
        // Any state other than 1 counts as locked. A locked skill is darkened, and it gets a badge
        // only if it also has a VIP model.
        const bool open = config.openState() == 1;
        const auto icon = pushImage(config.icon, {}, {.isRePivot = true, .scale = 1.2});
        if (!open) icon->setColor(kLockedTint);
        icon->setName("vipSkill_" + config.id);
        if (!open && config.vipMol) {
            auto badge = vipIcon(*config.vipMol);
            // The width is read before the scale and multiplied by hand, so that half of it
            // centres the badge: 100 wide becomes 70 and starts at -35.
            const double width = badge->width() * kBadgeScale;
            badge->setScale(kBadgeScale);
            pushToLayer(badge, {-width / 2, kBadgeTop});
        } else {
            pushEmptyLayers();
        }
    }

    /// The whole cell answers, its rim as well as the icon: the tip stands centred above it.
    bool beginEffect(const RowTouch& /*touch*/) override {
        // The tip is shared by the class and is emptied when the screen that made it goes, so it
        // is tested at each use.
        if (const auto& tip = HeroUpLevelPanel::vipSkillTip()) {
            tip->showVipSkillTip(config, panel_->curHero().get(), toDesignArea(pos()), TipSide::Above);
        }
        return true;
    }

    bool endEffect(const RowTouch& /*touch*/) override {
        if (const auto& tip = HeroUpLevelPanel::vipSkillTip()) tip->remove();
        return true;
    }

    const HeroUpLevelPanel* panel_;
};

HeroUpLevelPanel::HeroUpLevelPanel(Ref<HeroModel> hero)
    : ActivePanel({.pngs = {"pay"}, ._blackQuad = true}), hero_(std::move(hero)) {}

void HeroUpLevelPanel::init() {
    vipSkillTip_ = make<GeneralTip>();
    // Kept as a plain address, only to tell in onRelease whether the shared tip is still the one
    // made here.
    madeTip_ = vipSkillTip_.get();
    // The strip is made first, as the copies of the heroes come from it, and laid out after the head bar.
    strip_ = make<HeroListCopySprite>();
    // A feed redraws the book row while the finger is still down, so the end of the touch is also
    // taken from the stage and not from the cell alone.
    onStageEnded([this] {
        stopHold();
        interval_ = kFirstInterval;
        if (vipSkillTip_) vipSkillTip_->remove();
    });

    // The given hero only supplies the id. What gets fed is the strip's copy with the same id, and
    // without a match curHero_ stays empty and the screen opens with an empty seat.
    if (hero_) {
        for (const auto& copy : strip_->heroes()) {
            if (copy->globalId == hero_->globalId) curHero_ = copy;
        }
    }
    if (!curHero_) logWarning("The level-up screen was opened without one of the player's heroes");
    currentLv_ = curHero_ ? curHero_->lv() : 0;
    // The body of the upgrade command. It must exist before the book row is built, because
    // getConfigCopy writes into its "consume" entry.
    useBook_ = Value{{"hid", curHero_ ? curHero_->globalId : std::string()}, {"consume", Value::object()}};

    addImage("hero_bg");
    heroFrame::addTitle(*this, "yxsj");
    addButton("btn_hero_back", kBackAt, [this] { bCommunicate([this] { onBack(); }); }, {.enlarged = true})
        ->setName("heroBack");
    addRoleInfoOutsideHome(*this);

    addChild(strip_, kStripAt);
    addImage("heroUpBookShelf", kBookShelfAt, {.isRePivot = true});
    books_ = addChild(make<Chooser<HeroExpBookView>>(kBookCell, getConfigCopy(), this), kBooksAt);
    books_->setName("expBooks");
    addVipSkills();

    if (curHero_) {
        seat_ = addChild(make<HeroNewSprite>(curHero_), kSeatAt);
    } else {
        addChild(make<HeroNewSprite>(), kSeatAt)->addHero(nullptr);
        addImage("tf_heroChoose", kEmptySeatAt, {.isRePivot = true});
    }
    effects_ = addSprite(kEffectsAt);
    effects_->setTouchable(false);

    addLabel("experience", kExpCaption, {.size = 24, .hAlign = HAlign::Right});
    bar_ = addChild(make<LevelUpBar>(kBar.size(), "lvUpExpProgress", kBarFrame), kBar.origin());
    // Set before initData, which works out the bar's movement from where the bar stands.
    bar_->setStart(curHero_ ? curHero_->expIndex() : 0);
    initData();
}

void HeroUpLevelPanel::addVipSkills() {
    // This is a copy, so cutting it short leaves the library's list whole.
    auto skills = DataLibrary::instance().vipLevels.vipSkillModelList;
    if (skills.size() > kSkillCells) skills.erase(skills.begin() + kSkillCells, skills.end());
    addChild(make<Chooser<HeroExpSkillView>>(kSkillCell, std::move(skills), static_cast<const HeroUpLevelPanel*>(this)),
             kSkillsAt - Point{kSkillCell.width / 2, kSkillCell.height / 2})
        ->setName("vipSkills");
}

// Rebuilds the book row from the owned stacks less what the tally says was fed: a stack of 10 with
// 3 fed is listed as 7. The entries are new models, so the owned stacks keep their counts until
// the server's answer.
std::vector<Ref<ItemModel>> HeroUpLevelPanel::getConfigCopy() {
    expBookConfigs_.clear();
    auto& consume = useBook_.edit("consume");
    for (const auto& stack : DataHelper::getItemListByType(ItemData::kAttributeBook)) {
        // Each owned stack gets an entry, a 0 if nothing was fed from it. Entries alone therefore
        // don't mean that there is something to send.
        if (!consume.has(stack->globalId)) consume.set(stack->globalId, 0);
        const int remaining = stack->count - consume[stack->globalId].toInt();
        // The held book is an entry of an earlier list, so its count is brought up to date by
        // hand. This comes before the skip below: an emptied stack must reach 0 here, or eatBook
        // would go on feeding from it.
        if (useBookMol_ && useBookMol_->globalId == stack->globalId) useBookMol_->count = remaining;
        if (remaining <= 0) continue;
        auto entry = make<ItemModel>(stack->globalId);
        entry->count = remaining;
        expBookConfigs_.push_back(std::move(entry));
    }
    // Highest id first. The number is read up to the first character that can't belong to it, so
    // "12_3" counts as 12, and stacks with equal numbers keep their order.
    std::ranges::stable_sort(expBookConfigs_, [](const Ref<ItemModel>& a, const Ref<ItemModel>& b) {
        return std::atof(a->id.c_str()) > std::atof(b->id.c_str());
    });
    return expBookConfigs_;
}

// A hero below the player's level is never stopped here. At the player's level a book may fill the
// limit exactly but not pass it: with 90 of 100, a book of 10 is taken and one of 11 refused.
// Callers make sure that curHero_ is set.
bool HeroUpLevelPanel::atCeiling(int experience) const {
    return curHero_->lv() == playerLevel() && curHero_->exp() + experience > curHero_->expLimit();
}

void HeroUpLevelPanel::setIAnimatable(const Ref<ItemModel>& book) {
    stopHold();
    // Taken into the member before feeding, since the reference belongs to a cell that the feed
    // redraws.
    useBookMol_ = book;
    onLevelup();
    interval_ = kFirstInterval;
    hold_ = repeatCall(interval_, 0, [this] { eatBook(); });
}

void HeroUpLevelPanel::delIAnimatable() {
    stopHold();
}

void HeroUpLevelPanel::stopHold() {
    hold_.cancel();
    hold_ = {};
}

// One tick of the hold. It tests the ceiling itself and ends quietly, so the tip about the
// player's level appears only for the book fed at the touch.
void HeroUpLevelPanel::eatBook() {
    if (!curHero_ || !useBookMol_) return stopHold();
    if (atCeiling(bookExp(*useBookMol_))) return stopHold();
    if (useBookMol_->count > 0) onLevelup();
    // Each tick replaces the job with a quicker one: 0.5 s, 0.45 s, 0.4 s and so on. The limit is
    // tested before the step, so the interval may finish up to one step below it.
    if (interval_ > kLastStepAbove) {
        hold_.cancel();
        interval_ -= kIntervalStep;
        hold_ = repeatCall(interval_, 0, [this] { eatBook(); });
    }
}

void HeroUpLevelPanel::onLevelup() {
    // Nothing is fed while an answer is awaited: commitCallback empties the whole tally on
    // success, and a book counted meanwhile would be lost from it.
    if (curHero_ && useBookMol_ && !committing_) {
        const int experience = bookExp(*useBookMol_);
        if (atCeiling(experience)) {
            TipInfoPopup::addTip(Language::getTextFromId(kOverLevelTip));
        } else {
            auto& consume = useBook_.edit("consume");
            consume.set(useBookMol_->globalId, consume[useBookMol_->globalId].toInt() + 1);
            curHero_->setExp(curHero_->exp() + experience);
            curHero_->calProp();
            QMGame::gameSound().playSE("se_btn_click_down");
            // currentLv_ is still the level last drawn. The old properties are set aside and the
            // gains shown before initData, which replaces both the level and curProp_.
            if (curHero_->lv() > currentLv_) {
                prevProp_ = curProp_;
                QMGame::gameSound().playSE("se_shengji");
                showLevelUp();
            }
            burst();
            initData();
            strip_->update();
        }
    }
    NewbeeManager::raise();
}

void HeroUpLevelPanel::burst() {
    // Books in a hold soon follow each other faster than a burst lasts. Without this, the end of
    // the earlier burst would wipe the new sparks; with it, the guide step is raised once, after
    // the last burst.
    burstEnd_.cancel();
    effects_->releaseChild();
    const auto sparks = effects_->addChild(make<QMParticle>("heroExpFeed"));
    sparks->start();
    burstEnd_ = delayCall(kBurstSeconds, [this] {
        effects_->releaseChild();
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    });
}

void HeroUpLevelPanel::showLevelUp() {
    const auto clip = addClip("shengji_", kEffectsAt, {.fps = kLevelUpFps, .isRePivot = true});
    clip->setScale(kLevelUpScale);
    clip->setTouchable(false);
    clip->playOnce();

    for (std::size_t k = 0; k < std::size(propList); ++k) {
        // The gains count from before the book that raised the level, so one book over two levels shows both.
        const double before = k < prevProp_.size() ? prevProp_[k] : 0;
        // The fraction is cut off, so a gain of 12.7 shows as +12. A negative number brings its
        // own sign.
        const int gain = static_cast<int>(std::trunc(curHero_->props[propList[k]] - before));
        // The six lines start 0.5 s apart, the last after 2.5 s. They carry their values with
        // them, so later feeds don't change them and they need nothing from the screen.
        delayCall(kGainSpacing * static_cast<double>(k), [prop = propList[k], gain] {
            const auto line =
                gainLine("green_" + std::string(propName(prop)), (gain >= 0 ? "+" : "") + std::to_string(gain));
            line->setX(kGainCenter - line->width() / 2);
            TipInfoPopup::instanse().showContent(line);
        });
    }
}

void HeroUpLevelPanel::initData() {
    if (curHero_) {
        double movement = curHero_->expIndex() - bar_->heroUpNowIndex();
        if (curHero_->lv() > currentLv_) {
            // The rest of the current bar, a full bar for each level skipped, then the part
            // reached in the new level. From 80 at level 3 to 30 at level 5 that is 20 + 100 + 30
            // = 150.
            movement =
                (100 - bar_->heroUpNowIndex()) + 100.0 * (curHero_->lv() - currentLv_ - 1) + curHero_->expIndex();
            if (seat_) seat_->addHero(curHero_);
        }
        currentLv_ = curHero_->lv();
        if (movement != 0) bar_->addGain(movement);
        // The snapshot that the next level's gains are counted from.
        curProp_.clear();
        for (const auto prop : propList) curProp_.push_back(curHero_->props[prop]);
    }
    books_->setConfigs(getConfigCopy());
}

void HeroUpLevelPanel::bCommunicate(std::function<void()> then) {
    // Stored before the tests, so a call made while an answer is awaited replaces the waiting
    // step, and only the latest one runs.
    commitFun_ = std::move(then);
    const auto& entries = consume();
    const bool fed =
        std::ranges::any_of(entries.members(), [](const Member& entry) { return entry.value.toInt() > 0; });
    if (!fed || committing_) {
        if (!committing_) commitFun_();
        return;
    }
    // The timer must not add books once the tally is on its way.
    stopHold();
    committing_ = true;
    send(VeyraRpcTypes::HR_Type_Upgrade, useBook_, [this](const Value& result) { commitCallback(result); });
}

void HeroUpLevelPanel::commitCallback(const Value& result) {
    // Cleared before the step runs, because the step may come back to bCommunicate and would
    // otherwise be stored with no answer left to run it.
    committing_ = false;
    // Any answer but false, null or an empty text means the books were taken, a 0 too.
    if (notFalse(result)) useBook_.set("consume", Value::object());
    // The step runs after a refusal too; the tally then stays and goes out again with the next
    // call. The member is emptied first, so that a step stored during the run is kept.
    if (commitFun_) std::exchange(commitFun_, {})();
}

// The hiding itself waits for the answer when books were fed, and happens at once when none were.
void HeroUpLevelPanel::hideNotify() {
    bCommunicate([this] { ActivePanel::hideNotify(); });
}

// The stage listener, the hold and the end of the burst all call back into this screen, so they
// are cut off before the base class releases the rest.
void HeroUpLevelPanel::onRelease() {
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    stopHold();
    // The strip of copies goes out of the screen, and the burst with it.
    if (const auto strip = std::exchange(strip_, nullptr)) strip->removeFromParent();
    burstEnd_.cancel();
    if (effects_) effects_->releaseChild();
    // The class lets go of the tip with the screen that made it; a newer screen keeps its own.
    if (vipSkillTip_ && vipSkillTip_.get() == madeTip_) {
        vipSkillTip_->remove();
        vipSkillTip_ = nullptr;
    }
    ActivePanel::onRelease();
}

}
