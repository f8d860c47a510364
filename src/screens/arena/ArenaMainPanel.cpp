/*
 * Shows two lists in the same place, one of server reports and one of fights kept on the device,
 * and replays the fight behind a tapped row. selectTab() shows one list and fills it anew: reports
 * by a request, own fights from VideoInfo. Own fights carry their data and play at once, while a
 * report names its fight by a key that replayReport() looks up in the shared cache before asking
 * the server. Rows of both kinds draw their sides with pushSide().
 */
#include "screens/arena/ArenaMainPanel.h"

#include <algorithm>
#include <cmath>

#include "model/DataLibrary.h"
#include "model/arena/VideoInfo.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaFrame.h"
#include "screens/arena/ArenaSides.h"
#include "screens/battle/FightManager.h"
#include "support/Log.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

using arenaFrame::kBackAt;
using arenaFrame::kFrameAt;
// Matched by index with the pictures in init() and with tabs_, so all three must keep the same
// order.
constexpr Point kTabsAt[] = {{236, 168}, {406, 168}};
constexpr Point kListAt{0, 208};
constexpr ListLayout kListLayout{.size = {640, 540}, .item = {640, 120}};

constexpr Point kStripeAt{20, 0};
constexpr double kIconScale = 0.6;
constexpr std::uint32_t kPaleGold = 0xFFE2A0;
/// Said where a report keeps no fight; in the client's own words, so that it reads against any server.
constexpr std::string_view kNoFightTip = "该战报没有录像";

// A side of a row: the left one, and the right one mirrored.
// The level is set in a box wide enough for three figures; the tier plate follows the level's drawn width, so that
// "Lv 3" and "Lv 12" share one size and the plate never covers either.
struct SideLayout {
    // The icon and the mark are given by their centres, the name and the level by their boxes. Of
    // the plate only the height is fixed; pushSide() works out its x.
    Point icon;
    Rect name;
    Rect level;
    double plateY;
    Point mark;
    HAlign align;
};

constexpr SideLayout kLeftSide{{70, 60}, {112, 14, 140, 30}, {112, 62, 64, 28}, 76, {40, 26}, HAlign::Left};
// Mirrored about the row's width of 640: the icon at 640 - 70 = 570, the name from 640 - 112 - 140
// = 388. A change to one side needs its counterpart here.
constexpr SideLayout kRightSide{{570, 60}, {388, 14, 140, 30}, {464, 62, 64, 28}, 76, {600, 26}, HAlign::Right};
constexpr Size kPlateText{76, 28};
constexpr double kPlateHalfWidth = 40;
constexpr double kPlateGap = 4;

constexpr Point kLeftSeparator{262, 60};
constexpr Point kRightSeparator{520, 60};
// Fits between the two separators: 272 to 512, with the lines at 262 and 520.
constexpr Rect kLineBox{272, 10, 240, 100};
constexpr Rect kAgeBox{528, 40, 92, 40};

constexpr Point kChallengeAt{320, 44};
constexpr Point kTimeBgAt{320, 92};
// Centred on kTimeBgAt: 260 + 60 = 320 and 78 + 14 = 92.
constexpr Rect kRecordAge{260, 78, 120, 28};

// Draws one player's icon, name, level and tier; the layout's align decides on which side the
// plate goes and whether the icon is flipped.
void pushSide(BaseView& row, const ItemRole& side, const SideLayout& layout) {
    row.pushImage(arenaSides::summonerIcon(side.sid), layout.icon,
                  {.isRePivot = true, .isFlip = layout.align == HAlign::Right, .scale = kIconScale});
    row.pushText(side.name, layout.name, {.size = 22, .hAlign = layout.align});
    const auto level = row.pushText(Language::getTextFromId("hr_lv") + std::to_string(arenaSides::levelOf(side.exp)),
                                    layout.level, {.size = 20, .hAlign = layout.align});
    // The level has to be pushed first, since the plate is placed from its drawn bounds. If the
    // left level ends at x = 160, the plate's centre is 160 + 4 + 40 = 204; if the right one
    // begins at 480, it is 480 - 4 - 40 = 436.
    const Rect inked = level->bounds();
    const Point plate{layout.align == HAlign::Left ? inked.right() + kPlateGap + kPlateHalfWidth
                                                   : inked.x - kPlateGap - kPlateHalfWidth,
                      layout.plateY};
    row.pushImage("rankingDanBg", plate, {.isRePivot = true});
    row.pushText(arenaSides::tierNameOf(side.score),
                 {plate.x - kPlateText.width / 2, plate.y - kPlateText.height / 2, kPlateText.width, kPlateText.height},
                 {.size = 18, .color = kPaleGold});
}

void pushStripe(BaseView& row) {
    // Odd rows get the stripe; even ones push an empty layer instead, so that the layers after it
    // keep their places.
    row.index() % 2 == 1 ? static_cast<void>(row.pushImage("arena_info_view_bg", kStripeAt)) : row.pushEmptyLayers();
}

// Ages are counted from the server's time, not from the device's clock.
double now() {
    return ServerTime::instance().serverTime();
}

}

void ArenaInfoView::init() {
    pushStripe(*this);
    pushSide(*this, ItemRole(config["roleInfo"]), kLeftSide);
    pushImage("small_v_line", kLeftSeparator, {.isRePivot = true});
    pushText(arenaSides::reportLine(config), kLineBox, {.size = 20});
    pushImage("small_v_line", kRightSeparator, {.isRePivot = true});
    const double time = config["t"].toNumber();
    // Only logged: the row is still drawn, and ageText() gets the value as it is.
    if (!std::isfinite(time)) logWarning("an arena report names no time: {}", config["id"].toText());
    pushText(arenaSides::ageText(time, now()), kAgeBox, {.size = 20, .color = kPaleGold});
    onRowTap([this] { dispatchClickEvent(); });
}

