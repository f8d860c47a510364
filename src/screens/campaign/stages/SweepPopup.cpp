/*
 * Shows the rounds of a sweep as cards and scrolls through them on a timer. showPop() fills the
 * ticket count and the list, then starts the playback if there is more than one round. stepsDone_
 * against stepCount() tells whether it still runs, and both touch on the list and closing by tap
 * depend on that. A card writes its currencies as text and its other items as icons, and pads its
 * layers to a fixed number.
 */
#include "screens/campaign/stages/SweepPopup.h"

#include <algorithm>

#include "model/DataHelper.h"
#include "protocol/ItemId.h"
#include "screens/campaign/stages/StageRow.h"
#include "screens/campaign/stages/StuffView.h"
#include "screens/common/RowIcons.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr double kStepSeconds = 0.8;
constexpr double kScrollSeconds = 0.5;

constexpr Point kBackgroundAt{20, 105};
constexpr Point kCloseAt{520, 99};
constexpr Point kListAt{45, 212};
constexpr ListLayout kListLayout{.size = {550, 470}, .item = {550, 250}};
constexpr Point kTicketAt{205, 752};
// Beside the ticket, on the pill of the background, which starts where the ticket ends.
constexpr Point kTicketCountAt{412, 766};

constexpr Rect kTitleBox{150, 4, 250, 32};
constexpr Rect kCurrenciesBox{15, 36, 520, 28};
constexpr int kColumns = 5;
constexpr int kMostIcons = 10;
constexpr Point kFirstIconAt{75, 96};
constexpr Size kIconPitch{100, 100};
constexpr double kIconScale = 0.8;
constexpr Point kMarkOffset{0, -24};

}

/// One round of a sweep.
class SweepAwardView : public ListRow<Value> {
public:
    using ListRow::ListRow;

protected:
    void init() override {
        const auto awards = readItemAmounts(config["awd"]);
        pushImage("sweepViewBg");
        pushText(Language::fillText("fightnum", {{"num", index() + 1}}), kTitleBox, {.size = 24, .stroke = true});
        pushCurrencies(awards);
        pushItems(awards);
    }

private:
    /// Gold is on the left and experience on the right; diamonds take the experience's place.
    void pushCurrencies(const ItemAmounts& awards) {
        const auto has = [&](std::string_view id) { return std::ranges::count(awards, id, &ItemAmount::id) > 0; };
        // The texts below go into this one layer, so the layer count does not depend on which
        // currencies the round brought.
        pushEmptyLayers();
        Rect box = kCurrenciesBox;
        // Two halves of 260: the left one starts at x 15, the right one at 275.
        box.width /= 2;
        const std::pair<std::string_view, double> places[] = {
            {itemId::Gold, 0}, {itemId::Experience, box.width}, {itemId::Diamonds, box.width}};
        for (const auto& [id, left] : places) {
            if (!has(id)) continue;
            const auto words = ItemData(id).name + "   " + std::to_string(amountOf(awards, id));
            addToLayer(make<QMQuadText>(words, box, TextStyle{.size = 21, .color = StageRow::kPaleGold}))
                ->setPosition(pos() + Point{box.x + left, box.y});
        }
    }

    void pushItems(const ItemAmounts& awards) {
        // These get no icon. Gold, experience and diamonds are written as figures above; skill
        // points appear in neither place.
        constexpr std::string_view kNoItems[] = {itemId::Gold, itemId::Diamonds, itemId::SkillPoints,
                                                 itemId::Experience};
        std::vector<ItemModel> items;
        for (const auto& award : awards) {
            if (std::ranges::count(kNoItems, award.id) == 0) items.emplace_back(award);
        }
        std::ranges::sort(items, ItemData::sortFun);

        // The cut comes after the sort, so with more than ten items it is the last in that order
        // that are left out.
        const int shown = std::min(kMostIcons, static_cast<int>(items.size()));
        for (int slot = 0; slot < shown; ++slot) {
            const int line = slot / kColumns;
            const Point centre = kFirstIconAt + Point{slot % kColumns * kIconPitch.width, line * kIconPitch.height};
            addIcon(*this, items[slot], centre, {.scale = kIconScale});
            pushFragmentMark(*this, items[slot], centre + kMarkOffset);
        }
        // An item takes kIconLayers for its icon and one more for the mark. With 3 items the other
        // 7 slots are filled with empty layers, so cards have equal layer counts.
        pushEmptyLayers((kMostIcons - shown) * (kIconLayers + 1));
    }
};

void SweepPopup::init() {
    onTap(quad(), [this] { onback(); });
    addImage("sweepPopBg", kBackgroundAt);
    list_ = addChild(make<ScrollList<SweepAwardView>>(kListLayout), kListAt);
    addTickets();
    addBackBtn(kCloseAt, [this] { onback(); });
}

void SweepPopup::showPop(const Value& rounds) {
    // tickets_ and list_ are made in init(), so the popup has to be shown before they can be
    // filled.
    show();
    // The tickets as the sweep has left them: its state changes are in before its reply.
    const auto stacks = DataHelper::getItemById(itemId::SweepTicket);
    tickets_->setText(stacks.empty() ? 0 : stacks.front()->count);
    stepsDone_ = 0;
    rounds_.assign(rounds.items().begin(), rounds.items().end());
    list_->setConfigs(rounds_);
    // One round gives a stepCount() of 0 and an empty reply -1. Nothing plays then, and the popup
    // can be closed at once.
    if (!isPlaying()) return;

    list_->setTouchable(false);
    playback_ = repeatCall(kStepSeconds, stepCount(), [this] { scrollOneStep(); });
}

void SweepPopup::addTickets() {
    // The tickets are counted beside the sweep button's picture, drawn as it stands; here it is only a picture.
    const auto ticket = addImage("btn1_pveRaidSweep", kTicketAt, {.isRePivot = true});
    ticket->setName("sweepTickets");
    tickets_ = addGlyphs(0, kTicketCountAt, {.type = "font_wite"});
}

void SweepPopup::scrollOneStep() {
    // Three rounds take two steps, to y 0 and then to -250. The window is 470 high and shows
    // nearly two cards of 250, so stopping one card short still brings the last one into view.
    tween(refOf(&list_->chooser()), kScrollSeconds).to(prop::y, -kListLayout.item.height * stepsDone_++);
    // stepsDone_ has already risen here, so the last step is the one that gives touch back.
    list_->setTouchable(!isPlaying());
}

void SweepPopup::remove() {
    // The repeating job and the tween both work on the list, so they are stopped before it is
    // released.
    playback_.cancel();
    if (list_) {
        QMGame::juggler().removeTweens(&list_->chooser());
        list_->release();
        list_ = nullptr;
    }
    BasePopup::remove();
}

void SweepPopup::onback() {
    // Only this way out waits for the playback; remove() closes the popup at any time.
    if (!isPlaying()) remove();
}

}
