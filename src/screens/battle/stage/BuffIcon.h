#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// One slot for the icons of a unit's buffs, placed by its centre. Several take turns, in the order of their arrival.
class BuffIcon : public QMSprite {
public:
    static constexpr double kSide = 41;

    /// The empty name is no icon.
    void addBuffIcon(const std::string& name);
    void removeBuffIcon(const std::string& name);

    bool isShow() const { return !names_.empty(); }
    const std::string& shownName() const { return shown_; }

private:
    void cycle();
    void showAt(std::size_t position);

    std::vector<std::string> names_;
    std::size_t position_ = 0;
    std::string shown_;
    Ref<QMImage> picture_;
    bool cycling_ = false;
};

}
