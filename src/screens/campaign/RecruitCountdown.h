#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The portrait of the summoner who offers to join, centred on its position, over the time that the offer has left.
/// A tap opens the recruit panel. It announces kComplete once the offer has run out or is gone.
class RecruitCountdown : public QMSprite {
public:
    explicit RecruitCountdown(std::string summonerId) : summonerId_(std::move(summonerId)) {}

private:
    void init() override;
    void refresh();

    std::string summonerId_;
    Ref<QMQuadText> timeLeft_;
};

}
