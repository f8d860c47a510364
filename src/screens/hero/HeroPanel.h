#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroListSprite;
class HeroModel;
class SubDisplay;

/// The hero browser: one hero at a time with its equipment and growth, a strip of all the player's heroes and two
/// arrows that step through them, round at the ends. It opens on the hero last shown, or on the one that its opener
/// set; with none, on the first of the strip.
class HeroPanel : public ActivePanel {
public:
    HeroPanel();

protected:
    void init() override;
    void update(std::string_view section) override;
    void onRelease() override;

private:
    void loadHeroes();
    void step(int by);
    void changeHero(const Ref<HeroModel>& hero);
    void close();

    std::vector<Ref<HeroModel>> heroes_;
    Ref<HeroListSprite> strip_;
    Ref<SubDisplay> outfit_;
    Ref<QMImage> sumHeroMark_;
};

}
