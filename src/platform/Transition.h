#pragma once

namespace veyra {

/// How a tween's progress follows its time. The plain eases are cubic; "back" overshoots, "elastic" swings.
enum class Transition { Linear, EaseIn, EaseOut, EaseInOut, EaseOutIn, EaseOutBack, EaseInOutBack, EaseOutElastic };

/// The progress at a share of the time; 0 gives 0 and 1 gives 1.
double ease(Transition transition, double ratio);

}
