#pragma once

#include <future>
#include <optional>
#include <set>

#include "display/AssetStore.h"
#include "display/BitmapFont.h"
#include "platform/Directory.h"
#include "platform/Texture.h"

namespace veyra {

class QMImage;
class QMMovieClip;

/// Which packaged folder an atlas lies in.
enum class AtlasKind { Png, Atf };

/// An atlas's two files, as a load reads them, and the format in which its picture goes to the graphics card.
struct AtlasFiles {
    std::string name;
    Directory directory;
    std::string picture;
    std::string descriptor;
    TextureFormat format;
};

/// The atlases that PngLoader has loaded, and the two bitmap fonts. The first page of a font holds what the game's own
/// texts write; a further page ("font_1" and so on) is loaded when a text first needs a glyph on it, and then kept.
class QMAssetManager : public AssetStore {
public:
    /// The atlases that hold the fonts' first pages.
    static constexpr std::string_view kPlainFontPage = "font_0";
    static constexpr std::string_view kStrokeFontPage = "strokeFont_0";

    /// Starts reading the fonts' descriptors on threads of their own, so that `loadFont` finds them read.
    void readFontsAhead();
    /// Builds the fonts from their pages, which must be loaded. A font that is built already stays.
    void loadFont();
    /// Null, and logged, until it is built.
    const BitmapFont* font(bool stroke) const;
    /// Loads the further pages of a font that a text lacks, unless they are loaded or on their way.
    void loadFontPages(bool stroke, const std::vector<int>& pages);
    /// A further page of a font is in. First the texts that lacked glyphs set them, then whatever holds copies of
    /// texts, such as a list's layers, copies them again.
    Signal<> fontPageAdded;
    Signal<> textsSetAgain;

    /// A new image of the picture of that name, or null if no loaded atlas has one.
    Ref<QMImage> getIMG(std::string_view name) const;
    /// A new clip of the pictures whose names begin with the name, at that many frames a second.
    static Ref<QMMovieClip> getMC(std::string_view name, int fps);

    /// The atlases that PngLoader has loaded and that have not been removed since, in the order in which they came. A
    /// name among them is not loaded again.
    std::vector<std::string> assetLoaded() const { return atlasNames(); }
    /// A copy of a loaded atlas, made when it is first asked for and kept until the atlas is removed; null if it is not
    /// loaded.
    const TextureAtlas* getTextureAtlas(std::string_view name);
    /// A copy of a picture, made and kept in the same way; null if no loaded atlas has it.
    Ref<TextureRegion> getCopyTexture(std::string_view name);

    /// Set the format of the uploads that follow and enqueue an atlas's packaged picture and descriptor: of the
    /// compressed kind, which keeps 32-bit colour, or of the plain kind, packed into 16 bits.
    void enqueueAtf(std::string_view name);
    void enqueuePng(std::string_view name);
    /// Enqueues an atlas of that kind: its updated copy in the storage directory if the updates list one, else its
    /// packaged files.
    void enqueue(std::string_view name, AtlasKind kind);
    /// Hands over what is enqueued, in order, and empties the queue.
    std::vector<AtlasFiles> takeQueue() { return std::exchange(queue_, {}); }
    /// The format of the uploads of what was enqueued last.
    TextureFormat textureFormat() const { return format_; }
    /// The files that enqueue() would take for an atlas, without enqueueing them.
    static AtlasFiles filesOf(std::string_view name, AtlasKind kind);

    /// The sounds by name: the file that plays for each. Null for a name that no sound has yet.
    const std::string* getSound(std::string_view name) const { return findIn(sounds_, name); }
    void addSound(std::string_view name, std::string file) {
        sounds_.insert_or_assign(std::string(name), std::move(file));
    }

    /// The names go at once; images that show the atlas go on showing it. An atlas that isn't loaded is ignored.
    void removeTextureAtlas(std::string_view name) { removeAtlas(name); }
    void batchRemoveTextureAtlas(const std::vector<std::string>& names);

protected:
    void init() override;

private:
    /// A descriptor as read: whether its file was there, and the font it describes.
    struct ReadFont {
        bool found = false;
        Result<BitmapFont> font = Error{};
    };

    static std::future<ReadFont> startReading(std::string_view file);
    std::optional<BitmapFont> readFont(std::string_view pageName, std::string_view file,
                                       std::future<ReadFont>& ahead) const;
    void addFontPage(bool stroke, int page, const std::string& name);

    /// The plain font and the stroked one.
    std::optional<BitmapFont> bitmapfont_;
    std::optional<BitmapFont> bitmapfontX_;
    /// Their descriptors being read.
    std::future<ReadFont> plainAhead_;
    std::future<ReadFont> strokeAhead_;
    /// The further pages asked for, by the name of their atlas.
    std::set<std::string, std::less<>> pagesAsked_;
    StringMap<std::string> sounds_;
    /// What is enqueued for the next load, and the format of its uploads.
    std::vector<AtlasFiles> queue_;
    TextureFormat format_ = TextureFormat::bgraPacked4444;
    /// The copies handed out, by name.
    StringMap<TextureAtlas> atlasCopies_;
    StringMap<Ref<TextureRegion>> textureCopies_;
};

}
