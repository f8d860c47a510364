/*
 * Lets the player weigh two camps and confirm one. The camp number, 0 or 1, is the same in the
 * kCamps table, in camp_ and in the request that is sent. A touch on a figure ends in
 * selectCamp(), which changes the backdrop, resizes the figures and puts a caption with two
 * buttons on the middle plate. Confirming sends the choice and then hands over to the guide;
 * cancelling brings the question back. Both ways of filling the plate call removeChoice() first,
 * so the question and the buttons do not stand there together.
 */
#include "screens/hub/RoleNewbeePanel.h"

#include <algorithm>

#include "config/SysOption.h"
#include "model/hero/HeroModel.h"
#include "model/role/SummonerModel.h"
#include "protocol/VeyraRpcTypes.h"

namespace veyra {
namespace {
// The pictures and places of one camp. A row's position in kCamps is its camp number, so the order
// matters.
struct Camp {
    std::string_view background;
    std::string_view figure;
    std::string_view name;
    std::string_view caption;
    std::string_view ensure;
    std::string_view cancel;
    std::string_view slash;
    Point figureAt;
    Point nameAt;
};

constexpr Camp kCamps[] = {
    {"wardens_bg",
     "summoner_seryn",
     "wardens_name",
     "wardens_tf_img",
     "wardens_ensure",
     "wardens_cancel",
     "wardens_slash",
     {165, 290},
     {465, 215}},
    {"stormclans_bg",
     "summoner_korrag",
     "stormclans_name",
     "stormclans_tf_img",
     "stormclans_ensure",
     "stormclans_cancel",
     "stormclans_slash",
     {475, 692},
     {175, 750}},
};

/// What fits between a bar and the plate in the middle.
constexpr double kFigureHeight = 380;
constexpr double kSmallFigure = 0.7;
constexpr double kSelectSeconds = 0.5;
constexpr double kCancelSeconds = 1;
constexpr Point kChosenCaptionAt{176, 480};
constexpr Point kConfirmAt{404, 480};
constexpr Point kSlashAt{480, 480};
constexpr Point kCancelAt{556, 480};

// The voice is that of a hero: the camp's configured summoner gives the hero's id, and the hero
// model its sound. A camp without a summoner, or a hero without a sound, stays silent.
void playVoice(int camp) {
    const auto& summonerId = SysOption::sys("campInfo", camp, "summoner");
    if (summonerId.isNull()) return;
    const HeroModel hero(SummonerModel(summonerId.toText()).sumHeroId);
    if (!hero.sound.empty()) QMGame::gameSound().playSE(hero.sound, 1);
}
}

void RoleNewbeePanel::init() {
    bg_ = addImage(kCamps[0].background);
    initWardens();
    initStormclans();
    addImage("camp_tf_bg", kDesignCenter, {.isRePivot = true});
    showQuestion();
}

void RoleNewbeePanel::initWardens() {
    addCamp(0);
}

void RoleNewbeePanel::initStormclans() {
    addCamp(1);
    // Under the plate in the middle, which init lays over it.
    addImage(kCamps[1].caption, kDesignCenter, {.isRePivot = true});
}

void RoleNewbeePanel::addCamp(int camp) {
    const auto& look = kCamps[camp];
    // A reference, so that the new sprite lands in the member itself.
    auto& figure = camp == 0 ? wardens_ : stormclans_;
    figure = addSprite(look.figureAt);
    const auto portrait = figure->addImage(look.figure, {}, {.isRePivot = true});
    // Only ever shrinks: a picture 760 high gets 380 / 760 = 0.5, while one 300 high stays at 1.
    // The fit is on the portrait, so the tweens that scale the figure around it leave it alone.
    portrait->setScale(std::min(1.0, kFigureHeight / portrait->height()));
    figure->setScale(kSmallFigure);
    onTap(figure, [this, touched = figure.get()] { onTouch(*touched); });
    addImage("camp_name_bg", look.nameAt, {.isRePivot = true, .isFlip = camp == 0});
    addImage(look.name, look.nameAt, {.isRePivot = true});
}

void RoleNewbeePanel::onTouch(const QMSprite& figure) {
    selectHero(figure);
}

void RoleNewbeePanel::selectHero(const QMSprite& figure) {
    // The figures are told apart by address, so the touched sprite must be one of the two members.
    if (&figure == wardens_.get()) return selectWardens();
    if (&figure == stormclans_.get()) selectStormclans();
}

void RoleNewbeePanel::selectWardens() {
    selectCamp(0);
}

void RoleNewbeePanel::selectStormclans() {
    selectCamp(1);
}

void RoleNewbeePanel::selectCamp(int camp) {
    const auto& look = kCamps[camp];
    camp_ = camp;
    bg_->setPicture(look.background);
    for (const auto& figure : {wardens_, stormclans_}) {
        // After quick touches an older tween may still be running, and would pull the figure
        // towards its former size.
        QMGame::juggler().removeTweens(figure);
        // The chosen figure grows to full size and the other goes to 0.7.
        tween(figure, kSelectSeconds)
            .to(prop::scale, figure == (camp == 0 ? wardens_ : stormclans_) ? 1 : kSmallFigure);
    }
    playVoice(camp);

    removeChoice();
    campTf_ = addImage(look.caption, kChosenCaptionAt, {.isRePivot = true});
    btn_ensure_ = addButton(look.ensure, kConfirmAt, [this] { onEnsure(); });
    camp_slash_ = addImage(look.slash, kSlashAt, {.isRePivot = true});
    btn_cancel_ = addButton(look.cancel, kCancelAt, [this] { onCancel(); });
}

void RoleNewbeePanel::onEnsure() {
    // Until this request the choice is only on the screen; the guide moves on when the reply
    // arrives.
    send(VeyraRpcTypes::RR_Type_SelectHero, {{"camp", camp_}}, [this](const Value&) { commitBack(); });
}

void RoleNewbeePanel::commitBack() {
    // The guide goes on after a refusal too: the camp may be set already.
    NewbeeManager::raise();
}

// Neither camp is chosen now, so both figures go to full size and the first backdrop returns.
void RoleNewbeePanel::onCancel() {
    camp_ = 0;
    bg_->setPicture(kCamps[0].background);
    for (const auto& figure : {wardens_, stormclans_}) {
        QMGame::juggler().removeTweens(figure);
        tween(figure, kCancelSeconds).to(prop::scale, 1);
    }
    showQuestion();
}

void RoleNewbeePanel::showQuestion() {
    removeChoice();
    campTf_ = addImage("camp_tf_img", kDesignCenter, {.isRePivot = true});
}

void RoleNewbeePanel::removeChoice() {
    // Each member is emptied before its piece is removed, so a call with nothing on the plate does
    // nothing.
    for (auto* piece : {&campTf_, &camp_slash_}) {
        if (const auto image = std::exchange(*piece, nullptr)) image->removeFromParent(true);
    }
    for (auto* button : {&btn_ensure_, &btn_cancel_}) {
        if (const auto old = std::exchange(*button, nullptr)) old->removeFromParent(true);
    }
}

}
