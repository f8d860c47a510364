#include "screens/login/Preloader.h"

#include <algorithm>
#include <array>

#include "net/LocalBackUp.h"
#include "net/loader/BatchLoadXml.h"
#include "net/loader/FileLoader.h"
#include "net/loader/PlantFormLoader.h"
#include "net/loader/VersionLoader.h"
#include "screens/login/PreLoadCon.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/particle/ParticleLoader.h"

namespace veyra {
namespace {

// clang-format off
constexpr std::string_view kCompressedAtlases[] = {"login", "main", "arena"};

constexpr std::string_view kAtlases[] = {
    "fightLoading", "heroIcon", "itemIcon", "heroBigIcon", "roleIcon", "heroSkillIcon", "fontNum", "particle", "tips",
    "pveMap_small", "heroUp", "newBee", "levelUp", "dialogueImg", "summoner", "mining", "fightUI",
    "skill_tongyongjineng", "mc_dandao", "skillNameEffect"};

constexpr std::string_view kGuideAtlasNames[] = {
    "skill_tongyongjineng", "mc_dandao", "skillNameEffect", "skill_seryn_baozha", "skill_zhtx", "skill_huoyanchongji",
    "skill_zhaohuo", "skill_jianyu", "skill_dijingxiubujiang_bianshen", "skill_liuxingyu", "skill_baofengzhichui",
    "czlight", "skill_huimiezhichui", "skill_wudizhan", "skill_yanzhan", "skill_xieerliliang", "skill_baofengzhan",
    "skill_huijinshizhe", "skill_zh", "skill_zhongji", "skill_ltyj", "skill_jueduifangyu", "skill_aoshufengbao",
    "skill_shuangzhiaishang", "skill_huoyanyu", "skill_siwangdiaoling", "skill_xuanfengzhan", "summonerSkill_huoyan",
    "fightMap_9001", "fightMap_8001"};
// clang-format on

/// Atlases of the lists above that only the screens holding them show: each is given back as soon as its own step is
/// done unless a screen holds it, so that the loading never holds them all at once, and those screens load it again
/// when they open and give it back when they leave. The others are kept for the whole game, though a screen may still
/// remove one by name, as the login does its own.
constexpr std::string_view kOnDemandAtlases[] = {"mining", "dialogueImg"};

bool onDemand(std::string_view atlas) {
    return std::ranges::find(kOnDemandAtlases, atlas) != std::end(kOnDemandAtlases);
}

/// The guide's atlases take this many steps of the bar: the names again and again, so that beyond the first round
/// each step ends at once.
constexpr std::size_t kGuideSteps = 89;
constexpr auto kGuideAtlases = [] {
    std::array<std::string_view, kGuideSteps> atlases{};
    for (std::size_t step = 0; step < kGuideSteps; ++step) {
        atlases[step] = kGuideAtlasNames[step % std::size(kGuideAtlasNames)];
    }
    return atlases;
}();

/// The thickness at which the pictures around the design area are painted.
constexpr Size kBorderThickness{80, 88};

Ref<PngLoader> atlasLoader(std::string_view name, AtlasKind kind = AtlasKind::Png) {
    return make<PngLoader>(std::vector{std::string(name)}, kind);
}

Ref<PngLoader> atlasLoader(std::string_view name, AtlasKind kind, const Ref<DecodeAhead>& ahead) {
    auto loader = atlasLoader(name, kind);
    if (ahead) loader->decodeAhead(ahead);
    return loader;
}

void coverLetterbox() {
    auto& layer = QMGame::gameStage().gameBG();
    layer.releaseChild();
    const auto gap = toUnits(DesignSpace::current().offset);
    layer.addImage("mainGameDi1", {0, -gap.y})->setScaleY(gap.y / kBorderThickness.height);
    layer.addImage("mainGameDi2", {0, kDesignSize.height})->setScaleY(gap.y / kBorderThickness.height);
    layer.addImage("mainGameBian1", {-gap.x, 0})->setScaleX(gap.x / kBorderThickness.width);
    layer.addImage("mainGameBian2", {kDesignSize.width, 0})->setScaleX(gap.x / kBorderThickness.width);
}

}

std::span<const std::string_view> Preloader::loadNewbee() {
    return kGuideAtlases;
}

void Preloader::commit() {
    if (steps_) return;
    steps_ = make<Queue>();
    fontPages_ = make<DecodeAhead>();
    for (const auto page : {QMAssetManager::kPlainFontPage, QMAssetManager::kStrokeFontPage}) {
        fontPages_->add(std::string(page), AtlasKind::Png);
    }
    // The font pages start decoding as soon as the platform file has been read, while the logo loads.
    const auto platform = make<PlantFormLoader>();
    platform->addEventListener(kComplete, this, [this] {
        if (fontPages_) fontPages_->begin();
    });
    steps_->addQueue(platform);
    steps_->addQueue(atlasLoader("logo"));
    steps_->addQueue(this, [this] { showLoadingPage(); });
    steps_->commit();
}

void Preloader::doComplete() {
    dispatchEventWith(kComplete);
}

// Whatever the world held goes, disposed, before the new child comes in.
void Preloader::insertChild(Ref<DisplayObject> child, int index) {
    if (child && child->parent() != this) removeChildren(0, -1, true);
    ActiveWorld::insertChild(std::move(child), index);
}

// The world is set first and its page built in it at once: the switch and the first steps go on together.
void Preloader::showLoadingPage() {
    const bool firstLoading = !QMGame::gameStage().curWorld();
    QMGame::gameStage().setWorld(refOf(this));
    particles_ = make<ParticleLoader>();
    page_ = addChild(make<PreLoadCon>());
    addLoaders(*page_, firstLoading);
    page_->addEventListener(kComplete, this, &Preloader::doComplete);
    page_->commit();
}

void Preloader::addLoaders(PreLoadCon& page, bool firstLoading) {
    // The descriptors are read while the pages decode.
    QMGame::assetManager().readFontsAhead();
    const auto fontPages = make<PngLoader>(
        std::vector{std::string(QMAssetManager::kPlainFontPage), std::string(QMAssetManager::kStrokeFontPage)});
    fontPages->decodeAhead(std::exchange(fontPages_, nullptr));
    page.addQueue(fontPages);
    page.addQueue([removeFrontPage = removeFrontPage_] { removeFrontPage(); });
    page.addQueue([] { QMGame::assetManager().loadFont(); });
    page.addQueue(make<VersionLoader>());
    const auto files = make<FileLoader>();
    page.addQueue([files] { files->checkFiles(); });
    // The atlases' pictures are decoded while the tables load and the bar moves, each still added at its own step:
    // the decoding begins once the updated files are in. At a login again, the world that the player leaves still
    // holds its own until the loading world replaces it, and only the few atlases let go since the first loading are
    // to come back: they are decoded at their own steps, one at a time, so that they don't pile up on top of what that
    // world holds.
    const auto ahead = firstLoading ? make<DecodeAhead>() : nullptr;
    if (ahead) files->addEventListener(kComplete, this, [ahead] { ahead->begin(); });
    page.addQueue(files);
    page.addQueue(make<BatchLoadXml>(kTableNames));

    for (const auto name : kCompressedAtlases) {
        if (!onDemand(name)) QMGame::assetManager().keepForGood(name);
        page.addQueue(atlasLoader(name, AtlasKind::Atf, ahead));
    }
    for (const auto name : kAtlases) {
        auto loader = atlasLoader(name, AtlasKind::Png, ahead);
        if (onDemand(name)) {
            // Held from now until its step is done, and let go of then.
            auto hold = std::make_shared<AtlasHold>(QMGame::assetManager().hold(name));
            loader->addEventListener(kComplete, this, [hold] { hold->reset(); });
        } else {
            QMGame::assetManager().keepForGood(name);
        }
        page.addQueue(std::move(loader));
    }
    if (!LocalBackUp::getData(backup::GuideComplete).truthy()) {
        for (const auto name : kGuideAtlases) page.addQueue(atlasLoader(name, AtlasKind::Png, ahead));
    }
    page.addQueue(particles_);
    page.addQueue(coverLetterbox);
}

}
