#pragma once

#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

/// The small icon of an account-wide bonus: its picture, or a stand-in, in the frame of an upgrade. It is named by
/// its picture and centred on its position.
class RoleBuff : public QMQuadBatch {
public:
    explicit RoleBuff(std::string icon) : icon_(std::move(icon)) {}

    void init() override;

private:
    std::string icon_;
};

}
