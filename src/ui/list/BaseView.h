#pragma once

#include <vector>

#include "display/Touch.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class BaseChooser;

/// Where a row belongs. Its chooser hands this to the row's constructor.
struct RowSlot {
    int index = 0;
    Size itemSize;
    WeakRef<BaseChooser> chooser;
};

/// A touch that has hit a row.
struct RowTouch {
    /// In the row's coordinates, in design units.
    Point point;
    /// The topmost of the row's objects there, be it hidden or untouchable.
    DisplayObject* hit = nullptr;
    /// The topmost visible and touchable one, or null.
    DisplayObject* touchableHit = nullptr;
};

/// One row of a list, named "row" and its index. It sorts its images, quads, batches and texts into layers, and its
/// chooser draws copies of layer k of all rows as one batch; so a change shows after dispatchRefreshEvent(). The first
/// row decides the number of layers. A row that opens none is an ordinary child of the chooser and draws itself.
class BaseView : public QMSprite {
public:
    using Layer = std::vector<Ref<DisplayObject>>;
    static constexpr int kAllLayers = -1;

    explicit BaseView(const RowSlot& slot);

    int index() const { return slot_.index; }
    double itemWidth() const { return slot_.itemSize.width; }
    double itemHeight() const { return slot_.itemSize.height; }
    Ref<BaseChooser> parentChooser() const { return slot_.chooser.lock(); }
    /// The row's origin in the list, in whole units. The row itself stays at 0, 0; its elements lie around this.
    Point pos() const;

    const std::vector<Layer>& layers() const { return layers_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    /// Opens the next layer with the object, at the position that it has or at an offset from pos().
    template <class T>
    Ref<T> pushToLayer(Ref<T> object) {
        pushEmptyLayers();
        return addToLayer(std::move(object));
    }
    template <class T>
    Ref<T> pushToLayer(Ref<T> object, Point offset) {
        if (object) object->setPosition(pos() + offset);
        return pushToLayer(std::move(object));
    }
    /// Adds the object to the last layer.
    template <class T>
    Ref<T> addToLayer(Ref<T> object) {
        addElement(object);
        return object;
    }
    /// Keeps the layers in step with those of other rows where this one has nothing to show.
    void pushEmptyLayers(int count = 1) { layers_.resize(layers_.size() + count); }

    /// Each of these opens a layer with a new element, placed from pos().
    Ref<QMImage> pushImage(std::string_view name, Point offset = {}, const ImageOptions& options = {});
    Ref<QMQuadText> pushText(const Value& text, const Rect& box, const TextStyle& style = {});
    Ref<QMQuadText> pushLabel(std::string_view textId, const Rect& box, const TextStyle& style = {});
    Ref<QMBitmapText> pushGlyphs(const Value& text, Point startPoint, const GlyphStyle& style = {});

    /// A layered row is not on the display list, but its points and its elements' bounds convert as they are drawn.
    Matrix globalMatrix() const override;
    /// Where a point of the row, such as an element's position, now lies in the design area.
    Point toDesignArea(Point inRow) const;

    /// Offers the row a touch at a point of the chooser, in device pixels. True if the row took it.
    bool checkhitTest(TouchPhase phase, Point inChooser);
    /// The topmost of the row's objects at a point of the chooser, hidden or untouchable, without telling the row.
    DisplayObject* hitInChooser(Point inChooser);
    /// The list has begun to scroll: whatever looks pressed lets go.
    virtual void allBtnUp() {}

    /// Announces CHOOSER_EVENT on the chooser.
    void dispatchClickEvent(int type = 0);
    /// Has the chooser copy one layer of all its rows again, or every layer.
    void dispatchRefreshEvent(int layer = kAllLayers);

protected:
    /// Gives pos(). By default rows are stacked from the top.
    virtual Point initPos() const { return {0, index() * itemHeight()}; }
    /// The place of this row in a grid that is filled line by line; a pitch of 0, 0 is the item size.
    Point gridPos(int columns, Point origin = {}, Size pitch = {}) const;

    /// A touch of that phase has hit one of the row's objects. False passes it on to the later rows.
    virtual bool beginEffect(const RowTouch&) { return true; }
    virtual bool moveEffect(const RowTouch&) { return true; }
    virtual bool endEffect(const RowTouch&) { return true; }
    /// A touch offered to the row has missed all of its objects.
    virtual void doSomethings() {}

private:
    /// A point of the chooser in the row's coordinates, in device pixels.
    std::optional<Point> fromChooser(Point inChooser) const;
    void addElement(const Ref<DisplayObject>& object);
    Rect fromPos(const Rect& box) const;

    RowSlot slot_;
    std::vector<Layer> layers_;
    /// pos(), from initPos() the first time that it is asked for: by then the row class knows its entry.
    mutable int posX_ = 0;
    mutable int posY_ = 0;
    mutable bool placed_ = false;
};

}
