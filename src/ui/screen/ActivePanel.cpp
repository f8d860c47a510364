#include "ui/screen/ActivePanel.h"

#include <algorithm>

#include "ui/assets/PngLoader.h"
#include "ui/assets/Popup_AssetLoading.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/figure/BoneContainer.h"
#include "ui/figure/SkeletonLoader.h"

namespace veyra {
namespace {

constexpr double kBackdropAlpha = 0.5;

/// The atlases of the panel that was constructed last. In a switch that is the incoming one, so the outgoing panel
/// leaves these loaded.
struct LatestAtlases {
    std::vector<std::string> names;
};

/// The atlases of the start-up, kept for the whole game.
struct LastingAtlases {
    std::vector<std::string> names;
};

}

ActivePanel::ActivePanel(PanelOptions options) : options_(std::move(options)) {
    singleton<LatestAtlases>().names = options_.pngs;
}

void ActivePanel::finishConstruction() {
    if (!hasAssets()) build();
}

ActiveWorld* ActivePanel::parentWorld() const {
    const auto world = parentWorld_.lock();
    return world ? world.get() : QMGame::gameStage().curWorld().get();
}

void ActivePanel::commit(Callback<> onReady) {
    if (!hasAssets()) return onReady();

    Popup_AssetLoading::instance().show();
    const auto queue = loading_ = make<Queue>();
    if (!options_.pngs.empty()) queue->addQueue(make<PngLoader>(options_.pngs));
    for (const auto& bone : options_.bones) queue->addQueue(make<SkeletonLoader>(bone));
    queue->addQueue(this, [this, onReady] {
        loading_ = nullptr;
        built_ ? Popup_AssetLoading::instance().remove() : build();
        onReady();
    });
    queue->commit();
}

void ActivePanel::build() {
    Popup_AssetLoading::instance().remove();
    built_ = true;
    if (options_.backdrop) {
        quadBg_ = addDimmer(kBackdropAlpha, [this] { touchQuad(); });
    }
    addEventListener(kAddedToStage, this, &ActivePanel::reload);
    addEventListener(kRemovedFromStage, this, &ActivePanel::release);
    init();
    dispatchEventWith(PanelEvent::Init_Complete_Event);
}

void ActivePanel::reload() {
    auto* world = parentWorld();
    if (!world) return;
    for (const auto section : options_.dataEvents) world->registeDataEvent(section, this, &ActivePanel::update);
    registeWorldData();
}

void ActivePanel::release() {
    if (ended_) return;
    const auto self = refOf(this);
    removeEventListener(kAddedToStage, this, &ActivePanel::reload);
    removeEventListener(kRemovedFromStage, this, &ActivePanel::release);
    if (auto* world = parentWorld()) world->unregisteDataEvents(this);
    if (std::exchange(loading_, nullptr)) Popup_AssetLoading::instance().remove();
    if (options_.needDispose) removeOwnAtlases();
    if (isBar_) return giveBackTouchLocks();

    ended_ = true;
    BasePanel::release();
    if (const auto world = parentWorld_.lock()) world->onPanelGone(*this);
}

void ActivePanel::keepLoaded(std::string_view atlas) {
    auto& lasting = singleton<LastingAtlases>().names;
    if (std::ranges::find(lasting, atlas) == lasting.end()) lasting.emplace_back(atlas);
}

void ActivePanel::removeOwnAtlases() const {
    const auto& kept = singleton<LatestAtlases>().names;
    const auto& lasting = singleton<LastingAtlases>().names;
    for (const auto& atlas : options_.pngs) {
        if (std::ranges::find(kept, atlas) != kept.end() || std::ranges::find(lasting, atlas) != lasting.end())
            continue;
        QMGame::assetManager().removeTextureAtlas(atlas);
    }
}

void ActivePanel::hideNotify() {
    const auto self = refOf(this);
    BasePanel::hideNotify();
    stopBone(*this);
}

void ActivePanel::onShowComplete() {
    dispatchEventWith(WorldEvent::Show_Active_Panel_Complete);
    if (const auto world = parentWorld_.lock(); world && !ended_) world->animationEngine_.itemShown(*this);
    if (tellsGuideWhenShown()) NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void ActivePanel::onHideComplete() {
    dispatchEventWith(WorldEvent::Hide_Active_Panel_Complete);
    if (const auto world = parentWorld_.lock(); world && !ended_) world->animationEngine_.itemHidden(*this);
}

void ActivePanel::onBack() {
    if (auto* world = parentWorld()) world->onBack();
}

void ActivePanel::closeToDefault() {
    if (auto* world = parentWorld()) world->closeToDefault();
}

void ActivePanel::stopBone(DisplayObject& object) {
    if (auto* figure = dynamic_cast<BoneContainer*>(&object)) return figure->stop();
    if (const auto* container = dynamic_cast<DisplayContainer*>(&object)) {
        for (const auto& child : container->children()) stopBone(*child);
    }
}

void ActivePanel::playPanelDownSE() {
    QMGame::gameSound().playSE("se_panel_down");
}

}
