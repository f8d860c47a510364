#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A skill's backdrop. It fades in over the map, stays for its time, fades out and removes itself.
class SkillBG : public QMSprite {
public:
    /// Without a time it stays a second and a half.
    SkillBG(std::string picture, double seconds) : picture_(std::move(picture)), seconds_(seconds) {}

protected:
    void init() override;

private:
    std::string picture_;
    double seconds_;
};

}
