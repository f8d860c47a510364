#pragma once

#include "screens/story/RHModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The overview of the story's rewards: the first upgrade of every chapter achieved.
class RoleRewardPanel : public ActivePanel {
public:
    using Parameters = RHModel;

    explicit RoleRewardPanel(RHModel story)
        : ActivePanel({.pngs = {"raidHistory"}, ._blackQuad = true}), story_(std::move(story)) {}

protected:
    void init() override;

private:
    RHModel story_;
};

}
