#pragma once

#include "model/role/VipModel.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class QMQuadBatch;
class VipHeader;

/// One line of a level's privileges, as the table writes it.
class VipPriView : public ListRow<std::string> {
public:
    using ListRow::ListRow;

private:
    void init() override;
};

/// The VIP levels one page at a time, each with its privileges, under the player's own level and progress.
class VipPanel : public ActivePanel {
public:
    VipPanel() : ActivePanel({.pngs = {"pay"}}) {}

    /// The level whose page shows.
    const VipModel& page() const { return curVipModel_; }

private:
    struct Arrow {
        Ref<QMButton> button;
        Ref<QMQuadBatch> icon;
    };

    void init() override;
    void showNotify() override;
    void registeAnimation() override { smallToBig(content_); }

    /// The page of privileges: its frame, its title and the list of its lines.
    void initPriChooser();
    void initCurModel(const VipModel& level);
    void onNextVip();
    void onPreVip();
    void showPage();
    void showArrow(Arrow& arrow, const std::optional<VipModel>& level, bool mirrored);
    void onPay();

    Ref<QMSprite> content_;
    /// The page's title, which names its level.
    Ref<QMQuadText> vipPriTip_;
    Ref<ScrollList<VipPriView>> list_;
    Arrow left_;
    Arrow right_;
    /// The levels of the table, in its order, which the arrows page through; taken in init() before anything reads
    /// them.
    const std::vector<VipModel>* vipList_ = nullptr;
    VipModel curVipModel_;
    std::optional<VipModel> preVipModel_;
    std::optional<VipModel> nextVipModel_;
};

}
