#include "ui/assets/PngLoader.h"

#include <algorithm>
#include <future>

#include "platform/Directory.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr std::size_t kDecodesAtOnce = 4;

/// The loaders that are committed and not complete, oldest first, and the lists that decode ahead of them.
struct WaitingList {
    std::vector<Ref<PngLoader>> loaders;
    std::vector<WeakRef<DecodeAhead>> ahead;
};

struct DecodedAtlas {
    /// One of the two, by the format.
    Bitmap picture;
    PackedBitmap packed;
    /// A font page and a skeleton's picture have none.
    std::optional<std::string> descriptor;
};

// Runs on a thread of its own, so it touches no service.
Result<DecodedAtlas> decode(const AtlasFiles& files) {
    auto bytes = files.directory.read(files.picture);
    if (!bytes) return bytes.error();
    auto picture = decodeBitmap(*bytes, files.picture);
    // The file is let go before the picture is packed, which is when the picture takes the most room.
    std::string().swap(*bytes);
    if (!picture) return picture.error();
    auto descriptor = files.directory.read(files.descriptor);
    DecodedAtlas decoded{.descriptor = descriptor ? std::optional(std::move(*descriptor)) : std::nullopt};
    // Packed here, off the main thread, so that a picture waiting for its turn takes half the room. The compressed
    // kind keeps four bytes a pixel on the graphics card.
    if (files.format == TextureFormat::bgraPacked4444) {
        decoded.packed = PackedBitmap(std::move(*picture));
    } else {
        decoded.picture = std::move(*picture);
    }
    return decoded;
}

Result<TextureAtlas> atlasOf(const std::string& name, Result<DecodedAtlas> decoded, double scale) {
    if (!decoded) return decoded.error();
    const auto picture = decoded->packed.empty() ? TextureRegion::fromBitmap(std::move(decoded->picture), scale)
                                                 : TextureRegion::fromBitmap(std::move(decoded->packed), scale);
    // Sent as it arrives, so that the frame that first shows it doesn't pay for that: what the loading screen loads
    // goes to the graphics card behind it, and the atlases of a long load go one by one.
    if (auto* renderer = existingSingleton<Renderer>()) renderer->upload(*picture->texture());
    if (!decoded->descriptor) return TextureAtlas{{{name, picture}}};
    return TextureAtlas::fromXml(*picture, *decoded->descriptor, name + ".xml");
}

void addAtlas(const std::string& name, Result<TextureAtlas> atlas) {
    if (atlas) return QMGame::assetManager().addAtlas(name, std::move(*atlas));
    logWarning("{}", atlas.error().message);
    logMissing("atlas", name);
}

using Decoding = std::future<Result<DecodedAtlas>>;

Decoding startDecode(AtlasFiles files) {
    return std::async(std::launch::async, decode, std::move(files));
}

}

struct DecodeAhead::Pictures {
    /// Pictures decoded or being decoded ahead of their loaders, and kept until one takes them: no more than this, so
    /// that a long list holds a few pictures at a time.
    static constexpr std::size_t kMostAhead = 8;

    struct Picture {
        std::string name;
        AtlasKind kind;
        std::optional<Decoding> decoding;
    };

    /// In the order of the loaders.
    std::deque<Picture> list;
    bool begun = false;

    void add(const std::string& name, AtlasKind kind) {
        if (std::ranges::none_of(list,
                                 [&](const Picture& picture) { return picture.name == name && picture.kind == kind; }))
            list.push_back({name, kind, std::nullopt});
    }

    /// The decoding of a picture, if it has begun; the picture leaves the list either way.
    std::optional<Decoding> take(const std::string& name, AtlasKind kind) {
        const auto found = std::ranges::find_if(
            list, [&](const Picture& picture) { return picture.name == name && picture.kind == kind; });
        if (found == list.end()) return std::nullopt;
        auto decoding = std::move(found->decoding);
        list.erase(found);
        return decoding;
    }

    /// Starts the next pictures while few are under way. An atlas loaded meanwhile is left out. Whether any is still to
    /// start.
    bool topUp() {
        if (!begun) return true;
        std::size_t held = 0, running = 0;
        for (const auto& picture : list) {
            if (!picture.decoding) continue;
            ++held;
            if (picture.decoding->wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++running;
        }
        for (auto at = list.begin(); at != list.end();) {
            if (at->decoding) {
                ++at;
            } else if (QMGame::assetManager().hasAtlas(at->name)) {
                at = list.erase(at);
            } else if (held < kMostAhead && running < kDecodesAtOnce) {
                at->decoding = startDecode(QMAssetManager::filesOf(at->name, at->kind));
                ++held, ++running, ++at;
            } else {
                return true;
            }
        }
        return false;
    }

    bool holdsAny() const {
        return std::ranges::any_of(list, [](const Picture& picture) { return picture.decoding.has_value(); });
    }
};

DecodeAhead::DecodeAhead() : pictures_(std::make_unique<Pictures>()) {}

DecodeAhead::~DecodeAhead() = default;

void DecodeAhead::add(const std::string& name, AtlasKind kind) {
    pictures_->add(name, kind);
}

void DecodeAhead::begin() {
    if (std::exchange(pictures_->begun, true)) return;
    singleton<WaitingList>().ahead.push_back(refOf(this));
    topUp();
}

void DecodeAhead::topUp() {
    if (!pictures_->topUp()) return polling_.cancel();
    if (!polling_.active()) polling_ = runtimeClock().everyTick(this, [this](double) { topUp(); });
}

struct PngLoader::Work {
    /// The atlases still to add, and the files that the asset manager enqueued for them. The first of them are being
    /// decoded, in the same order.
    std::deque<std::string> names;
    std::deque<AtlasFiles> files;
    std::size_t enqueued = 0;
    std::deque<Decoding> decodes;
    JobHandle polling;
    Ref<DecodeAhead> ahead;

