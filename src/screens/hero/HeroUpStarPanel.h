#pragma once

#include "model/CommitData.h"
#include "model/item/ItemModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroModel;
class HeroNewSprite;
class QMMovieClip;
class StuffInfoView;
template <class Row>
class Chooser;

/// One material of the hero's next star.
struct StarStuff {
    int index = 0;
    int cCount = 0;  ///< Owned, over all stacks.
    int nCount = 0;  ///< Needed.
    bool active = false;
    Ref<ItemModel> item;
};

/// Raises a hero's star. Each material is put in with a tap; the taps are sent with the evolve once all are in, or
/// when the screen is left, and the hero's flags show those that are in on the next visit.
class HeroUpStarPanel : public ActivePanel {
public:
    using Parameters = Ref<HeroModel>;

    explicit HeroUpStarPanel(Ref<HeroModel> hero);

    void hideNotify() override;
    void onRelease() override;

    /// The activations not sent yet, in their order.
    std::size_t pendingActivations() const { return commitList_.size(); }

protected:
    void init() override;
    void showNotify() override;

private:
    void initData(int activated = -1);
    void showBonus(const ItemModel& item);
    void activeProp(int index);
    void upStars();
    void heroUpStar(const Value& result);
    void showEff();
    /// The evolve clip has played its range: it goes, and the result opens.
    void onEvolveClipDone();
    void setEffect();

    Ref<HeroModel> currentHero_;
    std::vector<CommitData> commitList_;
    bool hidden_ = false;
    std::map<int, bool> activeList_;
    Ref<HeroNewSprite> heroSeat_;
    /// The shared hero strip, which other screens go on using.
    Ref<DisplayObject> strip_;
    /// The slot records, one a material of the next star, and the row that shows them.
    std::vector<StarStuff> stuffs_;
    Ref<Chooser<StuffInfoView>> stuffRow_;
    Ref<QMSprite> sparkles_;
    Ref<QMSprite> flyers_;
    /// Over the hero, hidden and still until the materials reach it.
    Ref<QMMovieClip> evolveClip_;
    JobHandle display_;
};

}
