#pragma once

#include <optional>

#include "model/item/ItemModel.h"
#include "model/skill/SkillModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class ChangeFlashing;
class HeroModel;
struct RarityStep;
class HeroListSprite;
class HeroNewSprite;
class ProgressClipBar;

/// The fragments of the step: how many are owned and needed, and their item.
struct IllusionStuff {
    int cCount = 0;
    int nCount = 0;
    Ref<ItemModel> item;
};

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
    /// The shared hero strip is taken out first, then the fragment area and the button go before the rest.
    void onRelease() override;

private:
    /// The hero and, below its highest rarity, the preview of the next, with what that step takes and opens.
    void setHeroAva(const Ref<HeroModel>& hero);
    /// Takes the screen down and builds it again for the hero's rarity as it is now.
    void onChange();
    /// The rarity under each hero; the next one takes turns with the hint of a hidden bonus.
    void changeInfoText(const RarityStep& step);
    /// The fragments that the step takes: the list, the bar and the count of those owned against those needed.
    void initData();
    void addFragmentArea();
    void onIllusion();
    void onIllusionCallback(const Value& result);
    void effectHandler();

    Ref<HeroModel> currentHero_;
    std::string initRare_;
    /// The highest rarity, the one the hero has and the one the step leads to; the last is empty at the highest.
    std::string maxRare_;
    std::string currenRare_;
    std::string nextRare_;
    /// The hero as the step would make it; null at the highest rarity.
    Ref<HeroModel> nextHero_;
    int needDebrisNum_ = 0;
    std::string debrisId_;
    std::vector<IllusionStuff> stuffs_;
    /// The skill that the step opens, and its icon, where it opens one.
    std::optional<SkillModel> skill_;
    Ref<DisplayObject> skillIcon_;
    bool hasIcon_ = false;

    Ref<HeroListSprite> heroScroll_;
    Ref<QMSprite> content_;
    Ref<HeroNewSprite> prevSeat_;
    Ref<HeroNewSprite> nextSeat_;
    Ref<QMImage> arrow_;
    Ref<QMQuadText> tf_info_;
    Ref<ChangeFlashing> flashQuad_;
    Ref<DisplayObject> chooser_;
    Ref<ProgressClipBar> illusionBar_;
    Ref<QMBitmapText> tf_illusion_;
    Ref<QMQuad> scq_;
    Ref<QMButton> btn_;
    Ref<QMSprite> effects_;
    TouchLock lock_;
};

}
