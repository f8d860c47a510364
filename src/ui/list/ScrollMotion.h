#pragma once

namespace veyra {

enum class ScrollAxis { SCROLL_X, SCROLL_Y };

/// The physics of a list on one axis: coasting, the rubber band beyond the ends and the spring back.
/// Positions run from `lowest` (scrolled to the far end) up to 0. Speeds are design units per frame.
class ScrollMotion {
public:
    static constexpr double kDefaultStretch = 150;
    /// The speed at which a list that has run out of speed beyond an end creeps back.
    static constexpr double D_SPEED = 0.03;

    explicit ScrollMotion(ScrollAxis axis) : axis_(axis) {}

    /// The length of the rubber band; 0 makes the ends hard.
    void setStretch(double stretch) { stretch_ = stretch; }
    double stretch() const { return stretch_; }
    bool hardEnds() const { return stretch_ == 0; }
    void setLowest(double lowest) { lowest_ = lowest; }
    double lowest() const { return lowest_; }

    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    /// True from the start of a spring back until the list rests; the list takes no touches meanwhile.
    bool springing() const { return springing_; }

    /// A finger holds the list, which keeps it from springing back.
    void hold() { testEnd_ = false; }
    /// Whether the finger has let go since the touch began.
    bool testEnd() const { return testEnd_; }
    /// Lets go at `position`: beyond an end the list turns back, elsewhere it coasts on.
    void release(double position);
    void stop();

    /// Where the list stands one frame after `position`.
    double step(double position);

private:
    double stepBeyond(double end, double position, double outward);
    double stopAtHardEnds(double position);

    ScrollAxis axis_;
    double stretch_ = kDefaultStretch;
    double lowest_ = 0;
    double speed_ = 0;
    /// The finger has let go since the touch began, which allows the spring back.
    bool testEnd_ = false;
    bool springing_ = false;
};

}
