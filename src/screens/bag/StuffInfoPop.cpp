/*
 * Shows where an item can be found, as a card with a list of campaign stages, and takes the player
 * to a stage on a tap. One StuffInfoPop is shared through instanse(): init() builds its fixed
 * parts, showItem() fills them for an item, and remove() hides it for the next use.
 * showItemPopup() chooses between this card and ItemInfoPop.
 */
#include "screens/bag/StuffInfoPop.h"

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/campaign/FightEventModel.h"
#include "screens/bag/ItemInfoPop.h"
#include "screens/common/Icons.h"
#include "screens/hub/BuildWorld.h"
#include "ui/Controls.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

/// The card's frame, centred at (320, 500).
constexpr Rect kFrame{147.5, 286.5, 345, 427};
constexpr Point kHeaderAt{320, 360};
constexpr Rect kHavingBox{270, 360, 120, 30};
constexpr Rect kCountBox{390, 360, 90, 30};
constexpr Rect kHeadingBox{270, 415, 200, 28};
constexpr Point kListAt{160, 450};
constexpr ListLayout kListLayout{.size = {350, 250}, .item = {300, 100}};

constexpr Size kRowBackground{320, 81};
constexpr Point kSiteAt{10, 10};
// Two lines at the smallest size: the site above the stage.
constexpr Rect kStageBox{66, 2, 230, 52};
constexpr Rect kHardBox{246, 4, 70, 24};
constexpr Rect kNotOpenBox{66, 54, 250, 24};
constexpr std::uint32_t kUnreachedColor = 0xDA1414;
/// The family of the elite stages.
constexpr int kEliteFamily = 35;

// A stage counts as reached once the campaign data holds a record for it under its parent site;
// what the record says is not looked at.
bool isCleared(const FightEventData& stage) {
    return DataLibrary::instance().pveInfo.getMapEventData(stage.parentId, stage.id) != nullptr;
}

}

void StuffSourceView::init() {
    const FightEventData stage(config);
    const FightSiteData site(stage.parentId);
    const bool reached = isCleared(stage);
    const auto color = reached ? kStuffNameColor : kUnreachedColor;

    // The whole row takes taps, also where an even row shows no band.
    pushToLayer(addQuad({0, 0, kRowBackground.width, kRowBackground.height}, 0x000000, 0), {});
    // The band goes into the layer that the clear quad has opened, so rows with and without a band
    // have the same number of layers.
    if (index() % 2 == 1) {
        const auto band = addToLayer(QMutils::getIMG("stuffInfoViewBg"));
        band->setPosition(pos());
        band->setHeight(kRowBackground.height);
    }
    pushImage("stuffSiteImg", kSiteAt);
    pushText(site.name + "\n" + stage.name, kStageBox, {.size = 18, .color = color, .hAlign = HAlign::Left});
    // Integer division leaves the leading digits of the stage id: 350102 / 10000 = 35 is elite,
    // 360102 gives 36 and is not.
    const bool elite = Value(config).toInt() / 10000 == kEliteFamily;
    // Pushed for ordinary stages too, empty and hidden, so that each row builds the same sequence
    // of elements. The note below likewise becomes an empty text for a reached stage.
    pushLabel(elite ? "hard" : "", kHardBox, {.size = 20, .color = color, .hAlign = HAlign::Right})->setVisible(elite);
    pushText(reached ? "" : "(" + Language::getTextFromId("notopen") + ")", kNotOpenBox,
             {.size = 18, .color = kUnreachedColor, .hAlign = HAlign::Right});
    // A stage that is not reached gets no handler, so a tap on it leads nowhere.
    if (reached) onRowTap([this] { openStage(); });
}

void StuffSourceView::openStage() const {
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    // Hides the card that this row belongs to. Setting no new configs there matters, because
    // `config` is still read below.
    StuffInfoPop::instanse().remove();
    const auto world = QMGame::gameStage().curWorld();
    if (!world) return;
    // After a fight from the stage, a world other than the campaign's comes back to where the player was.
    if (world->WORLD_NAME != WorldName::Pve) world->tempShowPanel = std::string(currentPanelName());
    if (currentPanelName() == PanelRemark::HERO_UPRANK_PANEL)
        if (const auto home = BuildWorld::instance()) home->hideEffect();
    // Comes last, since the checks above ask which panel the player is on before this one opens.
    openPanelWith(PanelRemark::PVE_RAID_CONTENT_PANEL, config);
}

StuffInfoPop& StuffInfoPop::instanse() {
    return singleton<StuffInfoPop>();
}

void addStuffFrame(QMSprite& popup) {
    const auto frame = popup.addImage("tip_bg", kFrame.origin());
    frame->setWidth(kFrame.width);
    frame->setHeight(kFrame.height);
    popup.addImage("stuffInfoViewBg", kHeaderAt, {.isRePivot = true});
}

void StuffInfoPop::init() {
    addStuffFrame(*this);
    iconLayer_ = addSprite();
    name_ = addText("", kStuffNameBox, {.size = 24, .color = kStuffNameColor, .hAlign = HAlign::Left});
    addLabel("nowHaving", kHavingBox, {.size = kStuffTextSize, .hAlign = HAlign::Left});
    count_ = addText("", kCountBox, {.size = kStuffTextSize, .color = kStuffCountColor, .hAlign = HAlign::Left});
    addLabel("getway", kHeadingBox, {.size = kStuffTextSize, .color = kStuffNameColor, .hAlign = HAlign::Left});
    list_ = addChild(make<ScrollList<StuffSourceView>>(kListLayout), kListAt);
    onTap(quad(), [this] { remove(); });
}

// show() goes first: the layer, texts and list used below are set in init().
void StuffInfoPop::showItem(const ItemModel& item) {
    show();
    // Covers a second item shown while the card is still open, when remove() has not yet taken the
    // old icon away.
    if (icon_) icon_->removeFromParent();
    icon_ = iconLayer_->addChild(itemIcon(item), kStuffIconAt);
    icon_->setName("stuffInfoIcon");
    name_->setText(item.name);
    count_->setText(DataHelper::getItemCount(item.id));
    list_->setConfigs(item.access);
}

// Overrides closing with hiding, as the shared card is used again. The list goes back to the top
// so that the next item does not open halfway down.
void StuffInfoPop::remove() {
    hide();
    list_->scrollTo(0);
    // Sets icon_ to null along with the removal, so neither showItem() nor a second remove()
    // handles the old icon again.
    if (const auto icon = std::exchange(icon_, nullptr)) icon->removeFromParent();
}

// An item with known sources uses the shared card; one without them gets a new ItemInfoPop, which
// has no list to leave empty.
void showItemPopup(const ItemModel& item) {
    if (!item.access.empty()) return StuffInfoPop::instanse().showItem(item);
    make<ItemInfoPop>(item)->show();
}

}
