#include "ui/screen/ActivePanel.h"

#include "ui/assets/PngLoader.h"
#include "ui/assets/Popup_AssetLoading.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/figure/BoneContainer.h"
#include "ui/figure/SkeletonLoader.h"

namespace veyra {
namespace {

constexpr double kBackdropAlpha = 0.5;

/// The atlases of the panel made last stay until another panel is made, even once that panel is released: the panel
/// a world is left on goes at the world's hide, and is built anew with the same atlases when the world shows again.
struct LatestAtlases : Object {
    std::vector<AtlasHold> holds;
};

}

ActivePanel::ActivePanel(PanelOptions options) : options_(std::move(options)) {
    auto& assets = QMGame::assetManager();
    for (const auto& atlas : options_.held) {
        if (!assets.hasAtlas(atlas)) options_.pngs.push_back(atlas);
    }
    std::vector<AtlasHold> latest;
    for (const auto* list : {&options_.pngs, &options_.atfs, &options_.held}) {
        for (const auto& atlas : *list) {
            atlases_.push_back(assets.hold(atlas));
            latest.push_back(assets.hold(atlas));
        }
    }
    // Taken before the last ones go, so that what both panels list is never given back in between.
    singleton<LatestAtlases>().holds = std::move(latest);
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
    if (!options_.atfs.empty()) queue->addQueue(make<PngLoader>(options_.atfs, AtlasKind::Atf));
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
    if (options_._blackQuad) {
        quadBg_ = addDimmer(kBackdropAlpha, [this] { touchQuad(); });
    }
    addEventListener(kAddedToStage, this, &ActivePanel::reload);
    addEventListener(kRemovedFromStage, this, &ActivePanel::leaveStage);
    // Announced before the panel's own init() builds its content: a world that waits for it puts the panel in place
    // first.
    dispatchEventWith(PanelEvent::Init_Complete_Event);
    init();
}

void ActivePanel::reload() {
    auto* world = parentWorld();
    if (!world) return;
    for (const auto section : options_.dataEvents) world->registeDataEvent(section, this, &ActivePanel::update);
    registeWorldData();
}

void ActivePanel::unsubscribe() {
    removeEventListener(kAddedToStage, this, &ActivePanel::reload);
    removeEventListener(kRemovedFromStage, this, &ActivePanel::leaveStage);
    unregisteWorldData();
    if (auto* world = parentWorld()) world->unregisteDataEvents(this);
    if (std::exchange(loading_, nullptr)) Popup_AssetLoading::instance().remove();
}

void ActivePanel::stow() {
    const auto self = refOf(this);
    unsubscribe();
    // A bar is shown again with its world, so it goes on holding its atlases.
    giveBackTouchLocks();
}

void ActivePanel::endLife() {
    if (ended_) return;
    unsubscribe();
    letGoOfAtlases();
    ended_ = true;
    BasePanel::endLife();
    if (const auto world = parentWorld_.lock()) world->onPanelGone(*this);
}

void ActivePanel::letGoOfAtlases() {
    if (!options_.needDispose) {
        for (const auto& atlas : atlases_) QMGame::assetManager().keepForGood(atlas.name());
    }
    atlases_.clear();
}

void ActivePanel::hideNotify() {
    const auto self = refOf(this);
    BasePanel::hideNotify();
    stopBone(*this);
}

void ActivePanel::onShowComplete() {
    dispatchEventWith(WorldEvent::Show_Active_Panel_Complete);
    if (const auto world = parentWorld_.lock(); world && !ended_) {
        world->animationEngine_->dispatchEvent(AnimationEngine::Item_Show_Complete, {.item = this});
    }
    if (tellsGuideWhenShown()) NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void ActivePanel::onHideComplete() {
    dispatchEventWith(WorldEvent::Hide_Active_Panel_Complete);
    if (const auto world = parentWorld_.lock(); world && !ended_) {
        world->animationEngine_->dispatchEvent(AnimationEngine::Item_Hide_Complete, {.item = this});
    }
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
