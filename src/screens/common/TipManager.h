#pragma once

#include "model/skill/SkillModel.h"
#include "screens/common/GeneralTip.h"
#include "ui/popup/HoldWatcher.h"

namespace veyra {

/// Gives display objects a tip that shows while they are held. Registering an object again replaces its tip, and the
/// registration ends with the object's release.
class TipManager : public Object {
public:
    /// The tip lies to the right of the point; without one, in the top right corner.
    static void registTip(DisplayObject& display, TipText text, std::optional<Point> point = {});
    /// The list of a hero's skills.
    static void registTip(DisplayObject& display, std::span<const SkillModel> skills);
    static void unRegistTip(DisplayObject& display);

protected:
    void init() override;

private:
    Ref<GeneralTip> tip_;
    /// The registered objects, in order of registration, each with the tip that it shows.
    Ref<HoldWatcher> targetList_;
};

}
