#pragma once

#include "model/skill/SkillModel.h"
#include "screens/common/GeneralTip.h"
#include "ui/popup/HoldWatcher.h"

namespace veyra {

class BaseChooser;
class BaseView;
struct TouchEvent;

/// Gives display objects a tip that shows while they are held. Registering an object again replaces its tip, and the
/// registration ends with the object's release.
class TipManager : public Object {
public:
    /// The tip lies to the right of the point; without one, in the top right corner. A row of a list shows its tip in
    /// the corner while a touch on its list rests on it.
    static void registTip(DisplayObject& display, TipText text, std::optional<Point> point = {});
    /// The list of a hero's skills.
    static void registTip(DisplayObject& display, std::span<const SkillModel> skills);
    static void unRegistTip(DisplayObject& display);
    /// The tip that the registered objects share.
    static GeneralTip& tip();

protected:
    void init() override;

private:
    struct RowTip {
        WeakRef<BaseView> row;
        TipText text;
    };

    void registRow(BaseView& row, TipText text);
    void forgetRow(const DisplayObject& row);
    /// A touch on a list that carries registered rows.
    void onChooserTouch(BaseChooser& chooser, const TouchEvent& touch);

    Ref<GeneralTip> tip_;
    /// The registered objects, in order of registration, each with the tip that it shows.
    Ref<HoldWatcher> targetList_;
    /// The registered rows of lists, in order of registration.
    std::vector<RowTip> rows_;
    /// The lists that carry such rows, each with its one handler.
    std::vector<WeakRef<BaseChooser>> choosers_;
};

}
