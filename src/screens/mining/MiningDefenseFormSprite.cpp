/*
 * Edits the stored mining formations and sends them as the garrison of one mine. The constructor
 * notes the pieces of each summoner before any edit, seatsShown renews the copies of the seats at
 * each read, and onFightClick sets the edited pieces against that first note before it sends the
 * garrison. The note must stay as it was taken: renewed after an edit, it would no longer show
 * what changed.
 */
#include "screens/mining/MiningDefenseFormSprite.h"

#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/mining/MiningTempFormPanel.h"

namespace veyra {
namespace {

// Among the seats, which slide with the summoner.
constexpr Point kCommitButton{320, 460};

/// Fresh records with the same seats, so that the store no longer shares them with the editor.
template <class Seats>
Seats copiesOf(const Seats& seats) {
    // Copies the records themselves, since a copied list of Refs would still point at the same
    // seats. No entry may be null, as each is dereferenced.
    Seats copies;
    for (const auto& seat : seats) copies.push_back(make<typename Seats::value_type::element_type>(*seat));
    return copies;
}

}

MiningDefenseFormSprite::MiningDefenseFormSprite(std::string oreId, const Ref<FormKind>& kind)
    : FormSprite(kind, Removable::HeroesAndPieces), oreId(std::move(oreId)) {
    for (const auto& [summonerId, seats] : DataLibrary::instance().formations.minForm.eForm()) {
        heldPieces_[summonerId] = MiningTempFormPanel::storedPieces(summonerId);
    }
}

void MiningDefenseFormSprite::init() {
    FormSprite::init();
    addCommitButton("click_to_defense", kCommitButton, [this] { onFightClick(); });
}

void MiningDefenseFormSprite::seatsShown() {
    // Emptied first, because the loop appends and would otherwise pile up the seats of earlier
    // reads.
    copyForm_.clear();
    for (const auto& [summonerId, seats] : memory().formChange()) copyForm_.emplace_back(summonerId, copiesOf(seats));
    copyEquipForm_.clear();
    for (const auto& [summonerId, seats] : memory().equipChange())
        copyEquipForm_.emplace_back(summonerId, copiesOf(seats));
}

// Hands the store copies of the copies, so that later edits there leave copyForm_ and
// copyEquipForm_ untouched. The defenders are marked last, from the seats just written.
void MiningDefenseFormSprite::restore() {
    auto& formations = DataLibrary::instance().formations;
    for (const auto& [summonerId, seats] : copyForm_) formations.minForm.setFormById(summonerId, copiesOf(seats));
    for (const auto& [summonerId, seats] : copyEquipForm_) formations.minForm.setEquipById(summonerId, copiesOf(seats));
    formations.minForm.setDefAndForm(StaticLibrary::instance().MiningAreaPanel_DefenseSumId);
}

void MiningDefenseFormSprite::onFightClick() {
    MiningTempFormPanel::queuePieces(memory(), [this](std::string_view summonerId) {
        // Looked up with find, so that a summoner with no note from the opening counts as holding
        // no pieces and gains no entry in the map.
        const auto held = heldPieces_.find(std::string(summonerId));
        return held == heldPieces_.end() ? std::vector<std::string>() : held->second;
    });
    auto& rpc = RpcCommandManager::instance();
    const auto garrison = MiningTempFormPanel::garrisonOf(memory(), oreId, MiningTempFormPanel::EmptySeat::Text);
    // Whatever the server says, the list is shown again and asks for the mines afresh.
    rpc.communicate(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison, &rpc, [](const Value&) {
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        QMGame::gameStage().setWorld(WorldName::City, PanelRemark::MINING_AREA_PANEL);
    });
    rpc.forceCommit();
}

}
