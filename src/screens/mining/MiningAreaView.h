#pragma once

#include "model/mining/MiningAreaData.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// One mine of the list: locked behind its level, held with what it has yielded, or free behind closed doors that
/// open when it is tapped.
class MiningAreaView : public ListRow<Ref<MiningAreaData>> {
public:
    using ListRow::ListRow;

    /// What a held mine has yielded since it was taken, at that server time.
    static int accumulated(const MiningAreaData& mine, double serverTime);

private:
    void init() override;
    Point initPos() const override { return gridPos(2); }
    bool endEffect(const RowTouch& touch) override;

    void addLocked();
    void addHeld();
    void addFree();
    void playOpenDoor();
    void startExploring();
    Ref<QMImage> addImageHere(std::string_view name, Point offset, const ImageOptions& options);
    void exploreStep();

    Ref<QMImage> doorLeft_;
    Ref<QMImage> doorRight_;
    Ref<QMImage> explore_;
    TouchLock effectLock_;
    JobHandle exploring_;
    double angle_ = 0;
    int steps_ = 0;
    bool opening_ = false;
};

}
