#pragma once

#include "screens/mining/MiningAreaView.h"
#include "ui/list/Chooser.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The mines: fetched from the server when they may have changed, shown two by two, with the summoners that are still
/// free to take one. A tap leads to a held mine's garrison, or searches a free mine for an opponent.
class MiningAreaPanel : public ActivePanel {
public:
    /// What a caller may hand the list when it opens it; the list reads nothing of it, and always shows the mines.
    struct Parameters {};

    explicit MiningAreaPanel(Parameters /*unused*/ = {}) : ActivePanel({.held = {"mining"}, ._blackQuad = true}) {}

private:
    void init() override;
    void route();
    void start();
    void onMine(const Ref<MiningAreaData>& mine);

    Ref<Chooser<MiningAreaView>> grid_;
};

}
