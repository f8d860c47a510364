/*
 * Lets the player set up a team for one mine and sends it either as an attack or as a garrison, as
 * chosen by the mode given at construction. Taps in the hero list go through onChooserClick() into
 * the editor, whose memory holds the edited seats per summoner. The editor's button then leads to
 * onAttack() or onDefense(), which read that memory, send changed pieces first and the team after
 * them. onRelease() undoes the attack marks and takes the editor and the list down.
 */
#include "screens/mining/MiningTempFormPanel.h"

#include <utility>

#include "config/Language.h"
#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/FightManager.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningFormChooserViews.h"
#include "screens/mining/MiningFormKinds.h"
#include "support/Log.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr std::string_view kMineFight = "151001";
constexpr Size kScreen{640, 960};
constexpr double kShadeAlpha = 0.6;

void openMineList() {
    openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
}

}

// Without a tapped mine an empty record stands in, so that mad_ is never null when the commands
// read its id.
MiningTempFormPanel::MiningTempFormPanel(const Parameters& parameters)
    : FormPanel({"mining"}),
      mad_(StaticLibrary::instance().MiningAreaPanel_CurMad
               ? StaticLibrary::instance().MiningAreaPanel_CurMad
               : make<MiningAreaData>(std::string_view(), Value::object())),
      spriteType_(parameters.spriteType) {}

// The result has one entry per seat, so positions survive. For a hero h1, a seat whose hero was
// taken off and a seat never filled, AsLeft gives h1, empty text, null; Null gives h1, null, null;
// Text gives h1 and two empty texts.
Value MiningTempFormPanel::seatIds(const HeroSeats& seats, EmptySeat empty) {
    auto ids = Value::array();
    for (const auto& seat : seats) {
        const bool text = empty == EmptySeat::Text || (empty == EmptySeat::AsLeft && seat->takenOff);
        ids.push(!seat->hid.empty() || text ? Value(seat->hid) : Value());
    }
    return ids;
}

std::vector<std::string> MiningTempFormPanel::storedPieces(std::string_view summonerId) {
    std::vector<std::string> ids;
    for (const auto& seat : DataLibrary::instance().formations.minForm.getEquipById(summonerId))
        ids.push_back(seat->hid);
    return ids;
}

// With p1 and p2 held, an untouched first seat and p3 in the second, the list sent is p1, p3. If
// the second seat holds p2 again, nothing differs and the summoner is left out.
Value MiningTempFormPanel::piecesToSend(const FormMemory& memory, const HeldPieces& held) {
    auto lists = Value::object();
    for (const auto& [summonerId, seats] : memory.equipChange()) {
        const auto holds = held(summonerId);
        auto ids = Value::array();
        bool changed = false;
        for (std::size_t index = 0; index < seats.size(); ++index) {
            const auto& seat = seats[index];
            // The held list may be shorter than the seats; a seat beyond its end counts as holding
            // nothing.
            const auto heldId = index < holds.size() ? holds[index] : std::string();
            // An empty seat counts as touched only through takenOff. That tells a piece removed on
            // purpose, sent as empty text, from a seat that merely started empty.
            const bool touched = !seat->hid.empty() || seat->takenOff;
            changed = changed || (touched && seat->hid != heldId);
            ids.push(touched ? Value(seat->hid) : heldId.empty() ? Value() : Value(heldId));
        }
        if (changed) lists.set(summonerId, std::move(ids));
    }
    return lists;
}

void MiningTempFormPanel::init() {
    // The shade lets touches through to the backdrop, whose tap leaves the panel.
    addQuad({0, 0, kScreen.width, kScreen.height}, 0x000000, kShadeAlpha)->setTouchable(false);
    FormPanel::init();
    // Without a mine the editor shows no summoner, no seat and no button, above the list of the heroes.
    const auto kind = MiningTempFormSprite::kindOf(spriteType_);
    // The button's callback asks for the mode when it is tapped. It captures the panel itself, so
    // the editor must not outlive it; onRelease() lets the editor go.
    addBattleEditor(kind,
                    make<MiningTempFormSprite>(spriteType_, kind, [this] { attacking() ? onAttack() : onDefense(); }));
}

Ref<HeroFormChooserView> MiningTempFormPanel::makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                                             const Ref<FormKind>& kind) const {
    if (attacking()) return make<MiningFormChooserView>(slot, choice, kind);
    return make<MiningDefenseFormChooserView>(slot, choice, kind);
}

// A tap on the backdrop leaves an attack at once, but a garrison is being set up for a mine
// already won, so there it asks about giving the mine up.
void MiningTempFormPanel::touchQuad() {
    if (attacking()) return openMineList();
    Popup_Expand::ask(Language::getTextFromId("是否放弃该矿"), this, [] { MiningBridge::giveupMining(); });
}

