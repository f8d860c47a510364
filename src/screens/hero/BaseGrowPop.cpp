#include "screens/hero/BaseGrowPop.h"

#include <cmath>

#include "model/hero/HeroModel.h"
#include "screens/common/RayLight.h"
#include "screens/common/RowIcons.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr Point kLightCenter{320, 350};
constexpr Point kWindowCorner{40, 300};
constexpr Point kTitleCenter{320, 300};
/// The rows and the icons lie in a container whose top is the panel's; these places are in it.
constexpr Point kContentAt{0, 300};
constexpr Point kRowsOrigin{45, 60};
constexpr Size kRowSize{550, 45};
constexpr Point kIconsOrigin{60, 210};
constexpr Size kIconSize{100, 100};
constexpr double kIconStripWidth = 520;
/// How far down its cell an icon stands.
constexpr double kIconCentre = 40;
/// Every text of the popup is written in one style; only a colour that means something, such as that of a hidden
/// attribute, stands apart.
constexpr std::uint32_t kCommonInk = 0xFFFFFF;

class GrowUpView : public ListRow<GrowthRow> {
public:
    using ListRow::ListRow;

private:
    void init() override {
        pushImage("tip_stripes", {275, 22}, {.isRePivot = true})->setVisible(index() % 2 == 0);
        if (config.caption.empty() && !config.before.empty()) return pushCells();
        const bool changes = !config.after.empty();
        const Rect captionBox = changes && config.wide ? Rect{10, 4, 270, 36}
                                : changes              ? Rect{50, 4, 230, 36}
                                : config.paragraph     ? Rect{20, 4, 510, 72}
                                                       : Rect{0, 4, 550, 36};
        pushText(config.caption, captionBox,
                 {.size = 24,
                  .color = config.color ? config.color : kCommonInk,
                  .hAlign = changes || config.paragraph ? HAlign::Left : HAlign::Center,
                  .vAlign = config.paragraph ? VAlign::Top : VAlign::Center,
                  .stroke = true});
        pushText(config.before, {285, 4, 90, 36}, {.size = 24, .color = kCommonInk, .stroke = true});
        pushImage("tip_little_arrow", {393, 22}, {.isRePivot = true})->setVisible(changes);
        pushText(config.after, {411, 4, 90, 36}, {.size = 24, .color = kCommonInk, .stroke = true});
    }

    /// Two cells, before and after, each in its half of the row; the same layers as a row with a caption.
    void pushCells() {
        const bool arrow = config.arrow && !config.after.empty();
        const std::uint32_t ink = config.color ? config.color : kCommonInk;
        pushEmptyLayers();
        // Each cell keeps clear of the arrow between them, and of the panel's frame at the row's ends. Two gains side
        // by side take the whole row, a step smaller, so that the longest names share one size.
        const double size = arrow ? 24 : kTypeScale[2];
        const Rect left = !arrow ? Rect{15, 4, 260, 36} : config.wide ? Rect{15, 4, 240, 36} : Rect{20, 4, 235, 36};
        pushText(config.before, left, {.size = size, .color = ink, .stroke = true});
        pushImage("tip_little_arrow", {275, 22}, {.isRePivot = true})->setVisible(arrow);
        pushText(config.after, arrow ? Rect{295, 4, 240, 36} : Rect{275, 4, 260, 36},
                 {.size = size, .color = ink, .stroke = true});
    }
};

