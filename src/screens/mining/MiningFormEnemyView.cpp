#include "screens/mining/MiningFormEnemyView.h"

#include <cmath>

#include "screens/common/Icons.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kCentre{40, 50};

}

bool MiningFormEnemyView::fallen(double hp) {
    // What has no number counts as nothing left.
    return !std::isfinite(hp) || std::trunc(hp) == 0;
}

void MiningFormEnemyView::init() {
    pushEmptyLayers();
    if (config.hero) {
        auto icon = heroIcon(*config.hero);
        icon->setScale(0.85);
        icon->setPosition(pos() + kCentre);
        addToLayer(icon);
    }
    // The mask and the mark are in every cell, seen only over a fallen defender.
    const bool dead = fallen(config.hp);
    for (const auto* picture : {"black_mask", "tf_hasDead"}) {
        auto mark = QMutils::getIMG(picture, {.isRePivot = true, .scale = picture[0] == 'b' ? 0.8 : 1.0});
        if (!mark) continue;
        mark->setPosition(pos() + kCentre);
        mark->setVisible(dead);
        addToLayer(mark);
    }
}

}
