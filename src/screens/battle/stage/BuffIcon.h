#pragma once

#include <map>

#include "ui/primitives/QMSprite.h"

namespace veyra {

class TextureRegion;

/// One slot for the icons of a unit's buffs, placed by its centre. Several take turns, in the order of their arrival.
/// It stands in its layer only while it holds icons.
class BuffIcon : public QMSprite {
public:
    static constexpr double kSide = 41;

    /// The layer that it goes to when a buff lands on an empty slot.
    explicit BuffIcon(const Ref<DisplayContainer>& layer = nullptr) : layer_(layer) {}

    /// The empty name is no icon. Buffs that share an icon show it once, and it stays until the last of them ends.
    void addBuffIcon(const std::string& name);
    void removeBuffIcon(const std::string& name);

    bool isShow() const { return !names_.empty(); }
    const std::string& shownName() const { return shown_; }

protected:
    void init() override;

private:
    void cycle();
    void showAt(std::size_t position);

    std::vector<std::string> names_;
    /// The picture of each name, in step with the names: taken when the name arrives.
    std::vector<Ref<TextureRegion>> textures_;
    /// How many of the unit's buffs show each of the names.
    std::map<std::string, int, std::less<>> holders_;
    /// The place in the list whose icon is shown, which a removal leaves as it is, also when it empties the slot.
    std::size_t position_ = 0;
    std::string shown_;
    Ref<QMImage> picture_;
    bool cycling_ = false;
    /// Where an emptied slot goes back to when a buff lands again.
    WeakRef<DisplayContainer> layer_;
};

}
