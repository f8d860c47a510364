#pragma once

#include "model/item/ExcEquipModel.h"
#include "model/item/ItemModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

class RoleExclusivePanel;

/// One exclusive piece of the shown summoner. A tap on a piece that is not the current one makes it current.
class ExcEquipView : public ListRow<Ref<ExcEquipModel>> {
public:
    ExcEquipView(const RowSlot& slot, Ref<ExcEquipModel> piece, RoleExclusivePanel* panel)
        : ListRow(slot, std::move(piece)), panel_(panel) {}

protected:
    void init() override;
    Point initPos() const override { return {index() * itemWidth(), 0}; }

private:
    RoleExclusivePanel* panel_;
};

/// One of the five gem grooves of the current piece, on an arc around the piece's big icon.
class GemGrooveView : public ListRow<Ref<GemModel>> {
public:
    /// Where each groove lies from the origin of the grooves' area.
    static constexpr Point gemGrooveData[] = {{0, 0}, {35, 110}, {160, 150}, {285, 110}, {320, 0}};

    GemGrooveView(const RowSlot& slot, Ref<GemModel> groove, RoleExclusivePanel* panel)
        : ListRow(slot, std::move(groove)), panel_(panel) {}

    /// "inlaid since this level / needed for the next".
    static std::string progressText(const GemModel& groove);

    /// The groove this cell shows.
    const Ref<GemModel>& gm() const { return config; }

    /// Asks whether to open the groove at its price.
    void onOpenLock();
    /// The groove stones that the price asks for, as the last question named them.
    int tf_grooveCost = 0;

protected:
    void init() override;
    Point initPos() const override;

private:
    /// Sends the opening once the player holds the groove stones that the price asks for.
    static void doOpen(RoleExclusivePanel* panel, const Ref<ExcEquipModel>& piece, const Ref<GemModel>& groove,
                       int stones);
    static void onOpenGroove(const Value& result);

    RoleExclusivePanel* panel_;
    Ref<QMQuadText> progress_;
    /// The groove's picture and its background, and the lock of a closed groove.
    Ref<QMImage> gemGrooveIcon_;
    Ref<QMImage> gemGrooveIcon_b_;
    Ref<QMImage> gemGrooveLock_;
};

/// One kind of gem with the player's stock of it. A tap inlays an owned gem into its groove.
class GemView : public ListRow<std::string> {
public:
    GemView(const RowSlot& slot, std::string gemId, RoleExclusivePanel* panel)
        : ListRow(slot, std::move(gemId)), panel_(panel) {}

    /// The first stack of the gem that the player owns, or the plain gem when none is owned.
    const Ref<ItemModel>& iml() const { return iml_; }
    /// The groove that the last tap chose.
    const Ref<GemModel>& gm() const { return gm_; }

    /// Inlays the gem, when the player owns it, into the groove of the current piece that takes it.
    void onInlayGem();

protected:
    void init() override;
    Point initPos() const override { return {index() * itemWidth(), 0}; }

private:
    /// Floats what the inlay gained, groove by groove.
    static void onInlay(RoleExclusivePanel* panel, const Ref<ExcEquipModel>& piece, const Ref<GemModel>& chosen,
                        const std::string& gemId);

    RoleExclusivePanel* panel_;
    Ref<ItemModel> iml_;
    Ref<GemModel> gm_;
    /// Lies over the icon of a gem that the player does not own.
    Ref<QMImage> mask_;
};

}
