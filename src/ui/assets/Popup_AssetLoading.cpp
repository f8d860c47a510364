#include "ui/assets/Popup_AssetLoading.h"

#include "ui/core/QMGameStage.h"

namespace veyra {
namespace {

constexpr double kDimmerAlpha = 0.3;

}

Popup_AssetLoading& Popup_AssetLoading::instance() {
    return singleton<Popup_AssetLoading>();
}

void Popup_AssetLoading::show() {
    // It is removed long before it is first shown, when its picture may not be loaded yet.
    if (children().empty()) {
        addDimmer(kDimmerAlpha);
        addImage("assetLoading", kDesignCenter, {.centered = true});
    }
    QMGame::gameStage().addPopup(refOf(this));
}

}
