/*
 * Shows one ranked player on a card and starts a test fight against them. One static reference
 * holds the card: instance makes a new one when none is held or the held one is not on show, and
 * remove clears the reference before the card is taken down. showPkInfo builds the contents from
 * the row and shows them. The pk button closes the card and opens the formation panel, whose
 * continuation starts the fight.
 */
#include "screens/arena/PvpRankPkPop.h"

#include "screens/arena/ArenaSides.h"
#include "screens/battle/FightManager.h"
#include "screens/common/RowIcons.h"
#include "screens/formation/ArenaFormPanels.h"
#include "ui/list/ScrollList.h"

namespace veyra {
namespace {

constexpr Point kCardAt{320, 480};
constexpr Point kCloseAt{580, 222};
constexpr Point kSummonerAt{140, 320};
constexpr double kLineLeft = 215;
constexpr double kLineWidth = 330;
constexpr double kFirstLine = 250;
constexpr double kLinePitch = 40;
constexpr Rect kFormTitle{120, 420, 400, 36};
constexpr Point kStripAt{95, 470};
constexpr ListLayout kStripLayout{.size = {450, 110}, .item = {90, 110}, .scroll = {.path = ScrollAxis::SCROLL_X}};
constexpr Point kPkAt{320, 660};

/// One hero of the card's formation, with its level.
class PvpFormView : public ListRow<Ref<FightHeroModel>> {
public:
    using ListRow::ListRow;

private:
    // Lays the heroes side by side in one row: with items 90 wide, index 2 starts at 180.
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    void init() override { addIcon(*this, *config, {itemWidth() / 2, itemHeight() / 2}); }
};

Ref<PvpRankPkPop>& heldCard() {
    static Ref<PvpRankPkPop> card;
    return card;
}

}

// The caller should go straight on to showPkInfo, because a card not yet shown is replaced at the
// next call.
PvpRankPkPop& PvpRankPkPop::instance() {
    auto& card = heldCard();
    // A card that is not on show, as one taken down with the whole popup layer, is not used again.
    if (!card || !card->isShown()) card = make<PvpRankPkPop>();
    return *card;
}

void PvpRankPkPop::remove() {
    // Held until the end, since the card may be closing itself from its own button.
    const auto self = std::exchange(heldCard(), nullptr);
    BasePopup::remove();
}

void PvpRankPkPop::showPkInfo(Value row) {
    row_ = std::move(row);
    // A card filled again shows only the new row.
    if (content_) content_->removeFromParent(true);
    // Everything on the card hangs from this one sprite, so removing it clears the whole card at
    // once.
    content_ = addSprite();
    auto& card = *content_;
    card.addImage("tip_bg", kCardAt, {.isRePivot = true});
    card.addButton("btn1_tipClose", kCloseAt, [this] { remove(); });
    card.addImage(arenaSides::summonerIcon(row_["sid"]), kSummonerAt, {.isRePivot = true});

    const auto colon = Language::getTextFromId("：");
    const std::string lines[] = {
        row_["name"].toText(),
        Language::getTextFromId("pl_lv") + colon + std::to_string(arenaSides::levelOf(row_["exp"])),
        Language::getTextFromId("pl_pvpLv") + colon + arenaSides::tierNameOf(row_["score"]),
        Language::getTextFromId("pl_pvpRank") + colon + row_["rank"].toText(),
    };
    // The four lines start at 250, 290, 330 and 370, each 36 high, so the last ends at 406, above
    // the formation's title at 420.
    double y = kFirstLine;
    for (const auto& line : lines) {
        card.addText(line, {kLineLeft, y, kLineWidth, kLinePitch - 4},
                     {.size = &line == &lines[0] ? 30.0 : 24.0, .hAlign = HAlign::Left});
        y += kLinePitch;
    }
    card.addLabel("pl_pvpForm", kFormTitle, {.size = 28, .color = 0xFFE2A0});
    auto formArr = arenaSides::heroesOf(row_);
    card.addChild(make<ScrollList<PvpFormView>>(kStripLayout, std::move(formArr)), kStripAt);
    card.addButton("btn_blue_88_45", kPkAt, [this] { onPk(); }, {.border = "btn_border_107_62", .caption = "pk"});
    show();
}

void PvpRankPkPop::onPk() {
    // The id is copied out first, since remove lets go of the held card and row_ may go with it.
    // The continuation captures only this copy, because it runs once the card is closed.
    const auto pid = row_["rid"].toText();
    remove();
    openPanelWith(PanelRemark::PVP_FIGHT_FORM_PANEL,
                  ArenaFightFormPanel::Parameters([pid] { FightManager::getInstance().testStrengthStart(pid); }));
}

}