    void startDecodes(AtlasKind kind) {
        while (decodes.size() < std::min(kDecodesAtOnce, names.size())) {
            const auto& name = names[decodes.size()];
            auto early = ahead ? ahead->pictures_->take(name, kind) : std::nullopt;
            decodes.push_back(early ? std::move(*early) : startDecode(files[decodes.size()]));
        }
        if (ahead) ahead->topUp();
    }

    bool firstIsDecoded() const {
        return !decodes.empty() && decodes.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

PngLoader::PngLoader(std::vector<std::string> pngs, AtlasKind kind, bool needScale, Callback<int> progressFun,
                     Callback<> completeFun)
    : pngs_(std::move(pngs)),
      completeFun_(std::move(completeFun)),
      progressFun_(std::move(progressFun)),
      kind_(kind),
      needScale_(needScale) {}

PngLoader::~PngLoader() = default;

void PngLoader::load(std::vector<std::string> pngs, Owner owner, std::function<void()> onLoaded, AtlasKind kind) {
    make<PngLoader>(std::move(pngs), kind, true, Callback<int>(), Callback<>(std::move(owner), std::move(onLoaded)))
        ->commit();
}

std::vector<AtlasHold> PngLoader::holdAndLoad(const std::vector<std::string>& pngs, AtlasKind kind, Owner owner,
                                              std::function<void()> onLoaded) {
    auto& assets = QMGame::assetManager();
    std::vector<AtlasHold> holds;
    for (const auto& name : pngs) holds.push_back(assets.hold(name));
    if (std::ranges::all_of(pngs, [&](const std::string& name) { return assets.hasAtlas(name); })) {
        onLoaded();
    } else {
        load(pngs, std::move(owner), std::move(onLoaded), kind);
    }
    return holds;
}

bool PngLoader::pending() {
    // Pictures decoded ahead and not yet taken are work under way too.
    auto& waiting = singleton<WaitingList>();
    std::erase_if(waiting.ahead, [](const WeakRef<DecodeAhead>& ahead) { return ahead.expired(); });
    return !waiting.loaders.empty() || std::ranges::any_of(waiting.ahead, [](const WeakRef<DecodeAhead>& ahead) {
        return ahead.lock()->pictures_->holdsAny();
    });
}

void PngLoader::waitForDecoding() {
    for (const auto& loader : singleton<WaitingList>().loaders) {
        if (!loader->work_) continue;
        for (const auto& decoding : loader->work_->decodes) decoding.wait();
    }
}

void PngLoader::commit() {
    auto& waiting = singleton<WaitingList>().loaders;
    if (std::ranges::find(waiting, refOf(this)) != waiting.end()) return;
    waiting.push_back(refOf(this));
    if (waiting.size() == 1) start();
}

void PngLoader::decodeAhead(Ref<DecodeAhead> ahead) {
    for (const auto& name : pngs_) ahead->add(name, kind_);
    ahead_ = std::move(ahead);
}

void PngLoader::onProgress(Owner owner, std::function<void(int)> progress) {
    progressFun_ = {std::move(owner), std::move(progress)};
}

void PngLoader::start() {
    work_ = std::make_unique<Work>();
    work_->ahead = std::exchange(ahead_, nullptr);
    auto& names = work_->names;
    for (const auto& name : pngs_) {
        const bool listed = std::ranges::find(names, name) != names.end();
        if (!listed && !QMGame::assetManager().hasAtlas(name)) {
            names.push_back(name);
        } else if (work_->ahead) {
            // Loaded by another meanwhile: what was decoded ahead for it is not needed. Dropping it waits for the
            // picture under way, if it is.
            work_->ahead->pictures_->take(name, kind_);
        }
    }
    if (names.empty()) return finish();
    auto& assets = QMGame::assetManager();
    for (const auto& name : names) assets.enqueue(name, kind_);
    for (auto& files : assets.takeQueue()) work_->files.push_back(std::move(files));
    work_->enqueued = names.size();
    work_->startDecodes(kind_);
    work_->polling = runtimeClock().everyTick(this, [this](double) { poll(); });
}

void PngLoader::poll() {
    for (; work_->firstIsDecoded(); work_->names.pop_front(), work_->files.pop_front(), work_->decodes.pop_front()) {
        const auto& name = work_->names.front();
        addAtlas(name, atlasOf(name, work_->decodes.front().get(), needScale_ ? QMGame::antScale() : 1));
        const auto done = work_->enqueued - work_->names.size() + 1;
        if (progressFun_) progressFun_(static_cast<int>(done * 100 / work_->enqueued));
    }
    work_->names.empty() ? finish() : work_->startDecodes(kind_);
}

void PngLoader::finish() {
    const auto self = refOf(this);
    std::exchange(work_, nullptr)->polling.cancel();
    if (completeFun_) std::exchange(completeFun_, {})();
    auto& waiting = singleton<WaitingList>().loaders;
    std::erase(waiting, self);
    if (!waiting.empty()) waiting.back()->start();
    dispatchEventWith(kComplete);
}

}
