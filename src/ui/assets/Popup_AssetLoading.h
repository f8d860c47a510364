#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// Covers the screen while a panel or a part of one loads its atlases. Every panel removes it as it is built.
class Popup_AssetLoading : public QMSprite {
public:
    static Popup_AssetLoading& instance();

    void show();
    void remove() { removeFromParent(); }
};

}
