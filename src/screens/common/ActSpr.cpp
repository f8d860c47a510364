/*
 * Ties a page's subscriptions to its lifetime, and lets a host swap pages, releasing the old one
 * before it leaves the display tree.
 */
#include "screens/common/ActSpr.h"

#include "display/Stage.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

void ActSpr::followData(std::string_view section, std::function<void()> onChange) {
    const auto& world = QMGame::gameStage().curWorld();
    if (!world) return;
    // Kept so that onRelease() unregisters from this same world, even if another has become
    // current since.
    world_ = world;
    world->registeDataEvent(section, this, [onChange = std::move(onChange)] { onChange(); });
}

void ActSpr::followStageEnded(std::function<void()> onEnded) {
    QMGame::stage().addEventListener(QMGameStage::STAGE_ENDED, this, [onEnded = std::move(onEnded)] { onEnded(); });
}

void ActSpr::onRelease() {
    if (const auto world = world_.lock()) world->unregisteDataEvents(this);
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    QMSprite::onRelease();
}

void ActPageHost::show(Ref<ActSpr> page) {
    clear();
    page_ = std::move(page);
    // A null page just leaves the host empty.
    if (page_) container_->addChild(page_);
}

void ActPageHost::clear() {
    if (!page_) return;
    page_->release();
    if (page_->parent()) page_->removeFromParent();
    page_.reset();
}

}
