#pragma once

namespace veyra {

/// The box and type size of a hero's name in a list row.
struct NameSizeRules {
    static constexpr double nameWeight = 130;
    static constexpr double nameHeight = 30;
    static constexpr double nameSize = 25;
};

}
