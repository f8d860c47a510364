#include "ui/assets/Popup_AssetLoading.h"

namespace veyra {

Popup_AssetLoading& Popup_AssetLoading::instance() {
    return singleton<Popup_AssetLoading>();
}

void Popup_AssetLoading::show() {
    // It is removed long before it is first shown, when its picture may not be loaded yet.
    if (!picture_) picture_ = addImage("assetLoading", kDesignCenter, {.isRePivot = true});
    BasePopup::show();
}

}
