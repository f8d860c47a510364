/*
 * Draws the pictures that a recipe's statements describe. One Painter follows the statements in
 * order: a definition is stored for later ones, while the others build layers, settle a size,
 * render to a bitmap and add it under a unique name. Layers come before the size because an
 * automatic width is asked of them. A separate function lists which code the pictures depend on,
 * without drawing anything.
 */
#include "sandbox/art/recipe/Picture.h"

#include <fmt/format.h>

#include <set>

#include "sandbox/art/recipe/Layer.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

constexpr double kLongestSide = 4000;
constexpr int kMostFrames = 100;
/// A still picture shows an effect near its height.
constexpr double kStillTime = 0.4;
constexpr double kPressedScale = 0.96;
constexpr Color kPressedShade = kInk.faded(0.3);

/// Screens spell the signs of a glyph set with letters.
constexpr std::pair<std::string_view, std::string_view> kGlyphKeys[] = {
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},  {"6", "6"},  {"7", "7"},
    {"8", "8"}, {"9", "9"}, {"+", "+"}, {"-", "-"}, {"S", "/"}, {"L", "Lv"}, {"l", "Lv"}, {"X", "x"},
    {"x", "x"}, {"J", "★"}, {"H", "h"}, {"m", ":"}, {"%", "%"}, {"p", "%"},  {"d", "."},  {".", "."}};

/// Draws the statements of one recipe in order, remembering its definitions.
class Painter {
public:
    explicit Painter(const Shapes& shapes) : shapes_(shapes) {}

    void follow(const Statement& statement) {
        if (statement.head() == "define") {
            // Names inside a definition are looked up when it is used, not here. Defining a name
            // again replaces it for later statements and leaves finished pictures alone.
            definitions_[wordAt(statement, 1)] = layerClauses(statement, 2);
        } else if (statement.head() == "glyphs") {
            drawGlyphs(statement);
        } else {
            drawPicture(statement);
        }
    }

    std::vector<Picture> take() { return std::move(pictures_); }

private:
    static const std::string& wordAt(const Statement& statement, size_t index) {
        wordsAfter(statement.clauses.front(), index + 1);
        return statement.clauses.front()[index].value;
    }

    // The first clause shares its start with the statement's own words, so these are cut off:
    // "define x star" leaves "star". The other clauses are whole layers already. Assigning is
    // sound because `first` points into the statement and not into the copy.
    static std::vector<Clause> layerClauses(const Statement& statement, size_t leadingWords) {
        const std::span<const Word> first = wordsAfter(statement.clauses.front(), leadingWords);
        if (first.empty()) throw ArtError("no style is given");
        std::vector<Clause> clauses = statement.clauses;
        clauses.front().assign(first.begin(), first.end());
        return clauses;
    }

    void drawPicture(const Statement& statement) {
        const Clause& first = statement.clauses.front();
        // The third word tells a clip from a still: only the key "frames" in that very place makes
        // a clip. Elsewhere it belongs to a style.
        const bool isClip = first.size() > 2 && first[2].key == "frames";
        const size_t leadingWords = isClip ? 3 : 2;
        std::vector<Layer> layers;
        for (const Clause& clause : layerClauses(statement, leadingWords)) layers.emplace_back(clause, definitions_);
        // layerClauses() has thrown by now if no word follows the leading ones, so this slice
        // stays inside the clause.
        const Params header("name= size= frames=", std::span(first).first(leadingWords));
        const std::string& name = header.text("name");
        const Size size = sizeOf(header.text("size"), layers);

        if (isClip) {
            // The limit also keeps the frame numbers at two digits, 00 to 99. Four frames are
            // drawn at 0.125, 0.375, 0.625 and 0.875.
            const int frames = header.count("frames");
            if (frames < 1 || frames > kMostFrames) throw ArtError("a clip has 1 to 100 frames");
            // Each frame shows the middle of its share of the time: none is empty, and a loop has no seam.
            for (int i = 0; i < frames; ++i)
                add(fmt::format("{}{:02}", name, i), render(layers, size, (i + 0.5) / frames));
        } else if (name.find('*') != name.npos) {
            // A star in the name asks for a button: "ok*" gives "ok1" as drawn and "ok2" pressed,
            // made from the same bitmap.
            const Bitmap up = render(layers, size, kStillTime);
            add(replaceFirst(name, "*", "1"), up);
            add(replaceFirst(name, "*", "2"), pressed(up));
        } else {
            add(name, render(layers, size, kStillTime));
        }
    }