// A choice that place() turns down gets no mark and is not remembered.
void MiningTempFormPanel::onChooserClick(const FormChoiceClick& click) {
    if (!place(click)) return;
    // Marked first, then kept among what this panel placed, so that its release can take the marks off again.
    flagPlaced(click, [this, &click] {
        click.hero ? tempOperateArr.push_back(click.hero) : eTempOperateArr.push_back(click.excEquip);
    });
}

// Only an attack's marks are cleared here; a garrison's placements keep theirs. The marks must go
// before the arrays are emptied, since those arrays are the only record of what to unmark. The
// editor's member is already null while the editor is released, and the base class releases last.
void MiningTempFormPanel::onRelease() {
    if (attacking()) {
        for (const auto& hero : tempOperateArr) hero->minAtkForm = false;
        for (const auto& piece : eTempOperateArr) piece->minAtkForm = false;
    }
    tempOperateArr.clear();
    eTempOperateArr.clear();
    // The editor goes first; then the list stops being heard, and goes too.
    if (const auto editor = std::exchange(formSprite_, nullptr)) {
        editor->removeEventListener(FormSprite::MOVE_EVENT_START, this);
        editor->removeEventListener(FormSprite::MOVE_EVENT_END, this);
        editor->removeEventListener(FormSprite::kPlacementChanged, this);
        editor->release();
    }
    if (const auto& list = heroScroll()) {
        list->chooser().removeEventListener(HeroFormChooserView::On_HeroView_Click, this);
        list->chooser().removeEventListener(HeroFormChooserView::On_ExcEquipView_Click, this);
        list->release();
    }
    FormPanel::onRelease();
}

// The sid and form arrays run in parallel: entry n of one belongs to entry n of the other. Seats
// edited in this panel win over the saved ones, which the kind supplies for a summoner without an
// entry in the memory.
Value MiningTempFormPanel::garrisonOf(const FormMemory& memory, std::string_view mineId, EmptySeat empty) {
    const auto seatsOf = [&](std::string_view summonerId) {
        for (const auto& [id, seats] : memory.formChange()) {
            if (id == summonerId) return seats;
        }
        return memory.kind().savedHeroes(summonerId);
    };
    auto summoners = Value::array({memory.formId});
    auto forms = Value::array({seatIds(seatsOf(memory.formId), empty)});
    for (const auto& [summonerId, seats] : DataLibrary::instance().formations.minForm.forms()) {
        // The summoner on show already leads both arrays and would otherwise be listed twice.
        if (summonerId == memory.formId) continue;
        summoners.push(summonerId);
        forms.push(seatIds(seatsOf(summonerId), empty));
    }
    return {{"oreId", mineId}, {"sid", summoners}, {"form", forms}};
}

// An empty result sends nothing. The answer is ignored, so the command that follows does not wait
// for it here.
void MiningTempFormPanel::queuePieces(const FormMemory& memory, const HeldPieces& held) {
    const auto pieces = piecesToSend(memory, held);
    if (pieces.size() == 0) return;
    auto& rpc = RpcCommandManager::instance();
    rpc.communicate(VeyraRpcTypes::OR_Type_PutOn, {{"weponTag", memory.kind().formTag()}, {"weponForm", pieces}}, &rpc,
                    [](const Value&) {});
}

// Reads only the seats in the memory, with no fallback to saved ones as in garrisonOf(). If the
// summoner on show has no entry or no seats, neither the pieces nor the fight are sent.
void MiningTempFormPanel::onAttack() {
    const auto& memory = formSprite_->memory();
    const auto* seats = [&]() -> const HeroSeats* {
        for (const auto& [id, list] : memory.formChange()) {
            if (id == memory.formId) return &list;
        }
        return nullptr;
    }();
    if (!seats || seats->empty()) return;
    queuePieces(memory);
    FightManager::getInstance().miningStart(std::string(kMineFight), mad_->miningId, memory.formId,
                                            seatIds(*seats, EmptySeat::AsLeft));
}

void MiningTempFormPanel::onDefense() {
    const auto& memory = formSprite_->memory();
    const auto garrison = garrisonOf(memory, mad_->miningId, EmptySeat::Null);
    queuePieces(memory);
    send(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison, [](const Value& result) {
        // Set before the answer is judged, so the flag is raised after a refusal too. The panel
        // moves on to the mine list only on success; otherwise it stays open with its seats.
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        if (!result.truthy()) return logDebug("The mine was not garrisoned");
        openMineList();
    });
}

}
