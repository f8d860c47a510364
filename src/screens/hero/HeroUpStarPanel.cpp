#include "screens/hero/HeroUpStarPanel.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "model/DataHelper.h"
#include "model/hero/HeroModel.h"
#include "net/Answer.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/StuffInfoPop.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "screens/hero/GainLine.h"
#include "screens/hero/GrowUpPop.h"
#include "screens/hub/BuildWorld.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Log.h"
#include "ui/Lists.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/primitives/QMMovieClip.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;

constexpr Point kSeatAt{320, 470};
constexpr Point kHeroCenter{320, 440};
constexpr double kStuffsY = 730;
constexpr Size kStuffCell{100, 100};
constexpr double kEvolveScale = 1.5;
constexpr int kEvolveFps = 24;
/// The range that the evolve plays; a shorter clip plays to its own end.
constexpr int kEvolveFirstFrame = 1;
constexpr int kEvolveLastFrame = 30;
constexpr double kDisplayDelay = 0.6;
constexpr double kFlySeconds = 0.8;
constexpr double kFlyTurn = 3 * std::numbers::pi;
constexpr double kBonusSpacing = 0.5;
constexpr double kGainCenter = 320;
constexpr double kPulseSeconds = 1;

}

/// One material: its icon and how many are owned of how many needed, green when it can be put in.
class StuffInfoView : public ListRow<StarStuff> {
public:
    static constexpr EventType<ChooserEvent> HR_PROP_ACTIVE{"HR_PROP_ACTIVE"};
    /// A tap on a material already in, when every one is: the evolve that they wait for is asked for again.
    static constexpr EventType<ChooserEvent> EVOLVE_AGAIN{"EVOLVE_AGAIN"};

    using ListRow::ListRow;

private:
    Point initPos() const override {
        return {kStuffCell.width * index() + kStuffCell.width / 2, kStuffCell.height / 2};
    }

    void init() override {
        const auto& item = *config.item;
        const bool ready = !config.active && config.cCount >= config.nCount;
        const auto icon = addIcon(*this, item, {}, {.tfVisible = false});
        if (icon) icon->setName("stuff_" + item.id);
        highlight_ = pushImage("heroUpAvtive", {}, {.isRePivot = true});
        highlight_->setTouchable(false);
        highlight_->setVisible(ready);
        // The glow starts lit, and its pulse first eases it to just under full, then out.
        if (ready) pulse(highlight_, layerCount() - 1, true);
        if (config.active) return pushEmptyLayers();
        pushGlyphs(std::to_string(config.cCount) + "S" + std::to_string(config.nCount), {0, 46},
                   {.type = ready ? "font_green" : "font_red", .size = 0.8, .algin = GlyphAlign::Center});
    }

    /// A material already in tells what it is while the finger stays still on it.
    bool beginEffect(const RowTouch& /*touch*/) override {
        if (config.active)
            GeneralTip::instance().showViewTip({config.item->name, config.item->declare}, toDesignArea(pos()));
        return true;
    }

    bool moveEffect(const RowTouch& touch) override {
        if (config.active) GeneralTip::instance().remove();
        return ListRow::moveEffect(touch);
    }

    bool endEffect(const RowTouch& /*touch*/) override {
        touched();
        return true;
    }

    /// The pulse ends with the cell.
    void onRelease() override {
        if (highlight_) QMGame::juggler().removeTweens(highlight_.get());
        ListRow::onRelease();
    }

    /// The list draws copies of its rows' layers, so the highlight's layer is copied again at every step.
    void pulse(const Ref<QMImage>& highlight, int layer, bool up) {
        tween(highlight, kPulseSeconds)
            .to(prop::alpha, up ? 0.99 : 0.0)
            .onUpdate(this, [this, layer] { dispatchRefreshEvent(layer); })
            .onComplete(this, [this, highlight, layer, up] { pulse(highlight, layer, !up); });
    }

    void touched() {
        GeneralTip::instance().remove();
        if (config.active) {
            if (const auto chooser = parentChooser()) chooser->dispatchEvent(EVOLVE_AGAIN, {.index = index()});
            return;
        }
        if (config.cCount < config.nCount) {
            StuffInfoPop::instanse().showItem(*config.item);
            return;
        }
        if (const auto chooser = parentChooser()) chooser->dispatchEvent(HR_PROP_ACTIVE, {.index = index()});
        NewbeeManager::raise();
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    }

