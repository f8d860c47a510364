#pragma once

#include <span>

#include "ui/primitives/QMSprite.h"

namespace veyra {

class FightHero;

/// The banner of a combo, at the edge of its side: the actors' icons slide out in their order. It removes itself.
class ComboSprite : public QMSprite {
public:
    explicit ComboSprite(std::span<const FightHero* const> actors) : actors_(actors.begin(), actors.end()) {}

protected:
    void init() override;

private:
    std::vector<const FightHero*> actors_;
};

}
