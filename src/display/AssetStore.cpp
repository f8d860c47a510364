/*
 * Holds the loaded atlases, an index from region names to textures, and a count of claims for each
 * atlas name. hold raises the count, and resetting or destroying the AtlasHold lowers it through
 * letGo, which at zero removes the atlas, or marks it unwanted if it has not arrived. addAtlas
 * looks at that mark before it adds anything. Replacing and removing both go through erase, which
 * takes the atlas's own entries out of the index, and every change to the list is followed by the
 * changed signal.
 */
#include "display/AssetStore.h"

#include <map>
#include <set>
#include <utility>

#include "support/Text.h"

namespace veyra {

// The exchange leaves the source without a store, so its destructor gives nothing back and the
// claim is still counted once.
AtlasHold::AtlasHold(AtlasHold&& other) noexcept
    : store_(std::exchange(other.store_, {})), name_(std::move(other.name_)) {}

AtlasHold& AtlasHold::operator=(AtlasHold&& other) noexcept {
    if (this != &other) {
        // The claim held so far has to go before its store and name are overwritten, or its count
        // would never come down.
        reset();
        store_ = std::exchange(other.store_, {});
        name_ = std::move(other.name_);
    }
    return *this;
}

void AtlasHold::reset() {
    // store_ is emptied first, so a second reset, or the destructor after a reset, does not lower
    // the count again. If the store is gone, lock gives null and there is nothing to do.
    if (const auto store = std::exchange(store_, {}).lock()) store->letGo(name_);
}

AtlasHold AssetStore::hold(std::string_view name) {
    const auto found = holds_.try_emplace(std::string(name), 0).first;
    ++found->second;
    // An atlas still on its way is wanted again, so it must not be dropped when it arrives.
    if (const auto unwanted = unwanted_.find(name); unwanted != unwanted_.end()) unwanted_.erase(unwanted);
    // The hold gets a weak reference, so claims do not keep the store alive. The store itself must
    // be owned by a shared pointer for shared_from_this to work.
    return {std::static_pointer_cast<AssetStore>(shared_from_this()), found->first};
}

void AssetStore::keepForGood(std::string_view name) {
    lasting_.emplace(name);
    if (const auto unwanted = unwanted_.find(name); unwanted != unwanted_.end()) unwanted_.erase(unwanted);
}

int AssetStore::holders(std::string_view name) const {
    const auto found = holds_.find(name);
    return found == holds_.end() ? 0 : found->second;
}

void AssetStore::giveBack(std::string_view name) {
    if (holders(name) == 0 && !lasting_.contains(name)) removeAtlas(name);
}

void AssetStore::letGo(std::string_view name) {
    const auto found = holds_.find(name);
    // Of two claims, the first to go lowers the count to 1 and stops here; the second reaches 0
    // and goes on.
    if (found == holds_.end() || --found->second > 0) return;
    // The name views the string inside the AtlasHold and not the key erased here, so it can still
    // be read below.
    holds_.erase(found);
    if (lasting_.contains(name)) return;
    if (hasAtlas(name)) {
        removeAtlas(name);
    } else {
        unwanted_.emplace(name);
    }
}

void AssetStore::addAtlas(std::string name, TextureAtlas atlas) {
    // Asked for by a screen that has gone before it arrived: nobody would give it back.
    if (const auto unwanted = unwanted_.find(name); unwanted != unwanted_.end()) {
        // The mark is good for one arrival: if the atlas is loaded again later, it is added.
        unwanted_.erase(unwanted);
        return;
    }
    // Called directly and not through removeAtlas, so that a replacement emits changed once, when
    // the new atlas is in place.
    erase(name);
    // The newest atlas is found first, so its names take over the index.
    for (const auto& [region, texture] : atlas.regions) found_.insert_or_assign(region, texture);
    // Inserting at the front moves the other entries, so pointers from an earlier findAtlas no
    // longer hold.
    atlases_.insert(atlases_.begin(), {std::move(name), std::move(atlas)});
    changed.emit();
}

void AssetStore::addTexture(std::string name, Ref<TextureRegion> texture) {
    TextureAtlas atlas;
    // The name is needed as the region's key first, so it is moved only in the call below.
    atlas.regions[name] = std::move(texture);
    addAtlas(std::move(name), std::move(atlas));
}

void AssetStore::removeAtlas(std::string_view name) {
    if (erase(name)) changed.emit();
}

bool AssetStore::hasAtlas(std::string_view name) const {
    return std::ranges::find(atlases_, name, &Entry::name) != atlases_.end();
}

const TextureAtlas* AssetStore::findAtlas(std::string_view name) const {
    const auto found = std::ranges::find(atlases_, name, &Entry::name);
    return found == atlases_.end() ? nullptr : &found->atlas;
}

std::vector<std::string> AssetStore::atlasNames() const {
    std::vector<std::string> names;
    // The list runs from newest to oldest, so it is read backwards to give the order of adding.
    for (auto entry = atlases_.rbegin(); entry != atlases_.rend(); ++entry) names.push_back(entry->name);
    return names;
}

Ref<TextureRegion> AssetStore::getTexture(std::string_view name) const {
    if (const auto* region = findIn(found_, name)) return *region;
    // A name that a removed atlas took out of the index may still lie in an older one.
    for (const Entry& entry : atlases_) {
        // The first hit is in the newest atlas that has the name, and it is put back into the
        // index. A miss is not remembered, so an unknown name searches every atlas each time.
        if (auto region = entry.atlas.find(name)) return found_.try_emplace(std::string(name), region).first->second;
    }
    return nullptr;
}

std::vector<Ref<TextureRegion>> AssetStore::getTextures(std::string_view prefix) const {
    // The exact name is part of the key, so that names that differ only in case both count.
    std::map<std::pair<std::string, std::string_view>, Ref<TextureRegion>> sorted;
    for (const Entry& entry : atlases_) {
        for (const auto& [name, region] : entry.atlas.regions) {
            // Newer atlases come first and try_emplace keeps what is there, so the newest region
            // of a name wins. The views in the keys point into the atlases, which do not change
            // during this call.
            if (name.starts_with(prefix)) sorted.try_emplace({toLowerAscii(name), name}, region);
        }
    }
    std::vector<Ref<TextureRegion>> textures;
    for (auto& [key, region] : sorted) textures.push_back(std::move(region));
    return textures;
}

std::size_t AssetStore::textureBytes() const {
    std::set<const Texture*> counted;
    std::size_t bytes = 0;
    for (const Entry& entry : atlases_) {
        // The regions of an atlas mostly share one picture.
        const Texture* last = nullptr;
        for (const auto& [name, region] : entry.atlas.regions) {
            const Texture* texture = region ? region->texture().get() : nullptr;
            // Comparing with the last picture skips a run of regions that share it without a
            // search in the set. The set catches pictures that return later or in another atlas.
            if (!texture || texture == std::exchange(last, texture) || !counted.insert(texture).second) continue;
            bytes += texture->bytes();
        }
    }
    return bytes;
}

bool AssetStore::erase(std::string_view name) {
    const auto found = std::ranges::find(atlases_, name, &Entry::name);
    if (found == atlases_.end()) return false;
    for (const auto& [region, texture] : found->atlas.regions) {
        const auto indexed = found_.find(region);
        // An entry that points to another texture belongs to a different atlas with the same
        // region name, and must stay.
        if (indexed != found_.end() && indexed->second == texture) found_.erase(indexed);
    }
    atlases_.erase(found);
    return true;
}

}
