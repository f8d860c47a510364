#pragma once

#include <string>
#include <vector>

#include "display/AssetStore.h"
#include "support/Queue.h"

namespace veyra {

/// Which packaged folder an atlas lies in.
enum class AtlasKind { Png, Atf };

/// The step through which every atlas is loaded. Its pictures are decoded off the main thread, several at once, and
/// added in order. Loaders take turns, the newest waiting one first; once committed, a loader finishes even if nobody
/// keeps it. An atlas that is loaded already is skipped, and one that cannot be read is logged and left out.
class PngLoader : public IQueue {
public:
    /// With `needScale`, a pixel of the picture is a design unit; without, a device pixel.
    explicit PngLoader(std::vector<std::string> pngs, AtlasKind kind = AtlasKind::Png, bool needScale = true);
    ~PngLoader() override;

    void commit() override;

    /// Loads atlases and calls back, at once if they are all there.
    static void load(std::vector<std::string> pngs, Owner owner, std::function<void()> onLoaded,
                     AtlasKind kind = AtlasKind::Png);
    /// Holds the atlases for whatever draws from them, and calls back once they are in: within the call if they are
    /// loaded already. The atlases are given back when the last hold on them goes.
    static std::vector<AtlasHold> holdAndLoad(const std::vector<std::string>& pngs, AtlasKind kind, Owner owner,
                                              std::function<void()> onLoaded);

    /// Whether any loader is at work or waiting.
    static bool pending();
    /// Blocks until the pictures under way are decoded, so that a test's loads take the same frames on any machine.
    static void waitForDecoding();

private:
    struct Work;

    void start();
    void poll();
    void finish();

    std::vector<std::string> pngs_;
    AtlasKind kind_;
    bool needScale_;
    std::unique_ptr<Work> work_;
};

}
