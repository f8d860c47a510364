#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class ClippedSprite;
class CroppedImage;

struct BarOptions {
    /// How far the bar lies inside its background and its border.
    Point offset;
    std::string_view border;
    std::string_view bg;
    /// In radians; a quarter turn against the clock fills upwards.
    double rotation = 0;
    /// Crops the picture to the share rather than clipping the bar: no clip rectangle, so a gauge that many units show
    /// at once costs no draw call of its own. The share is then of the picture, which should be the bar's size.
    bool cropped = false;
};

/// A bar that shows a percentage by clipping its picture to that share of its width. It is whole until it is given one.
class ProgressClipBar : public QMSprite {
public:
    ProgressClipBar(Size size, std::string_view picture, const BarOptions& options = {});

    double index() const { return index_; }
    /// In percent, kept within 0 to 100.
    void setIndex(double percent);

    /// The width of the part that shows.
    double shownWidth() const;
    /// The size of the whole bar.
    double progressWidth() const { return progressWidth_; }
    double progressHeight() const { return progressHeight_; }

    /// Called after each setIndex().
    Callback<> onUpdate;

protected:
    /// The whole bar.
    double progressWidth_;
    double progressHeight_;
    /// Holds the picture, unless it is cropped.
    Ref<ClippedSprite> clip_;
    Ref<CroppedImage> crop_;
    double index_ = 0;
};

/// The VIP score's bar of the recharge screens: a plain bar, which never rolls.
class ProgressVipClipBar : public ProgressClipBar {
public:
    using ProgressClipBar::ProgressClipBar;
};

/// An experience bar that rolls: it fills by a percent point every 0.01 s, and starts again from empty for each level.
class LevelUpBar : public ProgressClipBar {
public:
    using ProgressClipBar::ProgressClipBar;

    /// Moves the position on show on by so many percent points at once, without a roll; a fresh bar shows it as its
    /// start. What a roll under way still had to go is dropped.
    void setStart(double percent);
    /// Rolls on by so many percent points, after what is still to roll.
    void addGain(double points);

    /// Where the roll will end, from 0 to below 100; right after a start, where the start led, which may be 100.
    double heroUpNowIndex() const { return heroUpNowIndex_; }
    /// Where the roll stands: the position on show, and the points it still has to go.
    double heroUpPreIndex() const { return heroUpPreIndex_; }
    double heroUpNum() const { return heroUpNum_; }
    bool isRolling() const { return roll_.active(); }

private:
    void rollStep();
    /// The bar's own drawing, which tells `onUpdate` nothing.
    void show(double percent);

    /// The position on show, in percent points; it passes 100 while the bar rolls over.
    double heroUpPreIndex_ = 0;
    /// The percent points still to roll.
    double heroUpNum_ = 0;
    double heroUpNowIndex_ = 0;
    JobHandle roll_;
};

}
