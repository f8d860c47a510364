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
    /// Whether the title or the back button goes in first, over the window; or whether the owner adds the back button
    /// with addBack() once all that it puts into the window is in.
    enum class Order { TitleFirst, BackFirst, BackLast };

    explicit RaidFrame(std::string title, Length length = Length::Long, const TextStyle& titleStyle = kTitleStyle,
                       Order order = Order::TitleFirst)
        : title_(std::move(title)), length_(length), titleStyle_(titleStyle), order_(order) {}

    void addSeparator(double y);
    void addBack();

protected:
    void init() override;

private:
    std::string title_;
    Length length_;
    TextStyle titleStyle_;
    Order order_;
};

}
