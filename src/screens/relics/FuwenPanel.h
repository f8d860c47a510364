#pragma once

#include "model/item/FuwenModel.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class FuwenPanel;
class GeneralTip;

/// Where a row of the board stands in the list, with the row.
struct FuwenEntry {
    Ref<FuwenModel> rune;
    double y = 0;
};

/// One row of the rune board: a rune with its grooves, its skill and the inlay button, or a milestone banner.
class FuwenView : public ListRow<FuwenEntry> {
public:
    static constexpr double kGroovePitch = 80;

    FuwenView(const RowSlot& slot, FuwenEntry entry, FuwenPanel* panel, int grooves)
        : ListRow(slot, std::move(entry)), panel_(panel), grooves_(grooves) {}

    /// Where the groove of that index lies in the row, from pos().
    static Point grooveAt(int groove);
    /// Shows the inlay button at that share of its opacity.
    void setPulse(double alpha) const;
    /// Inlays the next groove of this row. The board sends it and takes the reply, since the reply's data redraws
    /// every row, this one too.
    void onInlay() const;
    /// The reply to this row's inlay has come, and the row has been built anew from it: the light on the groove just
    /// filled and the notice of the gain. The board takes the end of the light, since the row may be built anew again.
    void inlaySucceed() const;

protected:
    void init() override;
    Point initPos() const override { return {0, config.y}; }
    bool endEffect(const RowTouch& touch) override;

private:
    void initRune();
    void initMilestone();

    FuwenPanel* panel_;
    int grooves_;
    RowButton inlay_;
};

/// The account's rune board: rune points go into the grooves of the rows, the rows open their skills, and milestones
/// hold back the rows below them until enough grooves are inlaid.
class FuwenPanel : public ActivePanel {
public:
    FuwenPanel();

    void onInlay(const Ref<FuwenModel>& rune);
    void onReset();
    /// Shows the skill's tip by that point of the design area, over a dimmer, and holds the list still.
    void showSkillTip(const FuwenModel& rune, Point point);
    void hideSkillTip();
    /// The skill tip, and the full-screen dimmer beneath it, of the board on show; null without one.
    static const Ref<GeneralTip>& skillTip() { return skillTip_; }
    static const Ref<QMQuad>& dimmer() { return dimmer_; }
    /// Plays the inlay's light once, centred that far from the place, and then runs the completion.
    void playSkillAni(Point place, Point offset, std::function<void()> completion);
    /// The inlay's light has ended: touches come back, and a row that the inlay completed shows its skill.
    void inlayShown(const Ref<FuwenModel>& rune);
    /// Moves the inlay buttons' pulse on by that many seconds and draws the rows again, so that it shows.
    void pulse(double seconds = 0);

protected:
    void init() override;
    void update(std::string_view section) override;
    void showNotify() override;
    void hideNotify() override;
    void registeShowAnimation() override { addToTop(content_, Transition::EaseInOutBack); }
    void registeHideAnimation() override { addToTop(content_, Transition::EaseInOutBack); }
    void onRelease() override;

private:
    std::vector<FuwenEntry> entries() const;
    void redraw();
    void inlaySucceed(const Ref<FuwenModel>& rune);

    Ref<QMSprite> content_;
    Ref<ScrollList<FuwenView>> list_;
    Ref<QMQuadText> points_;
    Ref<QMQuadText> inlaid_;
    Ref<QMQuadText> bonus_;
    /// Class-wide, as the rows share them; the board that made them lets them go.
    static inline Ref<QMQuad> dimmer_;
    static inline Ref<GeneralTip> skillTip_;
    const QMQuad* madeDimmer_ = nullptr;
    const GeneralTip* madeTip_ = nullptr;
    double pulseTime_ = 0;
    bool skillAniBool_ = true;
    TouchLock inlayLock_;
};

}