    /// `glyphs SET HEIGHT KEYS caption-parameters`
    void drawGlyphs(const Statement& statement) {
        // Everything after the keys goes to the glyph style behind the sign itself, so the same
        // lettering applies to the whole set.
        const std::span<const Word> lettering = wordsAfter(statement.clauses.front(), 4);
        // Each key makes a picture named after the key and not the sign, so "L" in the set "num"
        // draws "Lv" as "num_L". "0-9" is short for the ten digits. A repeated key fails in add(),
        // as its name is taken.
        for (const char key : replaceAll(wordAt(statement, 3), "0-9", "0123456789")) {
            const auto glyph = std::ranges::find(kGlyphKeys, std::string(1, key), [](auto pair) { return pair.first; });
            if (glyph == std::end(kGlyphKeys)) throw ArtError(fmt::format("no glyph has the key '{}'", key));
            Clause clause{{"", "glyph"}, {"", std::string(glyph->second)}};
            clause.insert(clause.end(), lettering.begin(), lettering.end());
            const std::vector<Layer> layers{Layer(clause, definitions_)};
            // The height is fixed and each glyph gets its own width. Time 0 means that a "~" value
            // shows its first number.
            add(wordAt(statement, 1) + "_" + key, render(layers, sizeOf("autox" + wordAt(statement, 2), layers), 0));
        }
    }

    static Size sizeOf(const std::string& text, const std::vector<Layer>& layers) {
        // Without this check a lone number would pass as a square, since pair() uses a single
        // value for both sides.
        if (text.find('x') == text.npos) throw ArtError("'" + text + "' is no size, such as 88x45");
        const bool natural = text.starts_with("autox");
        // "autox45" is read as "0x45", and the width then grows to the widest layer. If no layer
        // has a width of its own it stays 0 and is refused below.
        const Word word{"size", natural ? replaceFirst(text, "auto", "0") : text};
        auto [width, height] = Params("size=", {&word, 1}).pair("size", "x");
        for (const Layer& layer : layers) width = natural ? std::max(width, layer.naturalWidth(height)) : width;
        if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
            throw ArtError("the size " + text + " is out of range");
        }
        // Rounded up so that a fractional width is not cut off when render() converts it to int.
        // The limit is a whole number, so rounding can't exceed it.
        return {std::ceil(width), std::ceil(height)};
    }

    Bitmap render(const std::vector<Layer>& layers, Size size, double time) const {
        Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
        Canvas canvas(bitmap);
        for (const Layer& layer : layers) layer.draw(canvas, size, time, shapes_);
        canvas.check();
        return bitmap;
    }

    // Shrinks the picture about its centre, so that 100 pixels become 96 with 2 free on either
    // side, and then darkens it. Atop confines the shade to what is already painted, which keeps
    // the surroundings transparent.
    static Bitmap pressed(const Bitmap& up) {
        Bitmap down(up.width(), up.height());
        const Rect box{0, 0, 1.0 * up.width(), 1.0 * up.height()};
        Canvas canvas(down);
        canvas.placed({box.center(), kPressedScale, kPressedScale}, [&] { canvas.stamp(up, box.center() * -1); });
        canvas.grouped(1, Blend::Atop, [&] { canvas.fill(Path::rectangle(box), kPressedShade); });
        return down;
    }

    // Names are shared by stills, frames, buttons and glyphs: a clip "a" takes "a00", so a still
    // of that name is then refused.
    void add(const std::string& name, const Bitmap& bitmap) {
        if (!names_.insert(name).second) throw ArtError("there is already a picture '" + name + "'");
        pictures_.push_back({name, bitmap});
    }

    // Held by reference, so the shapes must outlive the painter.
    const Shapes& shapes_;
    Definitions definitions_;
    std::set<std::string> names_;
    std::vector<Picture> pictures_;
};

}

// Statements with one of the other keywords are passed over; without that their first word would
// be taken for a picture's name.
std::vector<Picture> drawPictures(const std::vector<Statement>& statements, const Shapes& shapes,
                                  const std::vector<std::string>& otherKeywords) {
    Painter painter(shapes);
    for (const Statement& statement : statements) {
        if (std::ranges::find(otherKeywords, statement.head()) != otherKeywords.end()) continue;
        statement.blamed([&] { painter.follow(statement); });
    }
    return painter.take();
}

// Errs on the side of too much: a bare word that merely happens to equal a style's name adds that
// style's code. The set removes duplicates and gives a sorted, repeatable order.
std::vector<std::string> codeOfPictures(const std::vector<Statement>& statements) {
    std::set<std::string> code{"paint/", "recipe/"};
    for (const Statement& statement : statements) {
        for (const Clause& clause : statement.clauses) {
            // Any bare word may end up naming a style, by way of a definition's arguments.
            for (const Word& word : clause) {
                // A `glyphs` statement uses the glyph style without naming it, so the keyword
                // stands in for the style.
                const Style* style =
                    word.key.empty() ? findStyle(word.value == "glyphs" ? "glyph" : word.value) : nullptr;
                if (style) code.emplace(style->code);
            }
        }
    }
    return {code.begin(), code.end()};
}

}
