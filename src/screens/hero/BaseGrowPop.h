#pragma once

#include <string>
#include <variant>
#include <vector>

#include "model/ItemAmount.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

class HeroModel;
class QMImage;
class RayLight;

/// One line of a growth popup: a caption, with the value before and after if there are any.
struct GrowthRow {
    std::string caption;
    std::string before;
    std::string after;
    /// Of the caption, where it has a meaning of its own; 0 for the common one.
    std::uint32_t color = 0;
    /// A caption alone that reads as a paragraph: left-aligned over two lines.
    bool paragraph = false;
    /// A caption that starts at the row's left edge, for a longer name than the other rows have. Without a caption,
    /// the before cell does.
    bool wide = false;
    /// Whether the small arrow stands between the before and after cells. Without a caption, the two cells share the
    /// row's width, each text telling its own name.
    bool arrow = true;
};

/// An icon of a growth popup: so many of an item, a hero as it is, with its level and rarity, a ready picture, or
/// pictures placed together, the first lowest (a frame, and a picture over it).
using GrowthIcon = std::variant<ItemAmount, Ref<HeroModel>, Ref<DisplayObject>, std::vector<Ref<DisplayObject>>>;

/// A popup that celebrates a step of growth under a turning light: a title, rows of what changed and a row of icons.
/// Any tap closes it.
class BaseGrowPop : public BasePopup {
public:
    BaseGrowPop() : BasePopup(0.6) {}

    void show() override;

protected:
    /// The whole popup at once, for a popup whose content is known as it is made.
    void build(std::string_view titlePicture, double height, std::vector<GrowthRow> rows, const ItemAmounts& icons);
    /// The light, the panel with its empty lists, and the title over them; the content comes with one of the fills.
    void buildFrame(std::string_view titlePicture, double height);
    /// From now on a tap closes the popup.
    void listenForTap();
    /// With `iconsFirst` the icons lie under the title and the rows below them.
    void fill(std::string_view titlePicture, double height, std::vector<GrowthRow> rows, std::vector<GrowthIcon> icons,
              bool iconsFirst);
    /// Rows `rowHeight` apart, with the icons in the gap under the first row.
    void fillSpaced(std::string_view titlePicture, double height, double rowHeight, std::vector<GrowthRow> rows,
                    std::vector<GrowthIcon> icons);
    /// A panel `widthScale` times as wide as the others, holding `content` at `at` under the title.
    void fillAround(std::string_view titlePicture, double height, double widthScale, Ref<DisplayObject> content,
                    Point at);
    /// For a popup of this kind that dresses its panel otherwise; these popups keep it as it is.
    virtual void setBg() {}
    /// The light stands still and the closing tap is no longer heard, before the lists and the rest go.
    void onRelease() override;

    /// The panel behind the rows and icons, its top under the title, stretched to the height that they need.
    Ref<QMImage> bg;

private:
    /// The title's picture and the panel's height.
    void retitle(std::string_view titlePicture, double height);
    /// The rows and the icons, each list made anew with its entries.
    void setLists(std::vector<GrowthRow> rows, std::vector<GrowthIcon> icons, Point rowsAt, Size rowSize,
                  Point iconsAt);

    Ref<RayLight> light_;
    Ref<QMSprite> content_;
    Ref<QMImage> title_;
};

}
