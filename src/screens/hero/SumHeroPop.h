#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

class HeroModel;
class RayLight;

/// Presents a hero that the player has just obtained. A summoner's own hero first brings its summoner, and a tap
/// brings the hero; a tap on the hero closes it. Taps while a stage grows or shrinks count for nothing.
class SumHeroPop : public BasePopup {
public:
    enum class Stage { SummonerGrowing, Summoner, SummonerShrinking, HeroGrowing, Hero, HeroShrinking, Closed };

    explicit SumHeroPop(std::string heroId) : BasePopup(kDimmer), heroId_(std::move(heroId)) {}

    Stage stage() const { return stage_; }

protected:
    void init() override;
    /// The light stands still and taps are no longer heard, before the stage goes.
    void onRelease() override;

private:
    /// Dark enough that the news stands out from any screen.
    static constexpr double kDimmer = 0.75;

    void tapped();
    void centreOn(Point centre);
    void startLight(Point centre);
    void grow(Stage shown);
    void shrink(std::function<void()> then);
    void showSummoner();
    void showHero();

    std::string heroId_;
    Value summonerRow_;
    /// The hero that the popup presents, made from its id.
    Ref<HeroModel> hero_;
    /// The summoner's portrait during the summoner stage, the hero's figure during the hero stage.
    Ref<DisplayObject> ava_;
    Stage stage_ = Stage::HeroGrowing;
    Ref<QMSprite> stageCon_;
    Ref<QMSprite> content_;
    Ref<RayLight> light_;
};

}
