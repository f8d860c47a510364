/*
 * Translates SVG path text into the moves, lines and curves of a Path. The reader eats the text
 * from the front: read() settles which command applies, follow() carries it out, and the small
 * readers below take its numbers. The pen, the start of the outline, the last control point and
 * the previous command carry over between commands, since relative coordinates and smooth curves
 * depend on them. Text that can't be read throws ArtError with the next characters.
 */
#include <cctype>
#include <charconv>
#include <string>

#include "sandbox/art/ArtError.h"
#include "sandbox/art/paint/Path.h"

namespace veyra::art {
namespace {

/// Follows the commands of an SVG path.
class SvgReader {
public:
    explicit SvgReader(std::string_view data) : rest_(data) {}

    // A command letter stays in force until the next one, so "L1 2 3 4" draws two lines. Text that
    // begins with a number is taken as a move. Numbers right after a Z are refused, because Z
    // takes none and would otherwise repeat without consuming anything.
    Path read() {
        char command = 'M';
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = take();
            } else if (previous_ == 'Z') {
                fail();
            }
            relative_ = std::islower(command) != 0;
            follow(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines.
            if (previous_ == 'M') command = relative_ ? 'l' : 'L';
        }
        return path_;
    }

private:
    void follow(char command) {
        switch (command) {
            case 'M': path_.moveTo(start_ = pen_ = point()); break;
            case 'L': path_.lineTo(pen_ = point()); break;
            case 'H': path_.lineTo(pen_ = {number() + (relative_ ? pen_.x : 0), pen_.y}); break;
            case 'V': path_.lineTo(pen_ = {pen_.x, number() + (relative_ ? pen_.y : 0)}); break;
            case 'C': cubic(point()); break;
            case 'S': cubic(mirroredControl("CS")); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(mirroredControl("QT")); break;
            case 'A': arc(); break;
            case 'Z': path_.close(), pen_ = start_; break;
            default: fail();
        }
        previous_ = command;
    }

    // The pen moves only after all points are read, because the relative ones all count from where
    // the curve starts.
    void cubic(Point first) {
        control_ = point();
        pen_ = point();
        path_.curveTo(first, control_, pen_);
    }

    void quadratic(Point control) {
        control_ = control;
        pen_ = point();
        path_.bendTo(control_, pen_);
    }

    // A share of 2 goes as far beyond the pen as the control point lies before it: control 3 and
    // pen 5 give 7. After a command of another kind the pen itself is the control. This relies on
    // follow() updating previous_ only once the command is done.
    Point mirroredControl(std::string_view kin) const {
        return kin.find(previous_) == kin.npos ? pen_ : between(control_, pen_, 2);
    }

    /// Finds the centre where the ellipse is a unit circle, and maps that arc back.
    void arc() {
        // Braces make the two numbers be read from left to right, which the arguments of a
        // function call would not guarantee.
        Size radii{std::abs(number()), std::abs(number())};
        const double tilt = number();
        const bool large = flag();
        const bool clockwise = flag();
        const Point from = pen_;
        pen_ = point();

        // Undoing the tilt and dividing by the radii turns the ellipse into a unit circle. With
        // the origin midway between the ends, the arc goes from `start` to its opposite, and
        // `chord` is half the distance between them.
        const Point turn = polar({}, 1, -tilt);
        const Point half{(from.x - pen_.x) / 2, (from.y - pen_.y) / 2};
        Point start{(half.x * turn.x - half.y * turn.y) / radii.width,
                    (half.x * turn.y + half.y * turn.x) / radii.height};
        double chord = std::hypot(start.x, start.y);
        // Equal ends give 0 and a zero radius gives infinity or NaN; no centre can be found from
        // these, so a line is drawn.
        if (!std::isnormal(chord)) {
            path_.lineTo(pen_);
            return;
        }
        // The radii are too small to span the ends, so they grow until they just do. Radii of 5
        // with ends 20 apart give 2, and become 10.
        if (chord > 1) {
            radii = {radii.width * chord, radii.height * chord};
            start = {start.x / chord, start.y / chord};
            chord = 1;
        }
        // Two circles pass through both ends, with centres on either side of the chord, and the
        // flags pick one. For radii of 10, ends at (0, 0) and (10, 0), and a small clockwise arc,
        // the chord is 0.5, the centre lies 0.87 below it, and the angles are -120 and -60.
        const double reach = std::sqrt(1 - chord * chord) / chord * (large == clockwise ? -1 : 1);
        const Point centre{reach * start.y, -reach * start.x};
        const double first = std::atan2(start.y - centre.y, start.x - centre.x) / radians(1);
        double last = std::atan2(-start.y - centre.y, -start.x - centre.x) / radians(1);
        // atan2 knows nothing of direction, so a full turn is added or taken where the end would
        // be reached the wrong way round.
        if (clockwise != (last > first)) last += clockwise ? 360 : -360;

        const Point midway = between(from, pen_, 0.5);
        const Path piece = Path().arc(centre, {1, 1}, first, last).scaled(radii.width, radii.height).rotated(tilt);
        const Path placed = piece.moved(midway.x, midway.y);
        // Only the curves are copied, since the main path already stands at the arc's start and a
        // move would break the outline.
        for (const auto& [verb, points] : placed.steps()) {
            if (verb == Path::Verb::Curve) path_.curveTo(points[0], points[1], points[2]);
        }
    }

    Point point() {
        const Point read{number(), number()};
        return relative_ ? Point{pen_.x + read.x, pen_.y + read.y} : read;
    }

    double number() {
        skipSeparators();
        double value = 0;
        // Reading stops where the number ends, so "3-2" and "1.5.5" each hold two numbers without
        // a separator. A leading plus sign is not accepted.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    /// A flag is one digit, and may run straight into the next number.
    bool flag() {
        if (!skipSeparators()) fail();
        return take() == '1';
    }

    char take() {
        const char first = rest_.front();
        rest_.remove_prefix(1);
        return first;
    }

    bool skipSeparators() {
        // When nothing but separators remains the search yields npos, and the cap then empties the
        // text.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,"), rest_.size()));
        return !rest_.empty();
    }

    [[noreturn]] void fail() const { throw ArtError("bad path at '" + std::string(rest_.substr(0, 20)) + "'"); }

    std::string_view rest_;
    Path path_;
    Point pen_;
    Point start_;
    Point control_;
    char previous_ = ' ';
    bool relative_ = false;
};

}

Path Path::svg(std::string_view data) {
    return SvgReader(data).read();
}

}
