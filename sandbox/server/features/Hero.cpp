#include <set>

#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// The slots that are dressed in one go: helmet, armour, weapon and mount.
constexpr std::size_t kDressedSlots = 4;

/// Dresses slots 0 to 3 at once. A piece must be owned, fit its slot and be free or worn by this hero already; the
/// pieces that are replaced become free.
Value wearAllEquipment(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    const auto& wanted = call.param["equips"];
    require(familyOf(heroId) == Family::Hero, Refusal::BadParameter);
    role.editRecord(heroId);
    require(wanted.isArray() && wanted.size() <= kDressedSlots, Refusal::BadParameter);

    std::set<std::string> seen;
    for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
        const auto& id = wanted[static_cast<std::int64_t>(slot)];
        if (!id.truthy()) continue;
        require(familyOf(id) == Family::Equip && role.record(id).isObject(), Refusal::NotOwned);
        require(seen.insert(id.toText()).second, Refusal::BadParameter);
        require(call.content.row(configIdOf(id))["position"].toInt() == static_cast<int>(slot), Refusal::BadParameter);
        const auto wearer = role.record(id)["iu"].toText();
        require(wearer.empty() || wearer == heroId.toText(), Refusal::AlreadyDone);
    }

    for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
        const auto id = wanted[static_cast<std::int64_t>(slot)].truthy()
                            ? wanted[static_cast<std::int64_t>(slot)].toText()
                            : std::string();
        const auto old = role.record(heroId)["eq"][static_cast<std::int64_t>(slot)].toText();
        if (old == id) continue;
        if (!old.empty() && role.record(old).isObject() && !seen.contains(old)) role.editRecord(old).set("iu", "");
        if (!id.empty()) role.editRecord(id).set("iu", heroId.toText());
        role.editRecord(heroId).edit("eq").editItem(slot) = id;
    }
    return true;
}

}

Commands heroCommands() {
    return {{{4, 4}, wearAllEquipment}};
}

}
