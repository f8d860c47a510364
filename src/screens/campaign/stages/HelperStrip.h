#pragma once

#include <functional>

#include "model/hero/HeroModel.h"
#include "ui/list/ActiveView.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

template <class Row>
class Chooser;

/// A hero for hire over its price, or over "free". Its origin is the centre of its icon, and its mark shows while it
/// is the choice.
class PveHelperView : public ListRow<Ref<HeroModel>> {
public:
    using ListRow::ListRow;

    void select(bool selected);

protected:
    Point initPos() const override;
    void init() override;

private:
    Ref<QMImage> mark_;
};

/// A helper cell has been chosen, by its index.
struct HelperPick : Event {
    int index = 0;
};

/// The heroes that a stage offers for hire, side by side around the strip's position. The first free one is chosen at
/// once and for good; without one the player may choose one, or none. Its clip is in the atlas kAtlas.
class HelperStrip : public QMSprite {
public:
    static constexpr const char* kAtlas = "activeEffect";

    enum class Hiring {
        /// Any tap chooses, and the server sees to the price.
        Unchecked,
        /// A tap counts only if the player can pay, and then tells the guide.
        Checked,
    };

    /// The campaign's choice, and the weekday dungeons'.
    static constexpr EventType<HelperPick> PVE_SELECT_HELPER{"PVE_SELECT_HELPER"};
    static constexpr EventType<HelperPick> ROLE_SELECT_HELPER{"ROLE_SELECT_HELPER"};

    /// Makes a screen's own kind of helper cell; without it, the cells are plain PveHelperView.
    using MakeCell = std::function<Ref<PveHelperView>(const RowSlot&, const Ref<HeroModel>&)>;

    /// A cell that is chosen announces the event on the list. The cells go by the name given to the list.
    HelperStrip(const std::vector<std::string>& heroIds, double pitch, Hiring hiring,
                EventType<HelperPick> selectHelper, std::string_view cellsName, MakeCell makeCell = {});

    /// The chosen hero's id, or the empty text.
    std::string chosenId() const;
    /// Builds the helpers' models again from the same ids, after a change of progress. The cells stay as they are
    /// drawn, and the choice stays on the same place.
    void reloadModels();
    /// Draws the clip of the choice in this layer from now on, which lies on top of the panel. The layer shares the
    /// strip's parent and its origin.
    void setClipLayer(const Ref<QMSprite>& layer);

protected:
    void init() override;
    /// The strip stops hearing choices, and the clip on the chosen helper stops, before the rest goes.
    void onRelease() override;

private:
    /// Chooses the first free helper for good, if there is one.
    void judgeFree();
    void onCellTap(int index);
    void helperHandler(const HelperPick& pick);
    void toggle(int index);

    std::vector<std::string> heroIds_;
    std::vector<Ref<HeroModel>> helperList_;
    double pitch_;
    Hiring hiring_;
    EventType<HelperPick> selectHelper_;
    std::string cellsName_;
    MakeCell makeCell_;
    Ref<Chooser<PveHelperView>> cells_;
    Ref<QMMovieClip> halo_;
    Ref<QMSprite> clipLayer_;
    Ref<HeroModel> curHelper_;
    bool fixed_ = false;
};

}
