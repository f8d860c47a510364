#pragma once

#include <span>

#include "ui/list/BaseView.h"
#include "ui/list/ChooserEvent.h"

namespace veyra {

class QMQuadBatch;

/// A list of rows that is drawn as one batch a layer, however long it is. It is a single touch target, and offers each
/// touch to its rows in their order. Screens use Chooser<Row>, which knows the entries.
///
/// A list that is seen through a window builds at once the rows up to the window's far edge, and the rest a window's
/// worth a frame, so that a long list doesn't cost its first frame all of its rows. Whatever asks for the rows, their
/// number or the list's size, and every touch, has the rest built first.
class BaseChooser : public QMSprite {
public:
    /// A layer has been batched.
    static constexpr EventType<> init_complete_event{"initBaseChooserOk"};
    /// refresh() has built new rows.
    static constexpr EventType<> kRefreshed{"setPageOk"};

    explicit BaseChooser(Size itemSize) : itemSize_(itemSize) {}

    Size itemSize() const { return itemSize_; }
    double itemWidth() const { return itemSize_.width; }
    double itemHeight() const { return itemSize_.height; }
    const std::vector<Ref<BaseView>>& views() const;
    int rowCount() const { return static_cast<int>(views().size()); }
    int layerCount() const { return static_cast<int>(batches_.size()); }
    /// Whether there are no entries, without building the rows still to come.
    bool empty() const { return entryCount() == 0; }

    /// Builds rows from now on only as far as a window of that length along the list shows them, and the rest later.
    void setWindow(double length, bool vertical);
    /// Whether some rows are still to be built.
    bool building() const { return views_.size() < std::min(rowsToBuild_, entryCount()); }
    /// Builds them now.
    void buildRemainingRows() const;

    /// Lies under the rows and scrolls with them. It outlasts a refresh, and the list's release takes it out without
    /// releasing it.
    void setBackground(const Ref<DisplayObject>& background);
    /// Null when there is none.
    Ref<DisplayObject> background() const { return background_.lock(); }

    /// Releases the rows and builds new ones from the entries. Whatever else was put into the list is taken out with
    /// the old rows; only the background stays.
    void refresh();
    /// Copies every layer of the rows again, and measures the list.
    void setPage();
    void setPageAt(int layer);

    /// The size that a scroller goes by: the measured one, but for a side that is fixed to anything other than 0.
    double chooserWidth() const;
    double chooserHeight() const;
    /// The same for the rows built so far.
    Size builtSize() const;
    /// 0 where the side is measured. A side is the size that a scroller goes by from the moment that it is set: one
    /// set back to 0 reads 0 until the list is measured again.
    double fixedWidth() const { return fixedSize_.width; }
    double fixedHeight() const { return fixedSize_.height; }
    void setFixedWidth(double width) { setFixedSide(fixedSize_.width, measuredSize_.width, width); }
    void setFixedHeight(double height) { setFixedSide(fixedSize_.height, measuredSize_.height, height); }

    /// Shows the entries so many rows at a time, each page's rows in the places of the first page's; 0 shows them all.
    /// It counts the pages of the entries there are now, and builds the rows again.
    void setPageCount(int pageCount);
    int pageCount() const { return pageCount_; }
    /// The page on show. A new one shows with the next setPage().
    int curPage() const { return curPage_; }
    void setCurPage(int page) { curPage_ = page; }
    int totalPage() const { return totalPage_; }
    bool firstPage() const { return curPage_ == 0; }
    bool finalPage() const { return curPage_ >= totalPage_ - 1; }

    /// While this is false no touch reaches a row. Switching it off lets go of any pressed button.
    bool itemTouchable() const { return itemTouchable_; }
    void setItemTouchable(bool touchable);

    void onRelease() override;

protected:
    void init() override;
    virtual std::size_t entryCount() const = 0;
    /// The row of that entry. With pages, the slot's index counts from the start of the entry's page.
    virtual Ref<BaseView> makeRow(std::size_t entry, const RowSlot& slot) = 0;
    /// Runs at the end of every touch on the list, whether or not a row heard of it.
    virtual void onChooserTouchEnd(const TouchEvent&) {}

private:
    /// The side is the fixed value from now on; a measured side starts from nothing until the next measuring.
    static void setFixedSide(double& fixed, double& measured, double value) {
        fixed = value;
        if (value == 0) measured = 0;
    }
    void buildRows();
    /// Builds up to that many more rows and batches them.
    void buildMore(std::size_t count);
    void addRow();
    bool reachesPastWindow(const BaseView& row) const;
    void releaseRows();
    /// The rows of the page on show: all of them when the list has no pages.
    std::span<const Ref<BaseView>> pageRows() const;
    void onTouch(const TouchEvent& touch);

    Size itemSize_;
    WeakRef<DisplayObject> background_;
    Size measuredSize_;
    Size fixedSize_;
    std::vector<Ref<BaseView>> views_;
    std::vector<Ref<QMQuadBatch>> batches_;
    bool itemTouchable_ = true;
    int pageCount_ = 0;
    int curPage_ = 0;
    int totalPage_ = 1;
    /// The window's length along the list, or 0 to build every row at once.
    double window_ = 0;
    bool vertical_ = true;
    /// The number of entries at the last refresh: rows for later ones wait for the next.
    std::size_t rowsToBuild_ = 0;
    std::size_t rowsPerFrame_ = 0;
    JobHandle building_;
};

}
