#pragma once

#include "model/item/ItemModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

struct BookPick;
class ChooseTrainHeroView;
class HeroModel;
class MatterHeroView;
class UpheroView;
template <class Row>
class ScrollList;

/// A hero of a chooser's list, and whether its row is ticked.
struct HeroChoice {
    Ref<HeroModel> hero;
    bool selected = false;
};

/// The books picked to feed a hero, one entry for each book.
using MatterPicks = std::vector<Ref<ItemModel>>;

/// The player's heroes on a wooden board that comes and goes from one side, in rows of that class. The list is taken
/// when it opens.
template <class Row>
class HeroBoardPanel : public ActivePanel {
protected:
    HeroBoardPanel();

    void init() override;
    /// The board comes in and goes out the same way.
    void registeShowAnimation() override { slide(); }
    void registeHideAnimation() override { slide(); }

    /// The rows, in their order.
    virtual std::vector<HeroChoice> choices() const = 0;
    virtual void onRowTap(HeroChoice& choice, int index) = 0;
    /// Whether it slides to the side rather than from the top.
    virtual bool slidesSideways() const { return false; }
    /// Sets what the world shows behind the board, once the board's title is up.
    virtual void dressWorld() {}

    Ref<ScrollList<Row>> list_;

private:
    void slide();

    Ref<QMSprite> board_;
};

/// Picks the hero that the level-up screen feeds, and goes back to it.
class UpHeroPanel : public HeroBoardPanel<UpheroView> {
protected:
    /// The list follows the heroes while it shows.
    void registeWorldData() override;

private:
    void reloadHeroes();
    std::vector<HeroChoice> choices() const override;
    void onRowTap(HeroChoice& choice, int index) override;
    bool slidesSideways() const override { return true; }
};

/// Opens the training screen for the hero tapped. Its board comes and goes more slowly than other slides.
class ChooseTrainHeroPanel : public HeroBoardPanel<ChooseTrainHeroView> {
public:
    ChooseTrainHeroPanel() { animation_excute_time = kSlideSeconds; }

private:
    static constexpr double kSlideSeconds = 0.8;

    void dressWorld() override;
    std::vector<HeroChoice> choices() const override;
    void onRowTap(HeroChoice& choice, int index) override;
};

/// Picks up to six experience books for the hero to be levelled, and shows the gold that they would cost.
class MatterHeroPanel : public ActivePanel {
public:
    using Parameters = Ref<HeroModel>;

    static constexpr std::size_t kMostPicks = 6;

    explicit MatterHeroPanel(Ref<HeroModel> hero);

    /// The picks of the chooser on show, which the shared library holds while it shows.
    static const MatterPicks& picks();
    /// The gold preview.
    static inline int cost = 0;
    /// How many books of that stack are picked.
    int pickedOf(const ItemModel& stack) const;

protected:
    void init() override;
    void showNotify() override;
    void onRelease() override;

private:
    void addCost(const BookPick& pick);

    Ref<HeroModel> hero_;
    Ref<QMQuadText> costText_;
    Ref<ScrollList<MatterHeroView>> grid_;
    /// The shared hero strip, which other screens go on using.
    Ref<DisplayObject> strip_;
    Ref<QMButton> confirm_;
};

}
