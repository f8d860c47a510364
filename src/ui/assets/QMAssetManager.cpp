/*
 * Turns atlas names into the files to load, builds the two bitmap fonts and hands out copies of
 * atlases and pictures. For each name, the enqueue methods choose between an updated and a
 * packaged pair of files, and the queue keeps them in order until takeQueue() empties it. A font
 * needs its first page in the store and its descriptor, which may be read on another thread
 * beforehand; further pages come through PngLoader and are attached when it calls back. The copies
 * live in two maps that are pruned whenever the store reports a change.
 */
#include "ui/assets/QMAssetManager.h"

#include <fmt/format.h>

#include "net/PlatformFile.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/Directory.h"
#include "support/Log.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMutils.h"
#include "ui/primitives/QMMovieClip.h"

namespace veyra {

namespace {

constexpr std::string_view kPlainFontFile = "assets/fonts/font.xml";
constexpr std::string_view kStrokeFontFile = "assets/fonts/strokeFont.xml";

}

void QMAssetManager::init() {
    AssetStore::init();
    // A copy goes with its atlas, so that the atlas's texture can leave the graphics card.
    changed.connect(this, [this] {
        // Erasing the entry destroys the copy, so a pointer from getTextureAtlas() must not be
        // kept past the removal of its atlas.
        std::erase_if(atlasCopies_, [this](const auto& copy) { return !hasAtlas(copy.first); });
        std::erase_if(textureCopies_, [this](const auto& copy) { return !getTexture(copy.first); });
    });
}

void QMAssetManager::readFontsAhead() {
    // A reading under way is left alone: assigning over a future from std::async would block here
    // until its thread had finished.
    if (!bitmapfont_ && !plainAhead_.valid()) plainAhead_ = startReading(kPlainFontFile);
    if (!bitmapfontX_ && !strokeAhead_.valid()) strokeAhead_ = startReading(kStrokeFontFile);
}

void QMAssetManager::loadFont() {
    // readFont() uses up the future, so if the font can't be built, a later call starts a fresh
    // reading and tries again.
    if (!bitmapfont_) bitmapfont_ = readFont(kPlainFontPage, kPlainFontFile, plainAhead_);
    if (!bitmapfontX_) bitmapfontX_ = readFont(kStrokeFontPage, kStrokeFontFile, strokeAhead_);
}

namespace {

TextureFormat formatOf(AtlasKind kind) {
    return kind == AtlasKind::Atf ? TextureFormat::bgra : TextureFormat::bgraPacked4444;
}

std::string updatedPictureOf(std::string_view name, AtlasKind kind) {
    return std::string(name) + (kind == AtlasKind::Atf ? ".atf" : ".png");
}

AtlasFiles packagedFilesOf(std::string_view name, AtlasKind kind) {
    const bool isAtf = kind == AtlasKind::Atf;
    // For a plain atlas "ui" this gives "assets/atf/pngs/ui.png" and "assets/xml/pngs/ui.xml". The
    // Atf kind uses the folder "atfs/", and packageByAtf changes only the picture's extension: the
    // format follows the kind, even where the picture is a .png.
    const auto path = (isAtf ? "atfs/" : "pngs/") + std::string(name);
    const auto* extension = isAtf && PlatformFile::instance().packageByAtf ? ".atf" : ".png";
    return {std::string(name), packageDirectory(), "assets/atf/" + path + extension, "assets/xml/" + path + ".xml",
            formatOf(kind)};
}

}

AtlasFiles QMAssetManager::filesOf(std::string_view name, AtlasKind kind) {
    const auto picture = updatedPictureOf(name, kind);
    // The picture's entry alone decides for both files, so a picture and its descriptor are taken
    // from the same directory.
    if (!QMutils::checkFileSourse(picture)) return packagedFilesOf(name, kind);
    return {std::string(name), storageDirectory(), UpdatedFiles::storedName(picture),
            UpdatedFiles::storedName(std::string(name) + ".xml"), formatOf(kind)};
}

void QMAssetManager::enqueueAtf(std::string_view name) {
    format_ = formatOf(AtlasKind::Atf);
    queue_.push_back(packagedFilesOf(name, AtlasKind::Atf));
}

void QMAssetManager::enqueuePng(std::string_view name) {
    format_ = formatOf(AtlasKind::Png);
    queue_.push_back(packagedFilesOf(name, AtlasKind::Png));
}

void QMAssetManager::enqueue(std::string_view name, AtlasKind kind) {
    if (!UpdatedFiles::instance().checkFileSourse(updatedPictureOf(name, kind))) {
        return kind == AtlasKind::Atf ? enqueueAtf(name) : enqueuePng(name);
    }
    // Each queued entry carries its own format too; this field tells only of the latest one.
    format_ = formatOf(kind);
    queue_.push_back(filesOf(name, kind));
}

Ref<QMImage> QMAssetManager::getIMG(std::string_view name) const {
    const auto texture = getTexture(name);
    return texture ? make<QMImage>(texture, name) : nullptr;
}

Ref<QMMovieClip> QMAssetManager::getMC(std::string_view name, int fps) {
    return make<QMMovieClip>(name, fps);
}

const BitmapFont* QMAssetManager::font(bool stroke) const {
    const auto& font = stroke ? bitmapfontX_ : bitmapfont_;
    if (!font) logMissing("font", stroke ? kStrokeFontPage : kPlainFontPage);
    // The pointer leads into the member itself. It stays good because loadFont() never replaces a
    // font that is built.
    return font ? &*font : nullptr;
}

void QMAssetManager::loadFontPages(bool stroke, const std::vector<int>& pages) {
    const auto& font = stroke ? bitmapfontX_ : bitmapfont_;
    // Leaves before any name is noted, so the same pages can still be asked for once the font is
    // built.
    if (!font) return;
    for (const int page : pages) {
        auto name = fmt::format("{}_{}", stroke ? "strokeFont" : "font", page);
        // The name, such as "strokeFont_1", is noted as it is asked for and never taken out. Texts
        // that need the same page while it loads therefore start no second load, and a page that
        // failed isn't tried again.
        if (font->hasPage(page) || !pagesAsked_.insert(name).second) continue;
        keepForGood(name);
        // A page that can't be read is logged by the loader; its glyphs go on showing nothing.
        PngLoader::load({name}, this, [this, stroke, page, name] { addFontPage(stroke, page, name); });
    }
}

void QMAssetManager::addFontPage(bool stroke, int page, const std::string& name) {
    auto& font = stroke ? bitmapfontX_ : bitmapfont_;
    const auto picture = getTexture(name);
    // The picture is missing here if the loader couldn't read it, which it has logged itself.
    if (!font || !picture) return;
    // On an error neither signal goes out, as there are no new glyphs to set the texts with.
    if (const auto error = font->addPage(page, *picture)) return logWarning("{}: {}", name, error->message);
    fontPageAdded.emit();
    textsSetAgain.emit();
}

const TextureAtlas* QMAssetManager::getTextureAtlas(std::string_view name) {
    if (const auto* copy = findIn(atlasCopies_, name)) return copy;
    const auto* atlas = findAtlas(name);
    // Null is not remembered, so a name asked for too early is looked up afresh the next time.
    return atlas ? &atlasCopies_.emplace(name, *atlas).first->second : nullptr;
}

Ref<TextureRegion> QMAssetManager::getCopyTexture(std::string_view name) {
    if (const auto* copy = findIn(textureCopies_, name)) return *copy;
    const auto texture = getTexture(name);
    return texture ? textureCopies_.emplace(name, make<TextureRegion>(*texture)).first->second : nullptr;
}

void QMAssetManager::batchRemoveTextureAtlas(const std::vector<std::string>& names) {
    for (const auto& name : names) removeTextureAtlas(name);
}

std::future<QMAssetManager::ReadFont> QMAssetManager::startReading(std::string_view file) {
    // The folder is found here, since the thread touches no service.
    return std::async(std::launch::async, [folder = packageDirectory(), file = std::string(file)] {
        const auto descriptor = folder.read(file);
        if (!descriptor) return ReadFont{};
        return ReadFont{.found = true, .font = BitmapFont::read(*descriptor, file)};
    });
}

std::optional<BitmapFont> QMAssetManager::readFont(std::string_view pageName, std::string_view file,
                                                   std::future<ReadFont>& ahead) const {
    const auto page = getTexture(pageName);
    // Waits for the thread, after starting one if nothing was read ahead. This comes before the
    // page is checked, so the future is used up on every path.
    auto read = (ahead.valid() ? ahead : ahead = startReading(file)).get();
    if (!page || !read.found) {
        logMissing("font", page ? file : pageName);
        return std::nullopt;
    }
    auto& font = read.font;
    if (font) {
        // A failure to add the page replaces the font in the result, so that it reaches the same
        // log line as a descriptor that couldn't be parsed.
        if (auto error = font->addFirstPage(*page, file)) font = std::move(*error);
    }
    if (font) return std::move(*font);
    logWarning("{}", font.error().message);
    return std::nullopt;
}

}