/// Each icon is centred in its share of the strip.
class IconView : public ListRow<GrowthIcon> {
public:
    IconView(const RowSlot& slot, GrowthIcon entry, std::size_t count)
        : ListRow(slot, std::move(entry)), share_(kIconStripWidth / static_cast<double>(count)) {}

private:
    Point initPos() const override { return {std::trunc((index() + 0.5) * share_), 0}; }
    void init() override {
        std::visit(
            [this](const auto& icon) {
                using Icon = std::decay_t<decltype(icon)>;
                if constexpr (std::is_same_v<Icon, ItemAmount>) {
                    addIcon(*this, icon, {0, 40});
                } else if constexpr (std::is_same_v<Icon, Ref<DisplayObject>>) {
                    pushEmptyLayers(kIconLayers - 1);
                    if (icon) {
                        pushToLayer(icon, {0, 40});
                    } else {
                        pushEmptyLayers();
                    }
                } else if constexpr (std::is_same_v<Icon, std::vector<Ref<DisplayObject>>>) {
                    // Together in the icon's layer, in their order.
                    pushEmptyLayers(kIconLayers);
                    for (const auto& part : icon) {
                        if (!part) continue;
                        part->setPosition(pos() + Point{0, 40});
                        addToLayer(part);
                    }
                } else if (icon) {
                    addIcon(*this, *icon, {0, 40});
                } else {
                    pushEmptyLayers(kIconLayers);
                }
            },
            config);
    }

    double share_;
};

}

void BaseGrowPop::buildFrame(std::string_view titlePicture, double height) {
    light_ = addChild(make<RayLight>(), kLightCenter);
    bg = addImage("tip_bg", kWindowCorner);
    bg->setHeight(height);
    content_ = addSprite(kContentAt);
    setLists({}, {}, kRowsOrigin, kRowSize, kIconsOrigin);
    title_ = addImage(titlePicture, kTitleCenter, {.isRePivot = true});
}

void BaseGrowPop::listenForTap() {
    onTap(refOf(this), [this] { remove(); });
}

void BaseGrowPop::setLists(std::vector<GrowthRow> rows, std::vector<GrowthIcon> icons, Point rowsAt, Size rowSize,
                           Point iconsAt) {
    content_->releaseChild();
    content_->addChild(make<Chooser<GrowUpView>>(rowSize, std::move(rows)), rowsAt);
    const auto count = icons.size();
    content_->addChild(make<Chooser<IconView>>(kIconSize, std::move(icons), count), iconsAt);
}

void BaseGrowPop::retitle(std::string_view titlePicture, double height) {
    title_->setPicture(titlePicture);
    bg->setHeight(height);
}

void BaseGrowPop::build(std::string_view titlePicture, double height, std::vector<GrowthRow> rows,
                        const ItemAmounts& icons) {
    buildFrame(titlePicture, height);
    fill(titlePicture, height, std::move(rows), std::vector<GrowthIcon>(icons.begin(), icons.end()), false);
    listenForTap();
}

void BaseGrowPop::fill(std::string_view titlePicture, double height, std::vector<GrowthRow> rows,
                       std::vector<GrowthIcon> icons, bool iconsFirst) {
    retitle(titlePicture, height);
    const Point iconsFirstAt{kIconsOrigin.x, kRowsOrigin.y};
    setLists(std::move(rows), std::move(icons), iconsFirst ? kRowsOrigin + Point{0, kIconSize.height} : kRowsOrigin,
             kRowSize, iconsFirst ? iconsFirstAt : kIconsOrigin);
}

void BaseGrowPop::fillSpaced(std::string_view titlePicture, double height, double rowHeight,
                             std::vector<GrowthRow> rows, std::vector<GrowthIcon> icons) {
    retitle(titlePicture, height);
    // The icon is centred in the gap between the first row's caption and the second row.
    const Point iconsAt{kIconsOrigin.x, kRowsOrigin.y + (kRowSize.height + rowHeight) / 2 - kIconCentre};
    setLists(std::move(rows), std::move(icons), kRowsOrigin, {kRowSize.width, rowHeight}, iconsAt);
}

void BaseGrowPop::fillAround(std::string_view titlePicture, double height, double widthScale,
                             Ref<DisplayObject> content, Point at) {
    retitle(titlePicture, height);
    const double width = bg->width() * widthScale;
    bg->setWidth(width);
    bg->setX(kTitleCenter.x - width / 2);
    if (content) addChildAt(std::move(content), getChildIndex(title_.get()))->setPosition(at);
}

void BaseGrowPop::onRelease() {
    if (light_) light_->stop();
    removeEventListener(kTouch, this);
    BasePopup::onRelease();
}

void BaseGrowPop::show() {
    BasePopup::show();
    light_->start();
}

}
