#pragma once

#include "ui/primitives/Options.h"
#include "ui/primitives/QMImage.h"

namespace veyra {

class NativeText;
class QMMovieClip;
enum class TextAlign;

struct HtmlOptions {
    /// How the box fits the text: "left" keeps its left edge and its width and grows downward, the one way that the
    /// renderer lays a box out.
    std::string_view autoSize = "left";
    bool wordWrap = true;
    bool condenseWhite = false;
    bool multiline = true;
};

/// Finds what screens draw by its name in the loaded atlases. A name that doesn't exist is logged as missing, except
/// by hasTexture().
class QMutils {
public:
    /// Never empty: without the picture and its fallback, the image shows a new defaultTexture().
    static Ref<QMImage> getIMG(std::string_view name, const ImageOptions& options = {});
    /// The clip is already playing.
    static Ref<QMMovieClip> getMC(std::string_view name, const ClipOptions& options = {});

    static bool hasTexture(std::string_view name);
    /// Null if there is none. The empty name gives a new defaultTexture().
    static Ref<TextureRegion> getTexture(std::string_view imgName);
    /// A clip's frames: the textures whose names begin with the prefix, in order.
    static std::vector<Ref<TextureRegion>> getTextures(std::string_view prefix);
    /// The transparent stand-in of 100 x 100 device pixels that was handed out last; null before the first.
    static Ref<TextureRegion> defaultTexture();

    /// Puts the pivot at half the object's width and height, cut to whole units.
    static void rePivot(DisplayObject& object);
    /// Puts the pivot at that point of the object's own, in design units.
    static void setPovit(DisplayObject& object, double x, double y);

    /// Fills the batch with one glyph picture for each character. The style's alignment is left to the caller.
    static void showFront(QuadBatch& batch, std::string_view text, Point startPoint, const GlyphStyle& style);
    /// The same with the layout's own spacing: unless told otherwise, each glyph is drawn 10 units (before the scale)
    /// into the one before it, and the first as far left of the start point.
    static void showFront(QuadBatch& batch, std::string_view str, std::string type, double scale = 1,
                          int spacingX = kGlyphSpacing, Point startpoint = {});
    static constexpr int kGlyphSpacing = 10;

    /// A text field at a place of the design area, in design units. Its height follows its font, whatever `height`
    /// says; it takes at most `maxChars` characters.
    static Ref<NativeText> getInput(int width, int height, int x, int y, double fontSize, int maxChars,
                                    std::uint32_t color, int line = 1);
    /// The same, aligned otherwise than in the middle.
    static Ref<NativeText> getInput(int width, int height, int x, int y, double fontSize, int maxChars,
                                    std::uint32_t color, int line, TextAlign align);
    /// Takes the field away for good.
    static void removeInput(Ref<NativeText>& input);

    /// Simple HTML, set at size 18 in a column of that width, as a picture that is sharp on this device.
    static Ref<QMImage> getTxtImg(std::string_view html, double width, const HtmlOptions& options = {});

    /// Whether the stored version of an updated file is that one, and the storing of it: the keys of the file update.
    static bool checkPngVersion(std::string_view fileName, const Value& version);
    static void addPngVersionSo(std::string_view fileName, const Value& version);
    /// Whether the version reply lists the file, which is then read from the storage directory in place of the
    /// packaged copy.
    static bool checkFileSourse(std::string_view fileName);
};

}
