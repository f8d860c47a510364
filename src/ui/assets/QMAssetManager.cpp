#include "ui/assets/QMAssetManager.h"

#include "platform/Directory.h"
#include "support/Log.h"

namespace veyra {

void QMAssetManager::loadFont() {
    if (!plainFont_) plainFont_ = readFont(kPlainFontPage, "assets/fonts/font.xml");
    if (!strokeFont_) strokeFont_ = readFont(kStrokeFontPage, "assets/fonts/strokeFont.xml");
}

const BitmapFont* QMAssetManager::font(bool stroke) const {
    const auto& font = stroke ? strokeFont_ : plainFont_;
    if (!font) logMissing("font", stroke ? kStrokeFontPage : kPlainFontPage);
    return font ? &*font : nullptr;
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
