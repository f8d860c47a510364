#include "ui/assets/QMutils.h"

#include <algorithm>

#include "display/QuadBatch.h"
#include "net/loader/FileLoader.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/RichText.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "ui/NativeText.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/primitives/QMMovieClip.h"

namespace veyra {
namespace {

constexpr Size kFallbackPixels{100, 100};
constexpr double kHtmlFontSize = 18;

/// Earlier answers, good until an atlas comes or goes.
class LookupCache : public Object {
public:
    StringMap<QMMovieClip::Frames> clips;
    StringMap<Ref<TextureRegion>> glyphs;
    Ref<TextureRegion> defaultTexture;

private:
    void init() override {
        QMGame::assetManager().changed.connect(this, [this] {
            clips.clear();
            glyphs.clear();
        });
    }
};

Ref<TextureRegion> makeFallback() {
    auto texture = TextureRegion::empty(kFallbackPixels);
    singleton<LookupCache>().defaultTexture = texture;
    return texture;
}

Ref<TextureRegion> textureOrFallback(std::string_view name) {
    const auto texture = QMutils::getTexture(name);
    return texture ? texture : makeFallback();
}

const TextureRegion& glyphOf(const std::string& glyphSet, char32_t character) {
    auto name = glyphSet + '_';
    appendCharacter(name, character);
    // The set "num" and the character 7 give the key "num_7". A new entry starts as null and is
    // filled once, so a missing glyph is logged when first met and not for each drawing. The cache
    // holds the region, so the reference returned must be used before the atlases change.
    auto& glyph = singleton<LookupCache>().glyphs[name];
    if (!glyph) glyph = textureOrFallback(name);
    return *glyph;
}

}

Ref<QMImage> QMutils::getIMG(std::string_view name, const ImageOptions& options) {
    // The image keeps the name of the picture it shows; the empty stand-in keeps the name that was asked for.
    if (!options.defaultImg.empty() && !hasTexture(name) && hasTexture(options.defaultImg)) name = options.defaultImg;
    auto image = make<QMImage>(textureOrFallback(name), name);
    // Mirrored first, then centred: the mirror leaves the width as it is, so the centre is that of the picture. The
    // scale comes last, for the pivot is the picture's own point.
    if (options.isFlip) image->setScaleX(-1);
    if (options.isRePivot) rePivot(*image);
    // Multiplied, not set, to keep the mirror's sign: a flipped image at scale 2 ends with -2
    // across and 2 down.
    image->setScaleX(image->scaleX() * options.scale);
    image->setScaleY(options.scale);
    return image;
}

Ref<QMMovieClip> QMutils::getMC(std::string_view name, const ClipOptions& options) {
    auto clip = make<QMMovieClip>(name, options.fps);
    // The pivot is worked out once, from the size that the clip has now.
    if (options.isRePivot) rePivot(*clip);
    return clip;
}

bool QMutils::hasTexture(std::string_view name) {
    return QMGame::assetManager().getTexture(name) != nullptr;
}

Ref<TextureRegion> QMutils::getTexture(std::string_view imgName) {
    if (imgName.empty()) return makeFallback();
    auto texture = QMGame::assetManager().getTexture(imgName);
    if (!texture) logMissing("picture", imgName);
    return texture;
}

std::vector<Ref<TextureRegion>> QMutils::getTextures(std::string_view prefix) {
    // The empty name would match every picture there is.
    if (prefix.empty()) return {};
    // The search of the atlases runs only for a prefix that is new since the last change. The
    // caller gets a copy of the list, which outlives the clearing of the cache.
    const auto [entry, isNew] = singleton<LookupCache>().clips.try_emplace(std::string(prefix));
    if (isNew) entry->second = QMGame::assetManager().getTextures(prefix);
    if (entry->second.empty()) logMissing("clip", prefix);
    return entry->second;
}

Ref<TextureRegion> QMutils::defaultTexture() {
    return singleton<LookupCache>().defaultTexture;
}

void QMutils::rePivot(DisplayObject& object) {
    // Whole-number division, so a width of 75 puts the pivot at 37, not 37.5.
    object.setPivotX(toInt32(object.width()) / 2);
    object.setPivotY(toInt32(object.height()) / 2);
}

void QMutils::setPovit(DisplayObject& object, double x, double y) {
    object.setPivot({x, y});
}

void QMutils::showFront(QuadBatch& batch, std::string_view text, Point startPoint, const GlyphStyle& style) {
    // Emptied first, so an empty text leaves nothing in the batch.
    batch.reset();
    const double scale = style.size;
    int advance = 0;
    // Counts from 1, so the first glyph is shifted by one spacing, the second by two, and so on.
    for (int position = 1; !text.empty(); ++position) {
        const auto& glyph = glyphOf(style.type, takeCharacter(text));
        const Size size{toUnits(glyph.width()), toUnits(glyph.height())};
        // With scale 2, spacing 10, a start at x 100 and glyphs 30 wide, the first lies at 0 + 100
        // - 20 = 80 and the second at 60 + 100 - 40 = 120. The first ends at 140, so they overlap
        // by 20. The start point's y is the bottom edge, on which glyphs of different heights all
        // stand.
        const Rect area{scale * advance + startPoint.x - style.spacingX * position * scale,
                        startPoint.y - size.height * scale, size.width * scale, size.height * scale};
        batch.addRegion(glyph, toPixels(area), kNoTint, {}, kNearlyOpaque);
        // Summed before the scale and cut to a whole number after each glyph: two widths of 12.5
        // advance by 12, then to 24.
        advance = toInt32(advance + size.width);
    }
}

void QMutils::showFront(QuadBatch& batch, std::string_view str, std::string type, double scale, int spacingX,
                        Point startpoint) {
    showFront(batch, str, startpoint, {.type = std::move(type), .size = scale, .spacingX = spacingX});
}

Ref<NativeText> QMutils::getInput(int width, int /*height*/, int x, int y, double fontSize, int maxChars,
                                  std::uint32_t color, int line, TextAlign align) {
    // The limits are raised before the casts, since a negative number would become a huge unsigned
    // one: a maxChars of -1 gives 0, and a line count of 0 gives 1.
    return make<NativeText>(NativeText::Options{.position = {static_cast<double>(x), static_cast<double>(y)},
                                                .width = static_cast<double>(width),
                                                .fontSize = fontSize,
                                                .maxChars = static_cast<std::size_t>(std::max(maxChars, 0)),
                                                .color = color,
                                                .align = align,
                                                .numberOfLines = static_cast<unsigned>(std::max(line, 1))});
}

Ref<NativeText> QMutils::getInput(int width, int height, int x, int y, double fontSize, int maxChars,
                                  std::uint32_t color, int line) {
    return getInput(width, height, x, y, fontSize, maxChars, color, line, TextAlign::Center);
}

void QMutils::removeInput(Ref<NativeText>& input) {
    if (!input) return;
    // Focus and visibility are given up before the reference, since another holder could keep the
    // field alive. The caller's reference is emptied too, so a second call does nothing.
    input->setFocused(false);
    input->setVisible(false);
    input = nullptr;
}

Ref<QMImage> QMutils::getTxtImg(std::string_view html, double width, const HtmlOptions& options) {
    // Width and font size are passed in device pixels, so the text is drawn at the screen's own
    // resolution, not stretched afterwards.
    auto bitmap = renderRichText(html, {.width = toPixels(width),
                                        .fontSize = toPixels(kHtmlFontSize),
                                        .wordWrap = options.wordWrap,
                                        .condenseWhite = options.condenseWhite,
                                        .multiline = options.multiline});
    return make<QMImage>(TextureRegion::fromBitmap(std::move(bitmap)));
}

bool QMutils::checkPngVersion(std::string_view fileName, const Value& version) {
    return FileLoader::checkPngVersion(fileName, version);
}

void QMutils::addPngVersionSo(std::string_view fileName, const Value& version) {
    FileLoader::addPngVersionSo(fileName, version);
}

// QMAssetManager::filesOf() asks this with the extension included, such as "ui.png", to choose
// between the two directories.
bool QMutils::checkFileSourse(std::string_view fileName) {
    return UpdatedFiles::instance().checkFileSourse(fileName);
}

}
