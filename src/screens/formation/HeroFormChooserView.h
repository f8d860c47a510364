#pragma once

#include "screens/formation/FormKind.h"
#include "ui/list/ActiveView.h"

namespace veyra {

class QMQuadBatch;

/// An entry of the list beside a formation editor. Exactly one of the two is set.
struct FormChoice {
    Ref<HeroModel> hero;
    Ref<ExcEquipModel> excEquip;
};

/// A click on a cell of that list: its hero or its piece, and where the finger left the cell, in the cell's units.
struct FormChoiceClick : Event {
    Ref<HeroModel> hero;
    Ref<ExcEquipModel> excEquip;
    Point clickPoint;
};

/// The cell of a hero or an exclusive piece, six to a line. It is marked while its entry is seated in that kind of
/// formation, and reports a click either way.
class HeroFormChooserView : public ListRow<FormChoice> {
public:
    /// Raised on the list.
    static constexpr EventType<FormChoiceClick> On_HeroView_Click{"On_HeroView_Click"};
    static constexpr EventType<FormChoiceClick> On_ExcEquipView_Click{"On_ExcEquipView_Click"};

    HeroFormChooserView(const RowSlot& slot, FormChoice choice, Ref<FormKind> kind)
        : ListRow(slot, std::move(choice)), kind_(std::move(kind)) {}

    /// The status picture, shown only when marked, over the icon darkened by the mask. A call after the cell was built
    /// draws them anew, and the list shows that on its next redraw.
    void setStatusMode(bool marked = true, std::string_view status = "tf_hasOnForm",
                       std::string_view mask = "black_mask");

protected:
    void init() override;
    Point initPos() const override;
    /// A touch that ends on the hit area reports a click, marked or not: the editor refuses what is seated already.
    bool endEffect(const RowTouch& touch) override;
    /// Marks the cell while its entry is seated in that kind of formation. The list is built anew whenever a mark
    /// changes.
    virtual void checkClickStatus();

    /// The list row's own end of a touch, without a click.
    bool endWithoutClick(const RowTouch& touch) { return ListRow::endEffect(touch); }

    const Ref<FormKind>& kind() const { return kind_; }
    bool marked() const { return marked_; }

    /// The cell's entry: exactly one of the two is set.
    Ref<HeroModel> heroData_;
    Ref<ExcEquipModel> excEquipData_;
    /// The status mark, and the hit area over everything.
    Ref<QMImage> tf_hasOnForm_;
    Ref<QMQuad> scq_;

private:
    void reportClick(Point clickPoint);

    Ref<FormKind> kind_;
    /// Darkens the icon of a marked cell; empty otherwise.
    Ref<QMQuadBatch> mask_;
    bool marked_ = false;
};

}
