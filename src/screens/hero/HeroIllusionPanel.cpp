#include "screens/hero/HeroIllusionPanel.h"

#include <algorithm>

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
constexpr Rect kHeroInfo{80, 632, 240, 30};
constexpr Rect kNextInfo{320, 632, 240, 30};
constexpr Point kFragmentAt{150, 722};
constexpr Rect kBar{200, 700, 266, 62};
constexpr BarOptions kBarFrame{.offset = {0, 0}, .border = "heroIllBar_Box", .bg = "heroIllBar_Bg"};
/// The count starts its own height left of this point and stands on it: about centred on the bar.
constexpr Point kCountAt{318, 744};
constexpr Rect kFragmentArea{135.8, 659.5, 368.41, 125.02};
constexpr Point kButtonAt{320, 810};
constexpr Rect kMaxLevel{120, 700, 400, 60};
constexpr double kClipScale = 1.5;
constexpr int kClipFps = 24;
constexpr std::uint32_t kHiddenPropColor = 0x3FF3E0;
constexpr Size kFragmentCell{80, 80};

/// The fragments of the step: how many are owned and needed, and their item.
struct IllusionStuff {
    int cCount = 0;
    int nCount = 0;
    Ref<ItemModel> item;
};

/// A fragment of the step, by its icon alone: the panel writes the counts beside it.
class HuanHuaView : public ListRow<IllusionStuff> {
public:
    using ListRow::ListRow;

private:
    Point initPos() const override { return {kFragmentCell.width * index(), 0}; }

    void init() override {
        if (const auto icon = addIcon(*this, *config.item, {}, {.tfVisible = false})) icon->setName("illusionFragment");
    }
};

}

HeroIllusionPanel::HeroIllusionPanel(Ref<HeroModel> hero)
    : ActivePanel({.pngs = {"illusionEffect"}, ._blackQuad = true}), hero_(std::move(hero)) {}