    Ref<QMImage> highlight_;
};

HeroUpStarPanel::HeroUpStarPanel(Ref<HeroModel> hero)
    : ActivePanel(
          {.pngs = {"activeEffect", "illusionEffect"},
           .bones = hero && !hero->avaName().empty() ? std::vector{hero->avaName()} : std::vector<std::string>{},
           ._blackQuad = true}),
      currentHero_(std::move(hero)) {}

void HeroUpStarPanel::init() {
    // Back from a stage that a material's sources led to: on the way there the home bars slid away.
    if (parentWorld()->currentPanelName() == PanelRemark::PVE_RAID_CONTENT_PANEL) {
        if (const auto home = BuildWorld::instance()) home->showEffect();
    }
    commitList_.clear();
    activeList_.clear();
    addImage("hero_bg");
    addRoleInfoOutsideHome(*this);
    strip_ = addChild(HeroListSprite::instance(), kStripAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");
    heroFrame::addTitle(*this, "yxjh");
    if (!currentHero_) {
        logWarning("The evolve screen was opened without a hero");
        return;
    }
    heroSeat_ = addChild(make<HeroNewSprite>(currentHero_), kSeatAt);
    stuffRow_ = addChild(make<Chooser<StuffInfoView>>(kStuffCell));
    stuffRow_->setName("stuffs");
    stuffRow_->addEventListener(StuffInfoView::HR_PROP_ACTIVE, this,
                                [this](const ChooserEvent& event) { activeProp(event.index); });
    // Every material may be in already, from a visit whose evolve the server refused: nothing else is left to tap.
    stuffRow_->addEventListener(StuffInfoView::EVOLVE_AGAIN, this, [this](const ChooserEvent&) { upStars(); });
    sparkles_ = addSprite();
    sparkles_->setTouchable(false);
    flyers_ = addSprite();
    flyers_->setTouchable(false);
    initData();
    // Materials that an earlier visit put in sparkle from the start.
    setEffect();
    evolveClip_ = addClip("huanhua", kHeroCenter, {.fps = kEvolveFps, .isRePivot = true});
    evolveClip_->setScale(kEvolveScale);
    evolveClip_->setTouchable(false);
    evolveClip_->setVisible(false);
    evolveClip_->stop();
    evolveClip_->addEventListener(kComplete, this, [this] { onEvolveClipDone(); });
}

void HeroUpStarPanel::showNotify() {
    ActivePanel::showNotify();
    hidden_ = false;
    parentWorld()->setBg({QMutils::getIMG("heroMainBg")});
}

void HeroUpStarPanel::initData(int activated) {
    const HeroStarData next(currentHero_->starData.next);
    std::vector<StarStuff> records;
    for (std::size_t i = 0; i < next.need.size(); ++i) {
        const auto& need = next.need[i];
        const int index = static_cast<int>(i);
        const bool flagged = i < currentHero_->starData.activeArr.size() && currentHero_->starData.activeArr[i];
        records.push_back({.index = index,
                           .cCount = DataHelper::getItemCount(need.id),
                           .nCount = need.count,
                           .active = activeList_.contains(index) || flagged,
                           .item = make<ItemModel>(need.id)});
        if (index == activated) showBonus(*records.back().item);
    }
    stuffs_ = std::move(records);
    stuffRow_->setConfigs(stuffs_);
    stuffRow_->setPosition({(kDesignSize.width - kStuffCell.width * static_cast<double>(stuffs_.size())) / 2,
                            kStuffsY - kStuffCell.height / 2});
}

void HeroUpStarPanel::showBonus(const ItemModel& item) {
    for (std::size_t k = 0; k < item.propUp.size(); ++k) {
        delayCall(kBonusSpacing * static_cast<double>(k), [entry = item.propUp[k]] {
            const auto line = gainLine("green_" + entry.name, bonusAmount(entry.value), false, "green_hp");
            line->setX(kGainCenter - line->width() / 2);
            TipInfoPopup::instanse().showContent(line);
        });
    }
}

void HeroUpStarPanel::activeProp(int index) {
    constexpr auto activation = VeyraRpcTypes::HR_PROP_ACTIVE;
    commitList_.emplace_back(activation.action, Value{{"idx", index}, {"hid", currentHero_->globalId}},
                             activation.type);
    activeList_[index] = true;
    initData(index);
    setEffect();
    upStars();
}

void HeroUpStarPanel::setEffect() {
    sparkles_->releaseChild();
    for (const auto& stuff : stuffs_) {
        if (!stuff.active) continue;
        const auto place =
            stuffRow_->position() + Point{kStuffCell.width * stuff.index + kStuffCell.width / 2, kStuffCell.height / 2};
        sparkles_->addClip("UIxiaogu", place, {.fps = kEvolveFps, .isRePivot = true})->play();
    }
}

void HeroUpStarPanel::upStars() {
    const auto& records = stuffs_;
    if (records.empty() || !std::ranges::all_of(records, [](const StarStuff& stuff) { return stuff.active; })) return;
    stuffRow_->setTouchable(false);
    auto& rpc = RpcCommandManager::instance();
    for (const auto& pending : commitList_) rpc.communicate(pending.command(), pending.data());
    rpc.communicate(VeyraRpcTypes::HR_Type_Evolve, Value{{"hid", currentHero_->globalId}}, this,
                    [this](const Value& result) { heroUpStar(result); });
    rpc.forceCommit();
}

void HeroUpStarPanel::heroUpStar(const Value& result) {
    // Any answer but false, null or an empty text means the evolve stands, a 0 too.
    if (!notFalse(result)) return;
    activeList_.clear();
    commitList_.clear();
    // An activation answered after the screen hid clears the list only: no evolve took place to show.
    if (hidden_) return;
    display_ = delayCall(kDisplayDelay, [this] { showEff(); });
}

void HeroUpStarPanel::showEff() {
    const auto origin = stuffRow_->position();
    stuffRow_->setVisible(false);
    const auto used = currentHero_->starData.need;
    auto arrived = std::make_shared<bool>(false);
    for (std::size_t i = 0; i < used.size(); ++i) {
        const auto icon = flyers_->addChild(
            itemIcon(ItemModel(used[i].id)),
            origin + Point{kStuffCell.width * static_cast<double>(i) + kStuffCell.width / 2, kStuffCell.height / 2});
        tween(icon, kFlySeconds)
            .to(prop::x, kHeroCenter.x)
            .to(prop::y, kHeroCenter.y)
            .to(prop::rotation, kFlyTurn)
            .to(prop::scale, 0.0)
            .onComplete(this, [this, icon, arrived] {
                icon->removeFromParent();
                if (*arrived) return;
                *arrived = true;
                stuffRow_->setVisible(true);
                evolveClip_->setVisible(true);
                evolveClip_->play();
                evolveClip_->goAndStop(kEvolveFirstFrame, kEvolveLastFrame);
            });
    }
    initData();
    heroSeat_->addHero(currentHero_);
    sparkles_->releaseChild();
    if (used.empty()) stuffRow_->setVisible(true);
}

void HeroUpStarPanel::onEvolveClipDone() {
    if (!evolveClip_->visible()) return;
    evolveClip_->setVisible(false);
    evolveClip_->stop();
    make<GrowUpPop>()->showPop(GrowUpPop::EVOLVE_SUCCESS, currentHero_);
    stuffRow_->setTouchable(true);
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void HeroUpStarPanel::hideNotify() {
    ActivePanel::hideNotify();
    hidden_ = true;
    if (commitList_.empty()) return;
    // They go without any handling of their answers: the hero's flags in the reply mark the places on the next visit,
    // and only a successful evolve empties the list.
    auto& rpc = RpcCommandManager::instance();
    for (const auto& pending : commitList_) rpc.communicate(pending.command(), pending.data());
    rpc.forceCommit();
}

void HeroUpStarPanel::onRelease() {
    if (const auto strip = std::exchange(strip_, nullptr); strip && strip->parent() == this) strip->removeFromParent();
    display_.cancel();
    GeneralTip::instance().remove();
    ActivePanel::onRelease();
}

}
