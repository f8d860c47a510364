#pragma once

#include <optional>

#include "display/AssetStore.h"
#include "display/BitmapFont.h"

namespace veyra {

/// The atlases that PngLoader has loaded, and the two bitmap fonts.
class QMAssetManager : public AssetStore {
public:
    /// The atlases that hold the fonts' pages.
    static constexpr std::string_view kPlainFontPage = "font_0";
    static constexpr std::string_view kStrokeFontPage = "strokeFont_0";

    /// Builds the fonts from their pages, which must be loaded. A font that is built already stays.
    void loadFont();
    /// Null, and logged, until it is built.
    const BitmapFont* font(bool stroke) const;

    /// The names go at once; images that show the atlas go on showing it. An atlas that isn't loaded is ignored.
    void removeTextureAtlas(std::string_view name) { removeAtlas(name); }
    void batchRemoveTextureAtlas(const std::vector<std::string>& names);

private:
    std::optional<BitmapFont> readFont(std::string_view pageName, std::string_view file) const;

    std::optional<BitmapFont> plainFont_;
    std::optional<BitmapFont> strokeFont_;
};

}