void HeroIllusionPanel::init() {
    addImage("hero_bg");
    addImage("img_myhero", kTitleAt, {.centered = true});
    addRoleInfoOutsideHome(*this);
    strip_ = addChild(HeroListSprite::instance(), kStripAt);
    heroFrame::addTitle(*this, "yxhh", kOwnTitleAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");
    content_ = addSprite();
    effects_ = addSprite();
    effects_->setTouchable(false);
    if (!hero_) {
        logWarning("The illusion screen was opened without a hero");
        return;
    }
    initRare_ = hero_->initRare;
    setHeroAva();
}

void HeroIllusionPanel::showNotify() {
    ActivePanel::showNotify();
    QMGame::gameSound().playSE("se_panel_down");
}

void HeroIllusionPanel::setHeroAva() {
    content_->releaseChild();
    const auto step = RarityStep::of(*hero_, initRare_);
    needDebrisNum_ = step.debris;
    if (step.atTop()) {
        content_->addChild(make<HeroNewSprite>(hero_), {kCenterX, kSeatY})->setStarUnvisible();
        content_->addLabel("maxLv", kMaxLevel, {.size = 30});
        // The fragments still tell where more of them come from.
        addFragmentArea();
        return;
    }

    // The button goes in before the pedestals, the fragments after them.
    content_->addButton("btn_hero_purple", kButtonAt, [this] { onIllusion(); }, {.caption = "huanhua"})
        ->setName("illusion");
    const auto prevSeat = content_->addChild(make<HeroNewSprite>(hero_), {kHeroX, kSeatY});
    prevSeat->setScale(kSeatScale);
    prevSeat->setStarUnvisible();
    const auto& nextHero = step.preview;
    const auto nextSeat = content_->addChild(make<HeroNewSprite>(nextHero), {kNextX, kSeatY});
    nextSeat->setScale(kSeatScale);
    nextSeat->setStarUnvisible();
    content_->addImage("illusionArrow", {kCenterX, kSeatY - 40}, {.centered = true});

    if (const bool hasIcon = step.skillIndex >= 0; hasIcon) {
        auto skill = nextHero->skills[static_cast<std::size_t>(step.skillIndex)];
        skill.lv = 1;
        // The skill in its frame, as the details show the hero's skills: the details' cell, alone, drawing its own
        // layers.
        const auto icon = content_->addChild(
            make<HeroSkillSmallView>(RowSlot{.index = 0, .itemSize = kSkillCell}, std::move(skill)), kSkillAt);
        icon->setScale(kSkillScale);
        icon->setTouchable(false);
        icon->setName("illusionSkill");
    }

    changeInfoText(step);
    addFragments();
}

void HeroIllusionPanel::changeInfoText(const RarityStep& step) {
    const auto& currenRare = GameData::getItemConfig(hero_->rareData.id);
    const auto& nextRare = GameData::getItemConfig(step.next);
    const auto tf_info = content_->addText(Language::getTextFromId("幻化") + currenRare["lv"].toText(), kHeroInfo,
                                           {.size = 24, .color = hero_->rareData.color});
    tf_info->setName("illusionInfo");
    const auto nextName = make<StrokeQuadText>(Language::getTextFromId("幻化") + nextRare["lv"].toText(),
                                               Rect{0, 0, kNextInfo.width, kNextInfo.height},
                                               TextStyle{.size = 24, .color = step.preview->rareData.color});
    const auto hidden =
        make<StrokeQuadText>(Language::getTextFromId("获得隐藏属性"), Rect{0, 0, kNextInfo.width, kNextInfo.height},
                             TextStyle{.size = 24, .color = kHiddenPropColor});
    const auto flashQuad =
        content_->addChild(make<ChangeFlashing>(ChangeFlashing::List{nextName, hidden}), kNextInfo.origin());
    flashQuad->changeProp();
}

void HeroIllusionPanel::addFragments() {
    const auto& debrisId = hero_->debris;
    if (needDebrisNum_ != 0) {
        const int owned = DataHelper::getItemCount(debrisId);
        std::vector<IllusionStuff> stuffs{
            {.cCount = owned, .nCount = needDebrisNum_, .item = make<ItemModel>(debrisId)}};
        const auto chooser =
            content_->addChild(make<Chooser<HuanHuaView>>(kFragmentCell, std::move(stuffs)), kFragmentAt);
        chooser->setTouchable(false);
        const auto illusionBar =
            content_->addChild(make<ProgressClipBar>(kBar.size(), "heroIllBar_Img", kBarFrame), kBar.origin());
        illusionBar->setIndex(needDebrisNum_ < 0 || owned > needDebrisNum_ ? 100 : 100.0 * owned / needDebrisNum_);
        if (needDebrisNum_ > 0) {
            const auto tf_illusion = content_->addGlyphs(std::to_string(owned) + "S" + std::to_string(needDebrisNum_),
                                                         kCountAt, {.type = "font_white", .algin = GlyphAlign::Fight});
            tf_illusion->setName("illusionCount");
        }
    }
    addFragmentArea();
}

void HeroIllusionPanel::addFragmentArea() {
    const auto area =
        content_->addHitArea("fragmentArea", kFragmentArea, [this] { showItemPopup(ItemModel(hero_->debris)); });
    area->setTouchable(true);
}

void HeroIllusionPanel::onIllusion() {
    // A step whose table gives no count that can be paid is not offered to the server.
    if (needDebrisNum_ < 0) {
        logWarning("The rarity after {} asks for {} fragments", hero_->rareData.id, needDebrisNum_);
        return PromptPop::instance().showPromptPop(Language::getTextFromId("heroDebrisLess"));
    }
    if (DataHelper::getItemCount(hero_->debris) < needDebrisNum_) {
        return PromptPop::instance().showPromptPop(Language::getTextFromId("heroDebrisLess"));
    }
    lock_ = lockTouch(PanelRemark::HERO_ILLUSION_PANEL);
    Value consume = Value::object();
    consume.set(hero_->debris, needDebrisNum_);
    send(VeyraRpcTypes::HR_Type_Illusion, {{"hid", hero_->globalId}, {"consume", consume}},
         [this](const Value& result) { onIllusionCallback(result); });
}

void HeroIllusionPanel::onIllusionCallback(const Value& result) {
    if (!result.truthy()) {
        lock_.unlock();
        return;
    }
    effects_->releaseChild();
    for (const double x : {kHeroX, kNextX}) {
        const auto clip = effects_->addClip("huanhua", {x, kSeatY - 30}, {.fps = kClipFps, .centered = true});
        clip->setScale(kClipScale);
        if (x == kHeroX) {
            clip->playOnce({this, [this] { effectHandler(); }});
        } else {
            clip->playOnce();
        }
    }
    strip_->update();
    NewbeeManager::raise();
}

void HeroIllusionPanel::effectHandler() {
    effects_->releaseChild();
    make<GrowUpPop>()->showPop(GrowUpPop::ILLUSION_SUCCESS, hero_);
    lock_.unlock();
    setHeroAva();
}

}
