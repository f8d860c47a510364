#pragma once

#include "model/campaign/FightEventModel.h"
#include "model/item/ItemModel.h"
#include "screens/campaign/stages/HelperStrip.h"
#include "screens/campaign/stages/RaidFrame.h"
#include "screens/campaign/stages/StuffView.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class GeneralTip;

/// What the details of a campaign stage and of a dungeon stage have in common: the names, the boss, today's tries, the
/// drops, the helpers and the button that leads through the formation into the fight.
class StageDetailsPanel : public ActivePanel {
public:
    /// The tip through which the drops of the details tell what they are. Every build of the details makes a new one,
    /// which goes when they are released.
    static Ref<GeneralTip>& rardDropTip();

protected:
    struct Layout {
        /// The short window has no room for drops.
        RaidFrame::Length length = RaidFrame::Length::Long;
        double dropPitch = 0;
        double helperPitch = 0;
        HelperStrip::Hiring hiring = HelperStrip::Hiring::Unchecked;
        EventType<HelperPick> selectHelper = HelperStrip::ROLE_SELECT_HELPER;
        /// What the screen calls its helper and drop cells.
        std::string_view helperCells;
        std::string_view dropCells;
        /// A screen's own kinds of those cells; without them, the campaign's.
        HelperStrip::MakeCell helperCell;
        std::function<Ref<StuffView>(const RowSlot&, const ItemModel&)> dropCell;
        double fightButtonX = kDesignCenter.x;
        TextStyle titleStyle = RaidFrame::kTitleStyle;
        RaidFrame::Order frameOrder = RaidFrame::Order::TitleFirst;
    };

    /// Starts the battle with that helper. It runs after the panel has gone, so it must hold all that it needs.
    using StartFight = std::function<void(const std::string& helperId)>;

    explicit StageDetailsPanel(std::string_view stageId);

    /// For a subclass's init().
    void buildDetails(const Layout& layout, const Ref<DisplayObject>& bossIcon, Action onFight);
    void addCaption(std::string_view textId, double y);
    Ref<QMButton> addFightButton(Point centre, Action onFight);
    /// The layer of the helper's clip, on top of all that the panel has built.
    void addClipLayer();
    static double buttonRowY(RaidFrame::Length length);

    /// Opens the formation panel, after which the fight starts if the player has the stamina.
    void setForm(StartFight start);

    void update(std::string_view section) override;
    void registeAnimation() override;
    void onRelease() override;
    /// Where the panel keeps the drop tip that it makes: the campaign's in rardDropTip(), a dungeon's in its own.
    virtual Ref<GeneralTip>& dropTipSlot() const { return rardDropTip(); }

    /// The stage with the player's latest progress.
    FightEventModel fightEvent_;
    Ref<RaidFrame> frame_;

private:
    /// Reads what the stage offers: its drops, best first.
    void dataHandler();
    void addBoss(const Ref<DisplayObject>& icon);
    Ref<QMQuadText> addFigure(std::string_view captionId, double y);
    void addDrops(const Layout& layout);
    void addHelpers(const Layout& layout);
    void showTries();

    /// The drop tip that these details made, which a later build may have replaced.
    WeakRef<GeneralTip> madeTip_;
    std::vector<ItemModel> dropList_;
    Ref<QMQuadText> tries_;
    Ref<HelperStrip> helpers_;
};

}
