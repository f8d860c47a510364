/*
 * Shows a hero beside the hero its next rarity step would give, and sends the request that pays
 * for that step with fragments. setHeroAva copies the step into members and fills content_;
 * onIllusion later checks those members and builds the request from them. A truthy answer plays
 * clips in effects_, and the end of the first clip leads to effectHandler, which opens the success
 * popup and has onChange rebuild content_. Keeping clips and content in two sprites lets each be
 * cleared without touching the other. The touch lock is held from the request until a refused
 * answer or the end of that clip.
 */
#include "screens/hero/HeroIllusionPanel.h"

#include <algorithm>
#include <utility>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/hero/HeroModel.h"
#include "model/hero/RarityStep.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/StuffInfoPop.h"
#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "screens/hero/GrowUpPop.h"
#include "screens/hero/HeroSkillSmallView.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/Lists.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/PromptPop.h"
#include "ui/primitives/ChangeFlashing.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/widget/ProgressClipBar.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;
using heroFrame::kTitleAt;

/// The screen's own title stands under the strip, as the details screen's does, since the top holds the heroes' title.
constexpr Point kOwnTitleAt{320, 284};

constexpr double kSeatY = 450;
constexpr double kHeroX = 200;
constexpr double kNextX = 440;
constexpr double kCenterX = 320;
constexpr double kSeatScale = 0.9;
constexpr Point kSkillAt{520, 330};
constexpr double kSkillScale = 0.7;
constexpr Size kSkillCell{100, 100};
// The two boxes meet at x 320 and each is centred on its figure: 80 + 240 / 2 is kHeroX, 320 + 240
// / 2 is kNextX. Moving a figure means moving its box too.
constexpr Rect kHeroInfo{80, 632, 240, 30};
constexpr Rect kNextInfo{320, 632, 240, 30};
constexpr Point kFragmentAt{150, 722};
constexpr Rect kBar{200, 700, 266, 62};
constexpr BarOptions kBarFrame{.offset = {0, 0}, .border = "heroIllBar_Box", .bg = "heroIllBar_Bg"};
/// The count starts its own height left of this point and stands on it: about centred on the bar.
constexpr Point kCountAt{318, 744};
// Runs from x 135.8 to about 504 and from y 659.5 to about 784.5, so the whole bar, 200 to 466 by
// 700 to 762, lies inside it.
constexpr Rect kFragmentArea{135.8, 659.5, 368.41, 125.02};
constexpr Point kButtonAt{320, 810};
constexpr Rect kMaxLevel{120, 700, 400, 60};
constexpr double kClipScale = 1.5;
constexpr int kClipFps = 24;
constexpr std::uint32_t kHiddenPropColor = 0x3FF3E0;
constexpr Size kFragmentCell{80, 80};

/// A fragment of the step, by its icon alone: the panel writes the counts beside it.
class HuanHuaView : public ListRow<IllusionStuff> {
public:
    using ListRow::ListRow;

private:
    // Cells stand side by side, the second at x 80. The panel lists a single fragment, so index 0
    // is what it uses.
    Point initPos() const override { return {kFragmentCell.width * index(), 0}; }

    void init() override {
        if (const auto icon = addIcon(*this, *config.item, {}, {.tfVisible = false})) icon->setName("illusionFragment");
    }
};

}

HeroIllusionPanel::HeroIllusionPanel(Ref<HeroModel> hero)
    : ActivePanel({.pngs = {"illusionEffect"}, ._blackQuad = true}), currentHero_(std::move(hero)) {}

