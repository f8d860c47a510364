#include "app/Main.h"

#include "app/Screens.h"
#include "app/VeyraStage.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "platform/Device.h"
#include "platform/Directory.h"
#include "platform/FrameLoop.h"
#include "platform/Memory.h"
#include "platform/Window.h"
#include "support/Log.h"
#include "ui/GameSound.h"

namespace veyra {
namespace {

constexpr std::string_view kFrontPicture = "gameStart.png";

}

void Main::init() {
    if (!instance_) instance_ = this;
    mapLargeBlocksApart();
    // The device first: its size changes and its trips to the background are followed from the start.
    auto& device = Device::instance();
    device.resized.connect(this, &QMGame::checkResize);
    // The return from the background is listened for only while the client is there.
    device.deactivated.connect(this, &Main::onDeactivate);
    device.setKeepAwake(true);

    const auto size = Window::instance().stageSize();
    registerScreens();
    QMGame::start<VeyraStage>(size);
    // Above the root stage, until the loading screen can draw itself.
    showFrontPage();
}

// Screens use the services as they go, so they go first.
Main::~Main() {
    if (instance_ == this) instance_ = nullptr;
    if (auto* stage = existingSingleton<Stage>()) stage->releaseChild();
    VeyraStage::releaseLoginState();
}

void Main::showFrontPage() {
    if (frontPageRemoved_) return;
    const auto file = packageDirectory().read(kFrontPicture);
    auto picture = file ? decodeBitmap(*file, kFrontPicture) : file.error();
    if (!picture) return logWarning("{}", picture.error().message);
    const auto texture = TextureRegion::fromBitmap(std::move(*picture), QMGame::antScale());
    frontPage_ = QMGame::stage().addChild(make<Image>(texture), DesignSpace::current().offset);
}

void Main::removeFrontPage() {
    frontPageRemoved_ = true;
    if (const auto page = std::exchange(frontPage_, nullptr)) page->removeFromParent();
}

void Main::onDeactivate() {
    Device::instance().activated.connect(this, &Main::onActivate);
    setInBackground(true);
}

void Main::onActivate() {
    Device::instance().activated.disconnect(this, &Main::onActivate);
    setInBackground(false);
}

void Main::setInBackground(bool inBackground) {
    Device::instance().setKeepAwake(!inBackground);
    FrameLoop::instance().setPaused(inBackground);
    QMGame::gameSound().setInBackground(inBackground);
}

}
