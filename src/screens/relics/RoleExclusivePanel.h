#pragma once

#include "model/item/ExcEquipModel.h"
#include "screens/summoner/SummonerBrowser.h"
#include "ui/list/Chooser.h"
#include "ui/list/ScrollContainer.h"

namespace veyra {

class ExcEquipView;
class GemGrooveView;
class GemView;
class GeneralTip;

/// The exclusive equipment of the player's summoners: a piece of the shown summoner, its five gem grooves, the gems
/// that go into them and the stock of groove stones.
class RoleExclusivePanel : public SummonerBrowser {
public:
    /// The gems of the row, in their order. The last one fits every groove.
    static constexpr std::string_view kGemIds[] = {"61001", "61002", "61003", "61004", "61005", "61006"};

    RoleExclusivePanel();

    /// The current piece has changed: shows it, its grooves and the choice frame.
    void changeEquip();
    /// Shows the current piece's details while the finger is down.
    void showPieceTip();
    /// Floats a line of text up the screen.
    static void floatText(const std::string& text, std::uint32_t color);
    /// Sets the display floating up and down without end, at a pace of its own.
    static void floatCardStart(DisplayObject& display);
    /// The grooves of the current piece; none while the summoner shown has no piece.
    const Ref<Chooser<GemGrooveView>>& gemGrooveChooser() const { return gemGrooveChooser_; }

    Ref<GeneralTip> tip;
    /// What the piece's tip is about: the current piece.
    struct PieceInfo {
        Ref<ExcEquipModel> data;
    };
    PieceInfo equipInfoObj;

protected:
    void init() override;
    void update(std::string_view section) override;
    void onRelease() override;

    void updateRole() override;
    void onback() override;
    void onLeaveRefused() override;

private:
    static Ref<ExcEquipModel>& currentPiece();

    void initExcEquip();
    void addStone();
    void refreshStones();
    void onTouch(const TouchEvent& touch);

    std::vector<Ref<ExcEquipModel>> equipList_;
    Ref<QMSprite> content_;
    Ref<QMSprite> pieceArea_;
    Ref<QMSprite> stoneLayer_;
    Ref<QMImage> stone_;
    Ref<QMQuadText> stoneCount_;
    Ref<QMQuadText> pieceName_;
    Ref<QMQuadText> skillCt_;
    Ref<QMImage> bigIcon_;
    Ref<Chooser<ExcEquipView>> excEquipChooser_;
    Ref<Chooser<GemGrooveView>> gemGrooveChooser_;
    Ref<Chooser<GemView>> gemChooser_;
};

}
