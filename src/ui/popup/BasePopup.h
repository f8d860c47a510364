#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The base of every popup. It lies in the root stage's popup layer over a dimmer, which takes every touch that its
/// content doesn't. The layer owns a popup on show: `make<SellPop>(item)->show()` is all that it needs.
class BasePopup : public QMSprite {
public:
    static constexpr double kDimmerAlpha = 0.3;

    explicit BasePopup(double dimmerAlpha = kDimmerAlpha);

    /// Puts the popup on top of its layer. One that is there already keeps its place.
    virtual void show();
    /// Takes it off and releases it, for good.
    virtual void remove();
    /// Only takes it off, for a popup that is shown again.
    virtual void hide() { removeFromParent(); }
    bool isShown() const { return parent() != nullptr; }

protected:
    /// Named "dimmer". `onTap(quad(), ...)` hears a tap beside the content.
    const Ref<QMQuad>& quad() const { return quad_; }
    /// Takes the dimmer out, so that the screen below takes touches.
    void setQuad();
    /// For a popup that sets its dimmer's alpha in a step of its own; the base leaves it as it is.
    virtual void setQuadAlpha() {}

private:
    Ref<QMQuad> quad_;
};

}
