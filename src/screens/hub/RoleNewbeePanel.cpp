#include "screens/hub/RoleNewbeePanel.h"

#include <algorithm>

#include "config/SysOption.h"
#include "model/hero/HeroModel.h"
#include "model/role/SummonerModel.h"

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
    {"alliance_", "summoner_jianna", {165, 290}, {465, 215}},
    {"horde_", "summoner_thrall", {475, 692}, {175, 750}},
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
    background_ = addImage(kCamps[0].picture("bg"));
    addCamp(0);
    addCamp(1);
    addImage("camp_tf_bg", kDesignCenter, {.centered = true});
    caption_ = addSprite();
    showQuestion();
}

void RoleNewbeePanel::addCamp(int camp) {
    const auto& look = kCamps[camp];
    figures_[camp] = addSprite(look.figureAt);
    const auto portrait = figures_[camp]->addImage(look.figure, {}, {.centered = true});
    portrait->setScale(std::min(1.0, kFigureHeight / portrait->height()));
    figures_[camp]->setScale(kSmallFigure);
    onTap(figures_[camp], [this, camp] { select(camp); });
    addImage("camp_name_bg", look.nameAt, {.centered = true, .flip = camp == 0});
    addImage(look.picture("name"), look.nameAt, {.centered = true});
}

void RoleNewbeePanel::select(int camp) {
    const auto& look = kCamps[camp];
    background_->setPicture(look.picture("bg"));
    for (const auto& figure : figures_) {
        QMGame::juggler().removeTweens(figure);
        tween(figure, kSelectSeconds).to(prop::scale, figure == figures_[camp] ? 1 : kSmallFigure);
    }
    playVoice(camp);

    caption_->releaseChildren();
    caption_->addImage(look.picture("tf_img"), kChosenCaptionAt, {.centered = true});
    caption_->addButton(look.picture("ensure"), kConfirmAt, [this, camp] { confirm(camp); });
    caption_->addImage(look.picture("slash"), kSlashAt, {.centered = true});
    caption_->addButton(look.picture("cancel"), kCancelAt, [this] { cancel(); });
}

void RoleNewbeePanel::confirm(int camp) {
    // The guide goes on after a refusal too: the camp may be set already.
    send(command::ChooseCamp, {{"camp", camp}}, [](const Value&) { NewbeeManager::raise(); });
}

void RoleNewbeePanel::cancel() {
    background_->setPicture(kCamps[0].picture("bg"));
    for (const auto& figure : figures_) {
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
