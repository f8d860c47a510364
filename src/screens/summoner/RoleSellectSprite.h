#pragma once

#include "ui/list/ChooserEvent.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class BaseChooser;
class ScrollTargetContainer;
class SummonerModel;

/// A row of summoners across the screen that always comes to rest with one in the middle; its owner sets only its y.
/// It changes nothing, and only announces ChooserEvents: Clicked_Event for a tap, MoveStart_Event and MoveEnd_EVENT
/// around a snap, and CHOOSER_EVENT before the first of these and after the last. Each cell is named by its summoner's
/// id.
class RoleSellectSprite : public QMSprite {
public:
    using Summoners = std::vector<Ref<SummonerModel>>;

    enum class ViewType {
        Icons,  ///< Small icons that shrink and fade towards the edges.
        Cards,  ///< The cards of the summoners' own heroes, on an arc.
    };

    /// The seconds that a snap takes.
    static constexpr double move_time = 0.5;

    /// The read-only summoners continue the row, but can't be chosen.
    explicit RoleSellectSprite(Summoners roleDAtas, int firstIndex = 0, Summoners readOnlyData = {},
                               ViewType vType = ViewType::Icons);

    /// What it was built with: the summoners that can be chosen, the read-only tail and the look.
    const Summoners& roleDAtas() const { return roleDAtas_; }
    const Summoners& readOnlyData() const { return readOnlyData_; }
    ViewType vType() const { return vType_; }

    /// The summoner that it rests on or is moving to.
    int endIndex() const;
    /// Snaps to a summoner as a tap on it would.
    void moveTo(int index);

protected:
    void init() override;
    /// The tail goes first, then the row with its cells, then the scroller that held them.
    void onRelease() override;

private:
    bool cards() const { return vType_ == ViewType::Cards; }
    double windowHeight() const;
    void changeViewSize();
    void onChooserClick(const ChooserEvent& click);
    void onRest(const ChooserEvent& rest);

    Summoners roleDAtas_;
    Summoners readOnlyData_;
    ViewType vType_;
    int firstIndex_;
    Ref<BaseChooser> chooser_;
    Ref<BaseChooser> readOnlyChooser_;
    Ref<ScrollTargetContainer> scroll_;
};

}
