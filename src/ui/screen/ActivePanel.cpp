#include "ui/screen/ActivePanel.h"

#include <algorithm>
#include <map>
#include <set>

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
    /// How many panels, made and not yet released, list each atlas; and those panels.
    std::map<std::string, int, std::less<>> held;
    std::set<const void*> holders;
    /// Atlases that a released panel left loaded because another panel listed them: they go once none does.
    std::vector<std::string> kept;

    bool needed(std::string_view atlas) const {
        return std::ranges::find(names, atlas) != names.end() || held.contains(atlas);
    }

    /// The panel no longer counts as listing its atlases. A panel that is dropped unreleased goes on counting, which
    /// only keeps its atlases loaded.
    void stopHolding(const void* panel, const std::vector<std::string>& pngs) {
        if (holders.erase(panel) == 0) return;
        for (const auto& atlas : pngs) {
            if (const auto found = held.find(atlas); found != held.end() && --found->second <= 0) held.erase(found);
        }
    }

    void giveBackUnneeded() {
        std::erase_if(kept, [this](const std::string& atlas) {
            if (needed(atlas)) return false;
            QMGame::assetManager().removeTextureAtlas(atlas);
            return true;
        });
    }
};

/// The atlases of the start-up, kept for the whole game.
struct LastingAtlases {
    std::vector<std::string> names;
};

}

ActivePanel::ActivePanel(PanelOptions options) : options_(std::move(options)) {
    auto& atlases = singleton<LatestAtlases>();
    atlases.names = options_.pngs;
    for (const auto& atlas : options_.pngs) ++atlases.held[atlas];
    atlases.holders.insert(this);
    atlases.giveBackUnneeded();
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
    addEventListener(kRemovedFromStage, this, &ActivePanel::leaveStage);
    init();
    dispatchEventWith(PanelEvent::Init_Complete_Event);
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
    if (auto* world = parentWorld()) world->unregisteDataEvents(this);
    if (std::exchange(loading_, nullptr)) Popup_AssetLoading::instance().remove();
}

void ActivePanel::stow() {
    const auto self = refOf(this);
    unsubscribe();
    // A bar is shown again with its world, so it goes on listing its atlases.
    if (options_.needDispose) removeOwnAtlases();
    giveBackTouchLocks();
}

void ActivePanel::endLife() {
    if (ended_) return;
    unsubscribe();
    singleton<LatestAtlases>().stopHolding(this, options_.pngs);
    if (options_.needDispose) removeOwnAtlases();
    ended_ = true;
    BasePanel::endLife();
    if (const auto world = parentWorld_.lock()) world->onPanelGone(*this);
}

void ActivePanel::keepLoaded(std::string_view atlas) {
    auto& lasting = singleton<LastingAtlases>().names;
    if (std::ranges::find(lasting, atlas) == lasting.end()) lasting.emplace_back(atlas);
}

/// Gives back the atlases that neither the latest panel nor a panel still in use lists, nor the start-up keeps; the
/// others go once the last panel that lists them is released.
void ActivePanel::removeOwnAtlases() const {
    auto& atlases = singleton<LatestAtlases>();
    const auto& lasting = singleton<LastingAtlases>().names;
    for (const auto& atlas : options_.pngs) {
        if (std::ranges::find(lasting, atlas) != lasting.end()) continue;
        if (!atlases.needed(atlas)) {
            QMGame::assetManager().removeTextureAtlas(atlas);
        } else if (std::ranges::find(atlases.kept, atlas) == atlases.kept.end()) {
            atlases.kept.push_back(atlas);
        }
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
