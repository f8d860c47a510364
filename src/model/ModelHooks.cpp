#include "model/ModelHooks.h"

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/arena/VideoInfo.h"
#include "net/NetHooks.h"
#include "support/Singleton.h"

namespace veyra {

ModelHooks& ModelHooks::instance() {
    return singleton<ModelHooks>();
}

void releaseModels() {
    // The start-up queue may still hold the old library as a step.
    if (auto* library = existingSingleton<DataLibrary>()) library->cancelCallbacks();
    // The pools are the client's, and outlive the library; a new login must build every model anew.
    ModelMemoryPool::release();
    StaticLibrary::release();
    DataLibrary::release();
    // The kept fights live for the run and follow the store of the role logged in; a fetch still on its way is the
    // old role's, and is dropped.
    if (auto* videos = existingSingleton<VideoInfo>()) videos->cancelCallbacks();
    GameConfig::release();
    // The reply to the role's silent refresh would have done this.
    NetHooks::instance().needShowLoading = true;
}

}
