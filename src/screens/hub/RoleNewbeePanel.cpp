#include "screens/hub/RoleNewbeePanel.h"

#include <algorithm>

#include "config/SysOption.h"
#include "model/hero/HeroModel.h"
#include "model/role/SummonerModel.h"
#include "protocol/VeyraRpcTypes.h"

namespace veyra {
namespace {
struct Camp {
    /// Begins the names of the camp's pictures.
    std::string_view prefix;
    std::string_view figure;
    Point figureAt;
    Point nameAt;

    std::string picture(std::string_view piece) const { return std::string(prefix).append(piece); }
};

constexpr Camp kCamps[] = {
    {"wardens_", "summoner_seryn", {165, 290}, {465, 215}},
    {"stormclans_", "summoner_korrag", {475, 692}, {175, 750}},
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

void playVoice(int camp) {
    const auto& summonerId = SysOption::sys("campInfo", camp, "summoner");
    if (summonerId.isNull()) return;
    const HeroModel hero(SummonerModel(summonerId.toText()).sumHeroId);
    if (!hero.sound.empty()) QMGame::gameSound().playSE(hero.sound, 1);
}
}

void RoleNewbeePanel::init() {
    bg_ = addImage(kCamps[0].picture("bg"));
    initWardens();
    initStormclans();
    addImage("camp_tf_bg", kDesignCenter, {.centered = true});
    caption_ = addSprite();
    showQuestion();
}

void RoleNewbeePanel::initWardens() {
    addCamp(0);
}

void RoleNewbeePanel::initStormclans() {
    addCamp(1);
    // Under the plate in the middle, which init lays over it.
    addImage(kCamps[1].picture("tf_img"), kDesignCenter, {.centered = true});
}

void RoleNewbeePanel::addCamp(int camp) {
    const auto& look = kCamps[camp];
    auto& figure = camp == 0 ? wardens_ : stormclans_;
    figure = addSprite(look.figureAt);
    const auto portrait = figure->addImage(look.figure, {}, {.centered = true});
    portrait->setScale(std::min(1.0, kFigureHeight / portrait->height()));
    figure->setScale(kSmallFigure);
    onTap(figure, [this, camp] { selectHero(camp); });
    addImage("camp_name_bg", look.nameAt, {.centered = true, .flip = camp == 0});
    addImage(look.picture("name"), look.nameAt, {.centered = true});
}

void RoleNewbeePanel::selectHero(int camp) {
    if (camp == 0) {
        selectWardens();
    } else {
        selectStormclans();
    }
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
    bg_->setPicture(look.picture("bg"));
    for (const auto& figure : {wardens_, stormclans_}) {
        QMGame::juggler().removeTweens(figure);
        tween(figure, kSelectSeconds)
            .to(prop::scale, figure == (camp == 0 ? wardens_ : stormclans_) ? 1 : kSmallFigure);
    }
    playVoice(camp);

    caption_->releaseChildren();
    caption_->addImage(look.picture("tf_img"), kChosenCaptionAt, {.centered = true});
    caption_->addButton(look.picture("ensure"), kConfirmAt, [this] { onEnsure(); });
    caption_->addImage(look.picture("slash"), kSlashAt, {.centered = true});
    caption_->addButton(look.picture("cancel"), kCancelAt, [this] { onCancel(); });
}

void RoleNewbeePanel::onEnsure() {
    // The guide goes on after a refusal too: the camp may be set already.
    send(VeyraRpcTypes::RR_Type_SelectHero, {{"camp", camp_}}, [](const Value&) { NewbeeManager::raise(); });
}

void RoleNewbeePanel::onCancel() {
    camp_ = 0;
    bg_->setPicture(kCamps[0].picture("bg"));
    for (const auto& figure : {wardens_, stormclans_}) {
        QMGame::juggler().removeTweens(figure);
        tween(figure, kCancelSeconds).to(prop::scale, 1);
    }
    showQuestion();
}

void RoleNewbeePanel::showQuestion() {
    caption_->releaseChildren();
    caption_->addImage("camp_tf_img", kDesignCenter, {.centered = true});
}

}
