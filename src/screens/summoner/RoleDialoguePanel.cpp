#include "screens/summoner/RoleDialoguePanel.h"

#include <algorithm>

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "screens/campaign/PveWorld.h"
#include "screens/guide/NewbeeDialogue.h"
#include "ui/assets/PngLoader.h"

namespace veyra {
namespace {

constexpr double kDimming = 0.3;
constexpr double kOwnNameX = 12;
constexpr double kOfferedNameX = 430;
constexpr Size kNameSize{200, 50};
constexpr double kLineMargin = 30;
/// These count from the top of the plate.
constexpr double kPortraitFoot = 70;
constexpr double kLineTop = 76;
constexpr double kLineHeight = 100;
/// From the plate's bottom right corner.
constexpr Point kHintOffset{-110, -34};

}

void RoleDialoguePanel::init() {
    addDimmer(kDimming, [this] { advance(); });
    dialogue_ = addSprite();
    dialogue_->setName("dialogue");
    dialogue_->setTouchGroup(true);
    onTap(dialogue_, [this] { advance(); });
    plate_ = PngLoader::holdAndLoad({std::string(NewbeeDialogue::kAtlas)}, AtlasKind::Png, this, [this] {
        plateIn_ = true;
        speak(Speaker::Own, GameConfig::instance().role.role_us);
    });
}

void RoleDialoguePanel::speak(Speaker speaker, std::string_view summonerId) {
    speaker_ = speaker;
    const bool own = speaker == Speaker::Own;
    const SummonerModel summoner(summonerId);
    dialogue_->releaseChild();

    // Mirrored, a picture lies to the left of its position. The group's top is its origin: the portrait's head, or
    // the plate's top when the portrait is the shorter.
    const auto portrait = dialogue_->addImage("roleIcon2_" + summoner.icon2, {}, {.isFlip = own});
    const auto plate = dialogue_->addImage("dialogue_bottom", {}, {.isFlip = own});
    const Size size = plate->size();
    const double plateTop = std::max(0.0, portrait->height() - kPortraitFoot);
    plate->setPosition({own ? size.width : 0, plateTop});
    portrait->setPosition(
        {own ? portrait->width() : size.width - portrait->width(), plateTop + kPortraitFoot - portrait->height()});

    dialogue_->addImage("dialogue_click", Point{size.width, plateTop + size.height} + kHintOffset, {.isRePivot = true});
    dialogue_->addText(summoner.name, {own ? kOwnNameX : kOfferedNameX, plateTop, kNameSize.width, kNameSize.height},
                       {.size = 30});
    dialogue_->addText(own ? summoner.say : summoner.answer,
                       {kLineMargin, plateTop + kLineTop, size.width - 2 * kLineMargin, kLineHeight},
                       {.size = 26, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    // The group stands on the screen's bottom edge.
    dialogue_->setY(kDesignSize.height - dialogue_->height());
}

void RoleDialoguePanel::advance() {
    // The first line is on its way.
    if (!plateIn_) return;
    const auto& offer = DataLibrary::instance().roleRecruit;
    if (!offer) return onBack();
    if (speaker_ == Speaker::Own) return speak(Speaker::Offered, offer->id);
    if (QMGame::gameStage().curWorldNamed(WorldName::Pve)) PveWorld::instance()->addRecruitPanel();
}

}
