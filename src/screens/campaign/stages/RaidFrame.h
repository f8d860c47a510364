#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The window of the stage lists and the stage details, with its title and back button. It is added at 0, 0, so what a
/// panel puts into it is placed in the design area. Its pictures are in the atlas kAtlas.
class RaidFrame : public QMSprite {
public:
    static constexpr const char* kAtlas = "raid";
    /// A title in the gold of the stage list's, at the size of the titles of screens.
    static constexpr TextStyle kTitleStyle{.size = kTypeScale[0], .color = 0xF4DA9B, .stroke = true};

    enum class Length { Long, Short };

    explicit RaidFrame(std::string title, Length length = Length::Long, const TextStyle& titleStyle = kTitleStyle)
        : title_(std::move(title)), length_(length), titleStyle_(titleStyle) {}

    void addSeparator(double y);

protected:
    void init() override;

private:
    std::string title_;
    Length length_;
    TextStyle titleStyle_;
};

}
