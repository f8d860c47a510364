#pragma once

#include <string>
#include <vector>

#include "display/AssetStore.h"
#include "platform/Job.h"
#include "support/Callback.h"
#include "support/Queue.h"
#include "ui/assets/QMAssetManager.h"

namespace veyra {

/// Decodes the pictures of a list of loaders ahead of their turn, several at once, so that a list that loads one atlas
/// a step doesn't wait for each picture in turn. The loaders still add their atlases themselves, each at its own step.
/// Nothing is read before `begin()`, so that the files read are those that the updates left.
class DecodeAhead : public Object {
public:
    DecodeAhead();
    ~DecodeAhead() override;

    /// Lists a picture to decode, after those listed before. A loader given this one lists its own.
    void add(const std::string& name, AtlasKind kind);
    void begin();

private:
    friend class PngLoader;
    struct Pictures;

    void topUp();

    std::unique_ptr<Pictures> pictures_;
    JobHandle polling_;
};

/// The step through which every atlas is loaded. Its pictures are decoded off the main thread, several at once, and
/// added in order. Loaders take turns, the newest waiting one first; once committed, a loader finishes even if nobody
/// keeps it. An atlas that is loaded already is skipped, and one that cannot be read is logged and left out.
class PngLoader : public IQueue {
public:
    /// With `needScale`, a pixel of the picture is a design unit; without, a device pixel. The progress function is
    /// told as onProgress() says; the completion function is called as the loader finishes, before kComplete.
    explicit PngLoader(std::vector<std::string> pngs, AtlasKind kind = AtlasKind::Png, bool needScale = true,
                       Callback<int> progressFun = {}, Callback<> completeFun = {});
    ~PngLoader() override;

    void commit() override;
    /// The atlases that it loads. They may be changed until it is committed.
    const std::vector<std::string>& pngs() const { return pngs_; }
    void setPngs(std::vector<std::string> pngs) { pngs_ = std::move(pngs); }
    /// Takes the pictures from one that decodes ahead, which lists them at once.
    void decodeAhead(Ref<DecodeAhead> ahead);
    /// Told the whole percent of its new atlases that are in, after each one; not at all when none is new.
    void onProgress(Owner owner, std::function<void(int percent)> progress);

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
    /// Called as the loader finishes, before the next one waiting starts and before kComplete.
    Callback<> completeFun_;
    Callback<int> progressFun_;
    AtlasKind kind_;
    bool needScale_;
    std::unique_ptr<Work> work_;
    Ref<DecodeAhead> ahead_;
};

}