void HeroIllusionPanel::init() {
    addImage("hero_bg");
    addImage("img_myhero", kTitleAt, {.isRePivot = true});
    addRoleInfoOutsideHome(*this);
    heroScroll_ = addChild(HeroListSprite::instance(), kStripAt);
    heroFrame::addTitle(*this, "yxhh", kOwnTitleAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");
    // Both layers are made before the check for a hero, and the clips' layer is added after the
    // content. It takes no touches, so the button and the fragment area under it still get theirs.
    content_ = addSprite();
    effects_ = addSprite();
    effects_->setTouchable(false);
    if (!currentHero_) {
        logWarning("The illusion screen was opened without a hero");
        return;
    }
    // Has to be set before setHeroAva, which hands it to RarityStep::of. It is read once here and
    // kept through later rebuilds, while the hero's current rarity moves on.
    initRare_ = currentHero_->initRare;
    setHeroAva(currentHero_);
}

void HeroIllusionPanel::showNotify() {
    ActivePanel::showNotify();
    QMGame::gameSound().playSE("se_panel_down");
}

// The strip is a shared instance, so it is removed only while this panel is still its parent; a
// screen that has taken it over keeps it. Each member is emptied before its object goes. The
// button is null at the highest rarity, and both it and the area are null when the panel opened
// without a hero.
void HeroIllusionPanel::onRelease() {
    // Other screens go on using the strip.
    if (const auto strip = std::exchange(heroScroll_, nullptr); strip && strip->parent() == this) {
        strip->removeFromParent();
    }
    if (const auto area = std::exchange(scq_, nullptr)) area->release();
    if (const auto button = std::exchange(btn_, nullptr)) button->release();
    ActivePanel::onRelease();
}

// Releasing the children leaves these members pointing at released objects, so they are cleared
// before the rebuild. setHeroAva sets just those that the new step has: on reaching the highest
// rarity that is prevSeat_ and scq_, and a stale btn_ would otherwise be released again in
// onRelease.
void HeroIllusionPanel::onChange() {
    content_->releaseChild();
    prevSeat_ = nextSeat_ = nullptr;
    arrow_ = nullptr;
    tf_info_ = nullptr;
    flashQuad_ = nullptr;
    chooser_ = skillIcon_ = nullptr;
    illusionBar_ = nullptr;
    tf_illusion_ = nullptr;
    scq_ = nullptr;
    btn_ = nullptr;
    hasIcon_ = false;
    skill_.reset();
    stuffs_.clear();
    setHeroAva(currentHero_);
}

// The step itself is local, so what the button's handler needs later, the count and the fragment
// id, is kept in members. content_ must be empty on entry, because this adds to it and removes
// nothing.
void HeroIllusionPanel::setHeroAva(const Ref<HeroModel>& hero) {
    currentHero_ = hero;
    const auto step = RarityStep::of(*currentHero_, initRare_);
    maxRare_ = currentHero_->maxRare;
    currenRare_ = currentHero_->rareData.id;
    nextRare_ = step.next;
    nextHero_ = step.preview;
    needDebrisNum_ = step.debris;
    debrisId_ = currentHero_->debris;
    // There is no next hero here, so this branch must return before nextHero_ is used. One figure
    // stands in the centre, and with no button made, onIllusion can't be started.
    if (step.atTop()) {
        prevSeat_ = content_->addChild(make<HeroNewSprite>(currentHero_), {kCenterX, kSeatY});
        prevSeat_->setStarUnvisible();
        content_->addLabel("maxLv", kMaxLevel, {.size = 30});
        // The fragments still tell where more of them come from.
        addFragmentArea();
        return;
    }

    // The button goes in before the pedestals, the fragments after them.
    btn_ = content_->addButton("btn_hero_purple", kButtonAt, [this] { onIllusion(); }, {.caption = "huanhua"});
    btn_->setName("illusion");
    prevSeat_ = content_->addChild(make<HeroNewSprite>(currentHero_), {kHeroX, kSeatY});
    prevSeat_->setScale(kSeatScale);
    prevSeat_->setStarUnvisible();
    nextSeat_ = content_->addChild(make<HeroNewSprite>(nextHero_), {kNextX, kSeatY});
    nextSeat_->setScale(kSeatScale);
    nextSeat_->setStarUnvisible();
    arrow_ = content_->addImage("illusionArrow", {kCenterX, kSeatY - 40}, {.isRePivot = true});

    // A negative index means that the step opens no skill; then skill_ stays empty and no icon is
    // added.
    hasIcon_ = step.skillIndex >= 0;
    if (hasIcon_) {
        skill_ = nextHero_->skills[static_cast<std::size_t>(step.skillIndex)];
        // This changes the copy in skill_, not the preview hero. At level 0 HeroSkillSmallView
        // would lay its half-clear cover over the icon; level 1 shows it plain.
        skill_->lv = 1;
        // The skill in its frame, as the details show the hero's skills: the details' cell, alone, drawing its own
        // layers.
        const auto icon = content_->addChild(
            make<HeroSkillSmallView>(RowSlot{.index = 0, .itemSize = kSkillCell}, *skill_), kSkillAt);
        icon->setScale(kSkillScale);
        icon->setTouchable(false);
        icon->setName("illusionSkill");
        skillIcon_ = icon;
    }

    changeInfoText(step);
    initData();
}

// The rarity ids are looked up as items, and the lv of each entry is the number written after the
// word.
void HeroIllusionPanel::changeInfoText(const RarityStep& step) {
    const auto& currenRare = GameData::getItemConfig(currentHero_->rareData.id);
    const auto& nextRare = GameData::getItemConfig(step.next);
    tf_info_ = content_->addText(Language::getTextFromId("幻化") + currenRare["lv"].toText(), kHeroInfo,
                                 {.size = 24, .color = currentHero_->rareData.color});
    tf_info_->setName("illusionInfo");
    // Written as the hero's own line is, in the colour of the rarity or of the hidden bonus.
    const auto nextName = make<QMQuadText>(Language::getTextFromId("幻化") + nextRare["lv"].toText(),
                                           Rect{0, 0, kNextInfo.width, kNextInfo.height},
                                           TextStyle{.size = 24, .color = step.preview->rareData.color});
    const auto hidden =
        make<QMQuadText>(Language::getTextFromId("获得隐藏属性"), Rect{0, 0, kNextInfo.width, kNextInfo.height},
                         TextStyle{.size = 24, .color = kHiddenPropColor});
    // The two texts have boxes that begin at 0, 0, since the object that alternates them is itself
    // placed at the origin of kNextInfo. Giving them kNextInfo as well would shift them twice.
    flashQuad_ = content_->addChild(make<ChangeFlashing>(ChangeFlashing::List{nextName, hidden}), kNextInfo.origin());
    flashQuad_->changeProp();
}

// A step that costs nothing gets no icon, bar or count, just the touch area. A negative count
// still gets the icon and a full bar, but no figures.
void HeroIllusionPanel::initData() {
    if (needDebrisNum_ != 0) {
        const int owned = DataHelper::getItemCount(debrisId_);
        stuffs_ = {{.cCount = owned, .nCount = needDebrisNum_, .item = make<ItemModel>(debrisId_)}};
        const auto chooser = content_->addChild(make<Chooser<HuanHuaView>>(kFragmentCell, stuffs_), kFragmentAt);
        chooser->setTouchable(false);
        chooser_ = chooser;
        illusionBar_ =
            content_->addChild(make<ProgressClipBar>(kBar.size(), "heroIllBar_Img", kBarFrame), kBar.origin());
        // Owning 30 of 40 gives 75, 40 of 40 gives 100, and a surplus is held at 100. The check
        // for zero above keeps the division valid, and 100.0 keeps it from being cut to whole
        // numbers.
        illusionBar_->setIndex(needDebrisNum_ < 0 || owned > needDebrisNum_ ? 100 : 100.0 * owned / needDebrisNum_);
        if (needDebrisNum_ > 0) {
            // For 30 owned of 40 the string is 30S40, the S being a character of the glyph font.
            tf_illusion_ = content_->addGlyphs(std::to_string(owned) + "S" + std::to_string(needDebrisNum_), kCountAt,
                                               {.type = "font_white", .algin = GlyphAlign::Fight});
            tf_illusion_->setName("illusionCount");
        }
    }
    addFragmentArea();
}

// Serves both the highest rarity and the steps below it. The item is made at the tap, from the
// fragment id the hero has then.
void HeroIllusionPanel::addFragmentArea() {
    scq_ =
        content_->addHitArea("fragmentArea", kFragmentArea, [this] { showItemPopup(ItemModel(currentHero_->debris)); });
    scq_->setTouchable(true);
}

// The negative count has to be caught first: the next check asks whether fewer are owned than
// needed, and 0 is not less than -1, so such a step would go through to the request. A count of 0
// passes both checks.
void HeroIllusionPanel::onIllusion() {
    // A step whose table gives no count that can be paid is not offered to the server.
    if (needDebrisNum_ < 0) {
        logWarning("The rarity after {} asks for {} fragments", currentHero_->rareData.id, needDebrisNum_);
        return PromptPop::instance().showPromptPop(Language::getTextFromId("heroDebrisLess"));
    }
    if (DataHelper::getItemCount(debrisId_) < needDebrisNum_) {
        return PromptPop::instance().showPromptPop(Language::getTextFromId("heroDebrisLess"));
    }
    // Taken after the checks, so a refused tap leaves nothing locked. From here onIllusionCallback
    // or effectHandler has to unlock it.
    lock_ = lockTouch(PanelRemark::HERO_ILLUSION_PANEL);
    Value consume = Value::object();
    // The payment is an object with the fragment id as key and the count as value.
    consume.set(debrisId_, needDebrisNum_);
    send(VeyraRpcTypes::HR_Type_Illusion, {{"hid", currentHero_->globalId}, {"consume", consume}},
         [this](const Value& result) { onIllusionCallback(result); });
}

// A falsy answer just gives touch back and leaves the screen as it was. Otherwise the lock stays
// on while the clips play.
void HeroIllusionPanel::onIllusionCallback(const Value& result) {
    if (!result.truthy()) {
        lock_.unlock();
        return;
    }
    effects_->releaseChild();
    for (const double x : {kHeroX, kNextX}) {
        const auto clip = effects_->addClip("huanhua", {x, kSeatY - 30}, {.fps = kClipFps, .isRePivot = true});
        clip->setScale(kClipScale);
        // Both figures get the clip, but one alone carries the handler, so the popup and the
        // rebuild happen once.
        if (x == kHeroX) {
            clip->playOnce({this, [this] { effectHandler(); }});
        } else {
            clip->playOnce();
        }
    }
    // The strip is brought up to date at once, while the figures below wait for the clip to end.
    heroScroll_->update();
    NewbeeManager::raise();
}

// The popup gets the hero before the rebuild. The new step is worked out from currentHero_, so the
// model must hold its new rarity by now.
void HeroIllusionPanel::effectHandler() {
    effects_->releaseChild();
    make<GrowUpPop>()->showPop(GrowUpPop::ILLUSION_SUCCESS, currentHero_);
    lock_.unlock();
    // The screen is drawn again for the rarity that the hero has now.
    onChange();
}

}
