/*
 * Lays out the offer of a summoner who can be recruited and sends the player's acceptance to the
 * server. init() reads the offer once and draws the icon, name, skills, price and gift into one
 * box, with the close button on top. recruit() checks the price before it asks the server, and the
 * offer is cleared only after a truthy answer.
 */
#include "screens/summoner/RoleRecruitPanel.h"

#include "config/GameData.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/skill/SkillModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/campaign/PveWorld.h"
#include "screens/common/Icons.h"

namespace veyra {
namespace {

constexpr double kDimming = 0.3;
constexpr std::uint32_t kInk = 0x4A2C14;

constexpr Point kBoxAt{40, 200};
// This and the places below count from the box, not from the screen: with the box at {40, 200},
// the gift plate at {10, 340} lies at {50, 540} on the panel.
constexpr Point kOfferPlateAt{10, 140};
constexpr Point kGiftPlateAt{10, 340};
constexpr Point kIconAt{90, 90};
constexpr Rect kNameBox{280, 80, 260, 44};
constexpr Point kSkillsAt{50, 160};
constexpr double kSkillGap = 50;
constexpr Rect kPriceBox{30, 280, 240, 50};
constexpr Point kPriceIconAt{115, 285};
// The icon stands over these, between the label and the count.
constexpr std::string_view kIconRoom = "        ";
constexpr Rect kGiftBox{280, 357, 245, 40};
constexpr Point kRecruitAt{405, 278};
constexpr Point kClosePlateAt{490, 10};
constexpr Point kCloseAt{500, 15};

}

void RoleRecruitPanel::init() {
    addDimmer(kDimming);
    box_ = addSprite(kBoxAt);
    box_->addImage("recruitBg");
    box_->addImage("yellowMiddle", kGiftPlateAt);
    box_->addImage("yellowBig", kOfferPlateAt);

    const auto& offer = DataLibrary::instance().roleRecruit;
    // Without an offer the panel still shows its empty plates and can be closed.
    if (!offer) return addClose();
    const auto summoner = make<SummonerModel>(offer->id);
    box_->addChild(summonerIcon(*summoner), kIconAt);
    box_->addText(Language::getTextFromId("role") + " " + summoner->name, kNameBox,
                  {.size = 30, .hAlign = HAlign::Left});
    addSkills(*summoner);
    // Only the first price and the first gift are shown, and an empty list leaves its line out.
    // recruit() checks the same first price.
    if (!summoner->callcost.empty()) addPrice(summoner->callcost.front());
    if (!summoner->callawd.empty()) addGift(summoner->callawd.front());
    // The action holds its own reference to the summoner, which keeps the model alive after init()
    // returns.
    box_->addButton("btn_blue_111_45", kRecruitAt, [this, summoner] { recruit(*summoner); },
                    {.border = "btn_border_133_62", .caption = "zhaomu", .needProvit = false});
    addClose();
}

void RoleRecruitPanel::addClose() {
    // Last, so that the way out lies over everything the offer shows.
    box_->addImage("recruitCloseBg", kClosePlateAt);
    box_->addButton("recruitClose", kCloseAt, [this] { close(); }, {.needProvit = false});
}

void RoleRecruitPanel::addSkills(const SummonerModel& summoner) {
    Point place = kSkillsAt;
    for (const auto& skillId : summoner.skills) {
        const Size cell = box_->addImage("recruitSkillSide", place)->size();
        // Named from the skill row's icon even when the row has none: a missing picture shows its blank.
        box_->addImage("fightUi_operate_sk_" + SkillModel(skillId).icon + "_1",
                       place + Point{cell.width, cell.height} / 2, {.isRePivot = true});
        // The step follows the picture's width: cells 100 wide would stand at x 50, 200 and 350.
        place.x += cell.width + kSkillGap;
    }
}

void RoleRecruitPanel::addPrice(const ItemAmount& price) {
    box_->addText(Language::getTextFromId("recruitNeed") + std::string(kIconRoom) + std::to_string(price.count),
                  kPriceBox, {.size = 20, .color = kInk, .hAlign = HAlign::Left});
    box_->addImage("smallIcon_" + price.id, kPriceIconAt);
}

void RoleRecruitPanel::addGift(const ItemAmount& gift) {
    const auto itemName = GameData::getItemConfig(gift.id)["name"].toText();
    box_->addText(Language::getTextFromId("recruitPresent") + std::to_string(gift.count) + itemName, kGiftBox,
                  {.size = 20, .color = kInk, .hAlign = HAlign::Right});
}

void RoleRecruitPanel::recruit(const SummonerModel& summoner) {
    const auto& prices = summoner.callcost;
    // A summoner without a price skips the check. If the player has too little, the request is
    // never sent.
    if (!prices.empty() &&
        !DataLibrary::instance().checkItemEnough(prices.front().id, prices.front().count, DataCheck()))
        return;
    send(VeyraRpcTypes::GI_Type_RoleRecruit, {{"sid", summoner.id}}, [this](const Value& result) {
        // On a refusal the panel and the offer both stay, so the player can try again.
        if (!result.truthy()) return;
        // The campaign world may be absent, and the offer is cleared and the panel closed all the
        // same.
        if (const auto pve = PveWorld::instance()) pve->releaseRecruitTime();
        DataLibrary::instance().roleRecruit.reset();
        close();
    });
}

}
