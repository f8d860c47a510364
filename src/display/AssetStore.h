#pragma once

#include <map>
#include <set>
#include <vector>

#include "display/TextureAtlas.h"
#include "support/Signal.h"

namespace veyra {

class AssetStore;

/// A claim on an atlas by its name, taken by whatever draws from it for as long as it is shown. The atlas is given
/// back when its last claim goes, unless the store keeps it for good. Move-only; an empty one claims nothing, and one
/// that outlives its store does nothing.
class AtlasHold {
public:
    AtlasHold() = default;
    AtlasHold(AtlasHold&& other) noexcept;
    AtlasHold& operator=(AtlasHold&& other) noexcept;
    ~AtlasHold() { reset(); }

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !store_.expired(); }
    /// Lets go of the claim now.
    void reset();

private:
    friend class AssetStore;
    AtlasHold(WeakRef<AssetStore> store, std::string name) : store_(std::move(store)), name_(std::move(name)) {}

    WeakRef<AssetStore> store_;
    std::string name_;
};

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
    /// Null if there is no atlas of that name.
    const TextureAtlas* findAtlas(std::string_view name) const;
    /// The names of the atlases, in the order in which they were added.
    std::vector<std::string> atlasNames() const;

    /// Null if no atlas has it.
    Ref<TextureRegion> getTexture(std::string_view name) const;
    /// Every texture whose name begins with the prefix, sorted by name as text without regard to case.
    std::vector<Ref<TextureRegion>> getTextures(std::string_view prefix) const;
    /// Claims an atlas, loaded or still to come. An atlas that nobody has claimed yet stays until it is removed or
    /// claimed and let go; one whose last claim went before it arrived is not added when it does.
    AtlasHold hold(std::string_view name);
    /// Keeps an atlas for as long as the store lasts, whoever claims it and lets go.
    void keepForGood(std::string_view name);
    /// How many claims an atlas has.
    int holders(std::string_view name) const;
    /// Removes an atlas that nothing claims and that is not kept for good; one still claimed or kept stays.
    void giveBack(std::string_view name);

    /// The decoded pixels of the pictures that the atlases hold, four bytes a pixel, each picture counted once.
    std::size_t textureBytes() const;

    /// An atlas has been added or removed, so whatever was remembered of earlier answers is stale.
    Signal<> changed;

private:
    struct Entry {
        std::string name;
        TextureAtlas atlas;
    };

    friend class AtlasHold;

    bool erase(std::string_view name);
    void letGo(std::string_view name);

    std::vector<Entry> atlases_;  ///< The newest first.
    /// Each name's region in the newest atlas that has it, for every name found or added since.
    mutable StringMap<Ref<TextureRegion>> found_;
    std::map<std::string, int, std::less<>> holds_;
    std::set<std::string, std::less<>> lasting_;
    /// Atlases whose last claim went while they were still on their way.
    std::set<std::string, std::less<>> unwanted_;
};

}
