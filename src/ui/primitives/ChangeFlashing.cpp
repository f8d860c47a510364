/*
 * The cycle is a chain of two tweens on the batch's own alpha, each starting the other as it
 * completes. Removing the tweens therefore breaks the chain and leaves the alpha where it was.
 */
#include "ui/primitives/ChangeFlashing.h"

#include <algorithm>

#include "ui/core/QMGame.h"
#include "ui/primitives/Options.h"

namespace veyra {
namespace {

constexpr double kHoldSeconds = 1;
constexpr double kFadeOutSeconds = 1;
constexpr double kFadeInSeconds = 0.5;

}

void ChangeFlashing::updateList(SharedList list) {
    // A null list becomes an empty one, so the other methods can use list_ unchecked.
    list_ = list ? std::move(list) : std::make_shared<List>();
    std::erase(*list_, nullptr);
    showFirst();
}

void ChangeFlashing::changeProp() {
    stopFlashing();
    for (const auto& object : *list_) object->setAlpha(kNearlyOpaque);
    showFirst();
    auto fadeOut = QMGame::juggler().tween(this, kFadeOutSeconds);
    fadeOut.delay(kHoldSeconds).to(prop::alpha, 0).onComplete(this, [this] { showNext(); });
}

void ChangeFlashing::stopFlashing() {
    QMGame::juggler().removeTweens(this);
}

void ChangeFlashing::showFirst() {
    reset();
    if (!list_->empty()) addObject(list_->front());
}

void ChangeFlashing::showNext() {
    // The last entry comes to the front: A, B, C becomes C, A, B, and C is shown.
    if (!list_->empty()) std::ranges::rotate(*list_, list_->end() - 1);
    showFirst();
    auto fadeIn = QMGame::juggler().tween(this, kFadeInSeconds);
    fadeIn.to(prop::alpha, kNearlyOpaque).onComplete(this, [this] { changeProp(); });
}

}
