#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The rules of the arena, as one scrolling text.
class ArenaRulePanel : public ActivePanel {
public:
    ArenaRulePanel() = default;

protected:
    void init() override;
};

}
