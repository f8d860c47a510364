#include "ui/assets/QMAssetManager.h"

#include <fmt/format.h>

#include "platform/Directory.h"
#include "support/Log.h"
#include "ui/assets/PngLoader.h"

namespace veyra {

void QMAssetManager::loadFont() {
    if (!bitmapfont_) bitmapfont_ = readFont(kPlainFontPage, "assets/fonts/font.xml");
    if (!bitmapfontX_) bitmapfontX_ = readFont(kStrokeFontPage, "assets/fonts/strokeFont.xml");
}

const BitmapFont* QMAssetManager::font(bool stroke) const {
    const auto& font = stroke ? bitmapfontX_ : bitmapfont_;
    if (!font) logMissing("font", stroke ? kStrokeFontPage : kPlainFontPage);
    return font ? &*font : nullptr;
}

void QMAssetManager::loadFontPages(bool stroke, const std::vector<int>& pages) {
    const auto& font = stroke ? bitmapfontX_ : bitmapfont_;
    if (!font) return;
    for (const int page : pages) {
        auto name = fmt::format("{}_{}", stroke ? "strokeFont" : "font", page);
        if (font->hasPage(page) || !pagesAsked_.insert(name).second) continue;
        keepForGood(name);
        // A page that can't be read is logged by the loader; its glyphs go on showing nothing.
        PngLoader::load({name}, this, [this, stroke, page, name] { addFontPage(stroke, page, name); });
    }
}

void QMAssetManager::addFontPage(bool stroke, int page, const std::string& name) {
    auto& font = stroke ? bitmapfontX_ : bitmapfont_;
    const auto picture = getTexture(name);
    if (!font || !picture) return;
    if (const auto error = font->addPage(page, *picture)) return logWarning("{}: {}", name, error->message);
    fontPageAdded.emit();
    textsSetAgain.emit();
}

void QMAssetManager::batchRemoveTextureAtlas(const std::vector<std::string>& names) {
    for (const auto& name : names) removeTextureAtlas(name);
}

std::optional<BitmapFont> QMAssetManager::readFont(std::string_view pageName, std::string_view file) const {
    const auto page = getTexture(pageName);
    const auto descriptor = packageDirectory().read(file);
    if (!page || !descriptor) {
        logMissing("font", page ? file : pageName);
        return std::nullopt;
    }
    auto font = BitmapFont::parse(*page, *descriptor, file);
    if (font) return std::move(*font);
    logWarning("{}", font.error().message);
    return std::nullopt;
}

}
