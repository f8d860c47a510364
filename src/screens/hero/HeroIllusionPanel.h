#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroModel;
struct RarityStep;
class HeroListSprite;
class HeroNewSprite;
class ProgressClipBar;

/// Raises a hero's rarity by a step, paid with its own fragments, beside a preview of what the step makes of it.
class HeroIllusionPanel : public ActivePanel {
public:
    using Parameters = Ref<HeroModel>;

    explicit HeroIllusionPanel(Ref<HeroModel> hero);

    /// The fragments that the next step takes; 0 at the highest rarity.
    int needDebrisNum() const { return needDebrisNum_; }

protected:
    void init() override;
    void showNotify() override;

private:
    void setHeroAva();
    /// The rarity under each hero; the next one takes turns with the hint of a hidden bonus.
    void changeInfoText(const RarityStep& step);
    void addFragments();
    void addFragmentArea();
    void onIllusion();
    void onIllusionCallback(const Value& result);
    void effectHandler();

    Ref<HeroModel> hero_;
    std::string initRare_;
    int needDebrisNum_ = 0;
    Ref<HeroListSprite> strip_;
    Ref<QMSprite> content_;
    Ref<QMSprite> effects_;
    TouchLock lock_;
};

}
