#pragma once

#include "screens/formation/FormKind.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// An entry of the list beside a formation editor. Exactly one of the two is set.
struct FormChoice {
    Ref<HeroModel> hero;
    Ref<ExcEquipModel> excEquip;
};

/// The cell of a hero or an exclusive piece, six to a line. It is marked while its entry is seated in that kind of
/// formation, and reports a click either way.
class HeroFormChooserView : public ListRow<FormChoice> {
public:
    HeroFormChooserView(const RowSlot& slot, FormChoice choice, Ref<FormKind> kind)
        : ListRow(slot, std::move(choice)), kind_(std::move(kind)) {}

protected:
    void init() override;
    Point initPos() const override;
    bool endEffect(const RowTouch& touch) override;

private:
    void pushStatus(std::string_view mark);
    void reportClick();

    Ref<FormKind> kind_;
    Ref<QMQuad> scq_;
    bool marked_ = false;
};

}
