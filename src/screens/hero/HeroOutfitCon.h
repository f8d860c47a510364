#pragma once

#include "model/PropData.h"
#include "ui/list/Chooser.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class BookContainer;
class ChangeFlashing;
class EquipModel;
class HeroModel;
class HeroNewSprite;

/// A content of the hero browser, which the browser builds anew for every hero that it shows.
class SubDisplay : public QMSprite {
public:
    /// Redraws for the hero of the browser as it is now.
    virtual void refresh() {}
    /// A section of the player's state has changed.
    virtual void update(std::string_view /*section*/ = {}) {}
};

/// Counts how the hero screens were left. Every tap on an equipment slot makes it 4, and nothing makes it 1 again.
struct HeroOutfitPanel {
    static int& showType();
};

/// One equipment slot of a hero: its empty frame, the piece's icon and its strengthen and enchant levels.
class HeroEquipView : public ListRow<std::string> {
public:
    using ListRow::ListRow;

private:
    Point initPos() const override;
    void init() override;
    /// Ends the list's redraw with the cell that runs it.
    void onRelease() override;
    /// A touch that ends on the frame, the icon or the levels opens the piece, or the chooser for an empty slot.
    bool endEffect(const RowTouch& touch) override;
    void addLevels();

    /// Null for an empty slot and for one whose piece the player doesn't have.
    Ref<EquipModel> equip_;
    /// The strengthen and enchant labels in turn, where the piece has both.
    Ref<ChangeFlashing> flashQuad_;
    /// The list's repeated redraw, which the first cell runs for as long as it lives.
    JobHandle im_;
};

/// The hero on its pedestal, its equipment slots, the button that puts on the best free pieces and the way to each
/// growth screen. Another player's hero is only looked at.
class HeroOutfitCon : public SubDisplay {
public:
    explicit HeroOutfitCon(Ref<HeroModel> hero) : currentHero_(std::move(hero)) {}

    void refresh() override;
    void update(std::string_view section = {}) override;

protected:
    void init() override;
    /// The book box goes first, then the pedestal, the slot list and the button row.
    void onRelease() override;

private:
    void initBtn();
    void showSlots();
    void showHero();
    void autoEquip();
    /// The pieces are on: the slots and the figure are drawn again, and the changes float up.
    void equipCallBack(const Value& result);
    void showEquipProp(const PropDelta& change);

    Ref<HeroModel> currentHero_;
    Ref<HeroNewSprite> heroSeat_;
    Ref<Chooser<HeroEquipView>> equipChooser_;
    Ref<QMSprite> btnCon_;
    Ref<BookContainer> bookcon_;
    std::vector<PropDelta> equipPropList_;
};

}
