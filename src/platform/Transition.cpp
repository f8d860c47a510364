/*
 * Maps a share of time to progress with a few curves: the cubic and back "out" forms mirror their
 * "in" forms as 1 - f(1 - t), and the two-part ones join two half-size curves.
 */
#include "platform/Transition.h"

#include <cmath>

#include "support/Numbers.h"

namespace veyra {
namespace {

using Curve = double (*)(double);

double easeIn(double t) {
    return t * t * t;
}

double easeOut(double t) {
    return 1 - easeIn(1 - t);
}

double easeInBack(double t) {
    constexpr double kOvershoot = 1.7;
    // Falls below 0 before it rises: at 0.5 it is 0.25 * (0.5 - 0.85) = -0.0875.
    return t * t * (t + kOvershoot * (t - 1));
}

double easeOutBack(double t) {
    return 1 - easeInBack(1 - t);
}

double easeOutElastic(double t) {
    constexpr double kPeriod = 0.3;
    // At 1 this gives about 1.0005, so the exact end comes from ease().
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

double joined(Curve first, Curve second, double t) {
    // For EaseInOut at 0.75 the second curve gets 0.5 and gives 0.875, which makes 0.9375.
    return t < 0.5 ? first(2 * t) / 2 : (1 + second(2 * t - 1)) / 2;
}

}

double ease(Transition transition, double ratio) {
    if (ratio <= 0) return 0;
    if (ratio >= 1) return 1;
    switch (transition) {
        case Transition::Linear: break;
        case Transition::EaseIn: return easeIn(ratio);
        case Transition::EaseOut: return easeOut(ratio);
        case Transition::EaseInOut: return joined(easeIn, easeOut, ratio);
        case Transition::EaseOutIn: return joined(easeOut, easeIn, ratio);
        case Transition::EaseOutBack: return easeOutBack(ratio);
        case Transition::EaseInOutBack: return joined(easeInBack, easeOutBack, ratio);
        case Transition::EaseOutElastic: return easeOutElastic(ratio);
    }
    return ratio;
}

}
