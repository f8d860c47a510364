#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// Covers the screen while a panel or a part of one loads its atlases. Every panel removes it as it is built.
class Popup_AssetLoading : public BasePopup {
public:
    static Popup_AssetLoading& instance();

    void show() override;
    void remove() override { hide(); }

private:
    Ref<QMImage> picture_;
};

}
