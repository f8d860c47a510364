#pragma once

#include "sandbox/art/figures/Skin.h"
#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/recipe/Params.h"

namespace veyra::art {

/// Drawings of the studio, one over the other and in the colours of a skin.
class Drawing {
public:
    Drawing(const std::vector<std::string>& names, const Skin& skin);

    bool empty() const { return marks_.empty(); }
    /// Around all that it paints.
    Rect bounds() const;
    void paint(Canvas& canvas) const;

private:
    enum class Finish { Solid, Flat, Line, Band, Glow };

    struct Mark {
        Finish finish;
        Path path;
        Tone tone;
        /// Of a line or a band, and of the ink around a solid or a band.
        double width = 0;
        double outline = 0;
        /// Shows only within the last solid that isn't itself so confined.
        bool inside = false;
    };

    static std::vector<Mark> marksOf(const std::string& name, const Skin& skin, int depth);
    static std::vector<Mark> usedMarks(const Params& params, const Skin& skin, int depth);
    static Mark markOf(const std::string& brush, const Params& params, const Skin& skin);
    void paintMark(Canvas& canvas, const Mark& mark) const;
    void paintSolid(Canvas& canvas, const Mark& mark) const;

    std::vector<Mark> marks_;
    Color rimLight_;
};

}
