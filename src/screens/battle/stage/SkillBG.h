#pragma once

#include "ui/primitives/QMImage.h"

namespace veyra {

/// A skill's backdrop. It fades in over the map, stays for its time, fades out and removes itself. It stands in the
/// middle of the field at its picture's size; the skill that lays it scales it.
class SkillBG : public QMImage {
public:
    /// Without a time it stays a second and a half.
    SkillBG(std::string_view picture, double seconds);

protected:
    void init() override;

private:
    double seconds_;
};

}
