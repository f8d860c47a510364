#pragma once

#include "ui/list/BaseView.h"
#include "ui/list/ChooserEvent.h"

namespace veyra {

class QMQuadBatch;

/// A list of rows that is drawn as one batch a layer, however long it is. It is a single touch target, and offers each
/// touch to its rows in their order. Screens use Chooser<Row>, which knows the entries.
class BaseChooser : public QMSprite {
public:
    /// A layer has been batched.
    static constexpr EventType<> init_complete_event{"initBaseChooserOk"};
    /// refresh() has built new rows.
    static constexpr EventType<> kRefreshed{"setPageOk"};

    explicit BaseChooser(Size itemSize) : itemSize_(itemSize) {}

    Size itemSize() const { return itemSize_; }
    const std::vector<Ref<BaseView>>& views() const { return views_; }
    int rowCount() const { return static_cast<int>(views_.size()); }
    int layerCount() const { return static_cast<int>(batches_.size()); }

    /// Lies under the rows and scrolls with them. It outlasts a refresh.
    void setBackground(const Ref<DisplayObject>& background);

    /// Releases the rows and builds new ones from the entries.
    void refresh();
    /// Copies every layer of the rows again, and measures the list.
    void setPage();
    void setPageAt(int layer);

    /// The size that a scroller goes by: the measured one, but for a side that is fixed to anything other than 0.
    Size chooserSize() const;
    void setFixedWidth(double width) { fixedSize_.width = width; }
    void setFixedHeight(double height) { fixedSize_.height = height; }

    /// While this is false no touch reaches a row. Switching it off lets go of any pressed button.
    bool itemTouchable() const { return itemTouchable_; }
    void setItemTouchable(bool touchable);

    void release() override;

protected:
    void init() override;
    virtual std::size_t entryCount() const = 0;
    virtual Ref<BaseView> makeRow(const RowSlot& slot) = 0;
    /// Runs at the end of every touch on the list, whether or not a row heard of it.
    virtual void onChooserTouchEnd(const TouchEvent&) {}

private:
    void buildRows();
    void releaseRows();
    void onTouch(const TouchEvent& touch);

    Size itemSize_;
    Size measuredSize_;
    Size fixedSize_;
    std::vector<Ref<BaseView>> views_;
    std::vector<Ref<QMQuadBatch>> batches_;
    bool itemTouchable_ = true;
};

}
