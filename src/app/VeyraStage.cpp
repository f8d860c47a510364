#include "app/VeyraStage.h"

#include "app/Main.h"
#include "app/UserHeroAvaLoader.h"
#include "app/Wiring.h"
#include "model/DataLibrary.h"
#include "model/ModelHooks.h"
#include "model/campaign/MissionAdapter.h"
#include "net/GameAdapter.h"
#include "net/LoginRecord.h"
#include "net/NetHooks.h"
#include "net/ResourceURL.h"
#include "net/ServerTime.h"
#include "net/channel/PlatformPlugin.h"
#include "screens/common/FeatureLocks.h"
#include "screens/common/RoleSkillClip.h"
#include "screens/guide/Guides.h"
#include "screens/hub/mail/EMailAdapter.h"
#include "screens/login/LoginWorld.h"
#include "screens/login/Preloader.h"
#include "ui/GameSound.h"
#include "ui/core/QMGame.h"
#include "ui/list/ScrollContainer.h"
#include "ui/screen/Navigation.h"

namespace veyra {

void VeyraStage::init() {
    QMGameStage::init();
    if (!instance_) instance_ = this;
    connectLayers(this);
    NetHooks::instance().resetSound.connect(this, [] {
        auto& sound = QMGame::gameSound();
        sound.setSeMute(false);
        sound.setBgMute(false);
        sound.stopBGM();
        GameSound::lastPlayBGM.clear();
    });
    NetHooks::instance().reLogin.connect(this, &VeyraStage::reInit);
    // A start-up step that the player gives up on leads back to the login, never to a screen that waits for good.
    NetHooks::instance().resendDeclined.connect(this, [this] {
        if (starting_) reInit();
    });
    // The first steps load pictures, which takes frames, so the client's front picture is up before it is taken
    // away.
    runSteps({this, [] {
                  if (auto* main = Main::instance()) main->removeFrontPage();
              }});
}

VeyraStage::~VeyraStage() {
    if (instance_ == this) instance_ = nullptr;
}

void VeyraStage::start() {
    QMGameStage::start();
    initFeatureLocks();
    startGuides();
}

void VeyraStage::setWorld(const Ref<ActiveWorld>& world) {
    if (world) world->setParentStage(*this);
    QMGameStage::setWorld(world);
}

void VeyraStage::reInit() {
    releaseLoginState();
    runSteps({});
}

// The hub's worlds go last. The guides and the mail count go before the models, which their release may still read.
void VeyraStage::releaseLoginState() {
    PanelDispatcher::release();
    ServerTime::instance().release();
    ScrollContainer::setCanTouch(true);
    resetSingleton<EMailAdapter>();
    releaseGuides();
    releaseModels();
    releaseLogin();
    WorldDispatcher::release();
}

// The transport and the skill rings are made once a run: a re-login keeps the game server of the first version reply.
// A step that an earlier login never reached is still to do.
void VeyraStage::runSteps(Callback<> removeFrontPage) {
    if (steps_) steps_->cancelCallbacks();
    steps_ = make<Queue>();
    // The loading world is made with the sequence too, and shows itself when its turn comes.
    steps_->addQueue(make<Preloader>(std::move(removeFrontPage)));
    if (!connected_) {
        steps_->addQueue(this, [this] {
            connected_ = true;
            QMGame::initRpc(make<GameAdapter>(ResourceURL::instance().gateway()));
        });
    }
    steps_->addQueue(refOf(&ServerTime::instance()));
    steps_->addQueue(refOf(&PlatformPlugin::instance()));
    // Made with the sequence, and shown when its turn comes; its page reads the server list only as it shows.
    steps_->addQueue(make<LoginWorld>(LoginWorld::Function_DoComplete));
    steps_->addQueue(refOf(&DataLibrary::instance()));
    steps_->addQueue(make<MissionAdapter>());
    if (!ringsDrawn_) {
        steps_->addQueue(this, [this] {
            ringsDrawn_ = true;
            RoleSkillClip::cacheBitMap();
        });
    }
    steps_->addQueue(make<UserHeroAvaLoader>());
    steps_->addQueue(this, [this] {
        starting_ = false;
        start();
    });
    starting_ = true;
    steps_->commit();
}

}
