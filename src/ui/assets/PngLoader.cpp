#include "ui/assets/PngLoader.h"

#include <algorithm>
#include <future>

#include "net/PlatformFile.h"
#include "net/loader/UpdatedFiles.h"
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

/// The loaders that are committed and not complete, oldest first.
struct WaitingList {
    std::vector<Ref<PngLoader>> loaders;
};

struct AtlasFiles {
    Directory directory;
    std::string picture;
    std::string descriptor;
};

struct DecodedAtlas {
    Bitmap picture;
    /// A font page and a skeleton's picture have none.
    std::optional<std::string> descriptor;
};

AtlasFiles filesOf(const std::string& name, AtlasKind kind) {
    const bool isAtf = kind == AtlasKind::Atf;
    const auto updated = name + (isAtf ? ".atf" : ".png");
    if (UpdatedFiles::instance().checkFileSourse(updated))
        return {storageDirectory(), UpdatedFiles::storedName(updated), UpdatedFiles::storedName(name + ".xml")};

    const auto path = (isAtf ? "atfs/" : "pngs/") + name;
    const auto* extension = isAtf && PlatformFile::instance().packageByAtf ? ".atf" : ".png";
    return {packageDirectory(), "assets/atf/" + path + extension, "assets/xml/" + path + ".xml"};
}

// Runs on a thread of its own, so it touches no service.
Result<DecodedAtlas> decode(const AtlasFiles& files) {
    const auto bytes = files.directory.read(files.picture);
    if (!bytes) return bytes.error();
    auto picture = decodeBitmap(*bytes, files.picture);
    if (!picture) return picture.error();
    auto descriptor = files.directory.read(files.descriptor);
    return DecodedAtlas{std::move(*picture), descriptor ? std::optional(std::move(*descriptor)) : std::nullopt};
}

Result<TextureAtlas> atlasOf(const std::string& name, Result<DecodedAtlas> decoded, double scale) {
    if (!decoded) return decoded.error();
    const auto picture = TextureRegion::fromBitmap(std::move(decoded->picture), scale);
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

}

struct PngLoader::Work {
    /// The atlases still to add. The first of them are being decoded, in the same order.
    std::deque<std::string> names;
    std::deque<std::future<Result<DecodedAtlas>>> decodes;
    JobHandle polling;

    void startDecodes(AtlasKind kind) {
        while (decodes.size() < std::min(kDecodesAtOnce, names.size())) {
            decodes.push_back(std::async(std::launch::async, decode, filesOf(names[decodes.size()], kind)));
        }
    }

    bool firstIsDecoded() const {
        return !decodes.empty() && decodes.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

PngLoader::PngLoader(std::vector<std::string> pngs, AtlasKind kind, bool needScale)
    : pngs_(std::move(pngs)), kind_(kind), needScale_(needScale) {}

PngLoader::~PngLoader() = default;

void PngLoader::load(std::vector<std::string> pngs, Owner owner, std::function<void()> onLoaded, AtlasKind kind) {
    const auto loader = make<PngLoader>(std::move(pngs), kind);
    loader->addEventListener(kComplete, std::move(owner), std::move(onLoaded));
    loader->commit();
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
    return !singleton<WaitingList>().loaders.empty();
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

void PngLoader::start() {
    work_ = std::make_unique<Work>();
    auto& names = work_->names;
    for (const auto& name : pngs_) {
        const bool listed = std::ranges::find(names, name) != names.end();
        if (!listed && !QMGame::assetManager().hasAtlas(name)) names.push_back(name);
    }
    if (names.empty()) return finish();
    work_->startDecodes(kind_);
    work_->polling = runtimeClock().everyTick(this, [this](double) { poll(); });
}

void PngLoader::poll() {
    for (; work_->firstIsDecoded(); work_->names.pop_front(), work_->decodes.pop_front()) {
        const auto& name = work_->names.front();
        addAtlas(name, atlasOf(name, work_->decodes.front().get(), needScale_ ? QMGame::antScale() : 1));
    }
    work_->names.empty() ? finish() : work_->startDecodes(kind_);
}

void PngLoader::finish() {
    const auto self = refOf(this);
    std::exchange(work_, nullptr)->polling.cancel();
    auto& waiting = singleton<WaitingList>().loaders;
    std::erase(waiting, self);
    if (!waiting.empty()) waiting.back()->start();
    dispatchEventWith(kComplete);
}

}
