#include "screens/arena/ArenaRankPanel.h"

#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaFrame.h"
#include "screens/arena/ArenaSides.h"
#include "screens/arena/PvpRankPkPop.h"
#include "screens/common/RowIcons.h"

namespace veyra {
namespace {

using arenaFrame::kBackAt;
using arenaFrame::kFrameAt;
using arenaFrame::kTitleAt;
constexpr Point kListAt{0, 208};
constexpr ListLayout kListLayout{.size = {640, 540}, .item = {600, 120}};
constexpr Point kOwnBoxAt{320, 780};
constexpr Point kOwnTitleAt{240, 780};
constexpr Point kOwnRankEnd{460, 794};

constexpr Point kStripeAt{20, 0};
// The summoner's columns are packed to the left, so that a fifth hero still ends inside the frame.
constexpr Point kBadgeAt{50, 60};
constexpr Point kBadgeNumberAt{50, 74};
constexpr Point kSummonerAt{104, 60};
constexpr double kSummonerScale = 0.5;
constexpr Rect kNameBox{138, 16, 120, 34};
// The tier plate follows the level's drawn width, so that one- and two-figure levels share one size.
constexpr Rect kLevelBox{134, 64, 60, 30};
constexpr double kTierPlateY = 79;
constexpr double kTierPlateScale = 0.9;
constexpr double kTierPlateHalfWidth = 36;
constexpr double kTierPlateGap = 3;
constexpr Size kTierBox{68, 27};
// A two-figure level ("Lv 14") and its plate end short of the first hero, and the fifth ends inside the frame.
constexpr double kFirstHeroX = 300;
constexpr double kHeroPitch = 70;
constexpr double kHeroScale = 0.8;

constexpr std::string_view kMedals[] = {"rankingGold", "rankingSilver", "rankingCopper"};

}

void ArenaRankingView::init() {
    index() % 2 == 1 ? static_cast<void>(pushImage("arena_info_view_bg", kStripeAt)) : pushEmptyLayers();

    pushImage(arenaSides::summonerIcon(config["sid"]), kSummonerAt, {.isRePivot = true, .scale = kSummonerScale});
    // The plate comes with the icon; where it stands waits for the level's drawn width.
    const auto plate = pushImage("rankingDanBg", {0, kTierPlateY}, {.isRePivot = true, .scale = kTierPlateScale});

    const int rank = config["rank"].toInt();
    const bool medal = rank >= 1 && rank <= std::ssize(kMedals);
    pushImage(medal ? kMedals[rank - 1] : "rankingIron", kBadgeAt, {.isRePivot = true});
    medal ? pushEmptyLayers()
          : static_cast<void>(
                pushGlyphs(rank, kBadgeNumberAt, {.type = "rankingDan", .size = 0.8, .algin = GlyphAlign::Center}));

    pushText(config["name"], kNameBox, {.size = 24, .hAlign = HAlign::Left});
    const auto level = pushText(Language::getTextFromId("hr_lv") + std::to_string(arenaSides::levelOf(config["exp"])),
                                kLevelBox, {.size = 20, .hAlign = HAlign::Left});
    const double plateX = level->bounds().right() + kTierPlateGap + kTierPlateHalfWidth;
    if (plate) plate->setPosition(pos() + Point{plateX, kTierPlateY});
    pushText(arenaSides::tierNameOf(config["score"]),
             {plateX - kTierBox.width / 2, kTierPlateY - kTierBox.height / 2, kTierBox.width, kTierBox.height},
             {.size = 18, .color = 0xFFE2A0});

    // Every row has the layers of five heroes, so that no row's icons are left undrawn.
    const auto heroes = arenaSides::heroesOf(config);
    for (int place = 0; place < kShownHeroes; ++place) {
        if (place >= std::ssize(heroes)) {
            pushEmptyLayers(kIconLayers);
            continue;
        }
        addIcon(*this, *heroes[place], {kFirstHeroX + place * kHeroPitch, itemHeight() / 2},
                {.scale = kHeroScale, .fontSize = 20});
    }
    onRowTap([this] { dispatchClickEvent(); });
}

void ArenaRankPanel::init() {
    addImage("arena_info_bg", kFrameAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true});
    addImage("tab1_arena_ranking", kTitleAt, {.isRePivot = true});
    list_ = addChild(make<ScrollList<ArenaRankingView>>(kListLayout), kListAt);
    list_->onClick(this, [](const Value& row) { PvpRankPkPop::instance().showPkInfo(row); });

    addImage("rank_mine_bg", kOwnBoxAt, {.isRePivot = true});
    addImage("rank_mine_title", kOwnTitleAt, {.isRePivot = true});
    ownRank_ = addGlyphs("0000", kOwnRankEnd, {.type = "rank_mine", .algin = GlyphAlign::Right});
    updateRank();
}

void ArenaRankPanel::updateRank() {
    send(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "rank"}}, [this](const Value& result) {
        if (!result.truthy()) return;
        std::vector<Value> rows;
        // A server may write the rows as a list or as a map; either way they keep the order in which they came.
        for (const auto& [key, row] : result["rank"].entries()) {
            if (row.isObject()) rows.push_back(row);
        }
        list_->setConfigs(std::move(rows));
        ownRank_->setText(result["info"]["rank"].toInt());
    });
}

}
