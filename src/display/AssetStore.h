#pragma once

#include <vector>

#include "display/TextureAtlas.h"
#include "support/Signal.h"

namespace veyra {

/// Finds textures by name across all loaded atlases. Of two with one name, that of the later atlas is found.
class AssetStore : public Object {
public:
    /// Replaces an atlas of the same name.
    void addAtlas(std::string name, TextureAtlas atlas);
    /// Adds a picture that has no descriptor, as an atlas with one region of its own name.
    void addTexture(std::string name, Ref<TextureRegion> texture);
    /// The names go at once; the picture leaves the graphics card with the last image that shows it.
    void removeAtlas(std::string_view name);
    bool hasAtlas(std::string_view name) const;

    /// Null if no atlas has it.
    Ref<TextureRegion> getTexture(std::string_view name) const;
    /// Every texture whose name begins with the prefix, sorted by name as text without regard to case.
    std::vector<Ref<TextureRegion>> getTextures(std::string_view prefix) const;
    /// The decoded pixels of the pictures that the atlases hold, four bytes a pixel, each picture counted once.
    std::size_t textureBytes() const;

    /// An atlas has been added or removed, so whatever was remembered of earlier answers is stale.
    Signal<> changed;

private:
    struct Entry {
        std::string name;
        TextureAtlas atlas;
    };

    bool erase(std::string_view name);

    std::vector<Entry> atlases_;  ///< The newest first.
};

}