void ArenaMyInfoView::init() {
    pushStripe(*this);
    // Any tag other than 1 counts as a win for the defender, so each row shows one win and one
    // loss. The attacker is on the left, whichever side the player was on.
    const bool attackerWon = config->winTag == 1;
    pushSide(*this, config->roleInfo.atk, kLeftSide);
    pushImage(attackerWon ? "arena_win_42_42" : "arena_lose_42_42", kLeftSide.mark, {.isRePivot = true});
    pushSide(*this, config->roleInfo.def, kRightSide);
    pushImage(attackerWon ? "arena_lose_42_42" : "arena_win_42_42", kRightSide.mark, {.isRePivot = true});
    pushImage("img_chanllenge", kChallengeAt, {.isRePivot = true});
    pushImage("arena_time_bg", kTimeBgAt, {.isRePivot = true});
    pushText(arenaSides::ageText(config->timeTemp, now()), kRecordAge, {.size = 20});
    onRowTap([this] { dispatchClickEvent(); });
}

void ArenaMainPanel::init() {
    addImage("arena_info_bg", kFrameAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true});

    // The tabs lie over the frame, the lists below them.
    const arenaFrame::TabPictures pictures[] = {{"tab1_arena_info", "tab2_arena_info"},
                                                {"tab1_arena_myinfo", "tab2_arena_myinfo"}};
    // The lists don't exist yet, so each tab starts with a null one, which is filled in below.
    for (std::size_t index = 0; index < std::size(pictures); ++index) {
        tabs_.push_back(
            {pictures[index],
             arenaFrame::addTab(*this, pictures[index], kTabsAt[index], [this, index] { selectTab(index); }), nullptr});
    }

    info_ = addChild(make<ScrollList<ArenaInfoView>>(kListLayout), kListAt);
    info_->setEmptyNote("暂无战报");
    info_->onClick(this, [this](const Value& entry) { replayReport(entry); });
    myInfo_ = addChild(make<ScrollList<ArenaMyInfoView>>(kListLayout), kListAt);
    myInfo_->setEmptyNote("暂无战斗记录");
    myInfo_->onClick(this,
                     [](const Ref<FightReadyModel>& record) { FightManager::getInstance().playVideo(record->data); });
    tabs_[0].list = info_;
    tabs_[1].list = myInfo_;
    // Comes last because selectTab() uses the list of every tab, not just of the chosen one.
    selectTab(0);
}

void ArenaMainPanel::selectTab(std::size_t index) {
    for (std::size_t each = 0; each < tabs_.size(); ++each) {
        const auto& tab = tabs_[each];
        arenaFrame::showTab(*tab.picture, tab.pictures, each == index);
        tab.list->setVisible(each == index);
    }
    // Runs on each call, so a tap on the tab already open refreshes its list.
    index == 0 ? updateInfo() : updateMyInfo();
}

void ArenaMainPanel::updateInfo() {
    send(VeyraRpcTypes::BR_Type_Pvp_Ranking, {{"tag", "rep"}}, [this](const Value& result) {
        // An answer that isn't an array leaves the reports shown before in place; an empty array
        // clears them.
        if (!result.isArray()) return;
        std::vector<Value> entries;
        for (const auto& entry : result.items()) {
            if (entry.isObject()) entries.push_back(entry);
        }
        info_->setConfigs(std::move(entries));
    });
}

void ArenaMainPanel::updateMyInfo() {
    std::vector<Ref<FightReadyModel>> records;
    // Held in a local so that the members walked below outlive the loop.
    const auto kept = VideoInfo::instance().localData();
    for (const auto& [key, record] : kept.members()) {
        auto model = make<FightReadyModel>(record);
        // Records that don't give a ready model are left out and don't count towards the limit.
        if (model->isReady) records.push_back(std::move(model));
    }
    // Newest first, and records of equal time keep their order. The cut must follow the sort: of
    // 25 records it then drops the 5 oldest.
    std::ranges::stable_sort(records, std::greater{}, [](const auto& record) { return record->timeTemp; });
    if (records.size() > kShownRecords) records.resize(kShownRecords);
    myInfo_->setConfigs(std::move(records));
}

// Tries three cases in turn: no key gives a tip, a cached fight plays at once, and anything else
// is requested.
void ArenaMainPanel::replayReport(const Value& entry) {
    const auto key = entry["video"].toText();
    // Nothing on the row tells a report with a fight from one without, so the tap says which it is.
    if (key.empty()) return showPrompt(kNoFightTip);
    auto& cache = DataLibrary::instance().tvWallInfo;
    if (const auto cached = cache.videoCache.find(key); cached != cache.videoCache.end()) {
        return FightManager::getInstance().playVideo(cached->second);
    }
    // The callback captures only the key, so it uses nothing of the panel when the answer arrives.
    send(VeyraRpcTypes::BR_Type_Pvp_Get_Video, {{"key", key}}, [key](const Value& fight) {
        // An empty answer is neither played nor cached, so the next tap asks again.
        if (!fight.truthy()) return;
        DataLibrary::instance().tvWallInfo.saveVideo(key, fight);
        FightManager::getInstance().playVideo(fight);
    });
}

}
