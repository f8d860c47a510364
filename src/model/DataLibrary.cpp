#include "model/DataLibrary.h"

#include <cmath>
#include <unordered_set>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "model/ValueReaders.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "protocol/DataEvent.h"
#include "protocol/RecordKey.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"

namespace veyra {

namespace {

struct ToldSections {
    std::unordered_set<std::string> names;
};

}

/// One section of the full game data or of a reply's changes, in the same shape for both.
struct DataLibrary::Section {
    Section(const Value& sections, std::string_view name, bool isLoading)
        : present(sections.has(name)),
          loading(isLoading),
          data(loading ? sections[name] : sections[name]["update"]),
          deleted(loading ? Value() : sections[name]["delete"]),
          readable(loading ? isMap(sections[name]) : sections[name].isObject()),
          updateReadable(readable && (loading || !sections[name].has("update") || isMap(data))) {
        if (present && !readable) {
            // Told once for each section, as the same reply may come again and again. It still counts as present,
            // since some listeners follow the mere change.
            if (singleton<ToldSections>().names.insert(std::string(name)).second)
                logWarning("the section {} of the {} is not a map; what it holds is left out", name,
                           loading ? "game data" : "changes");
        }
    }

    explicit operator bool() const { return present; }

    bool present;
    bool loading;
    Value data;
    Value deleted;
    bool readable;        ///< The section is a map.
    bool updateReadable;  ///< And a change's "update" part is a map, or absent and so empty.
};

namespace {

constexpr std::string_view kRule = "-------------------------------------------";

/// The server's counter of indices, which stands among the objects of each configuration id.
constexpr std::string_view kSerialKey = "bz";

/// Visits {configuration id: {index: record}} with each global id and record.
template <class Visit>
void forEachObject(const Value& objects, Visit visit) {
    for (const auto& [id, records] : objects.members()) {
        for (const auto& [index, record] : records.entries()) {
            if (index != kSerialKey && isMap(record)) visit(id + '_' + index, record);
        }
    }
}

template <class Site>
std::vector<Site> readDungeon(std::string_view table) {
    std::vector<Site> sites;
    for (const auto& row : GameData::getItems(table)) sites.emplace_back(row["id"].toText());
    return sites;
}

GuideProgress readGuideProgress(const Value& section) {
    GuideProgress progress{textOr(section["step"])};
    if (const auto& finished = section["weakStepList"]; isMap(finished)) {
        progress.weakStepList.emplace();
        for (const auto& guide : finished.members()) progress.weakStepList->push_back(guide.key);
    }
    return progress;
}

}

DataLibrary& DataLibrary::instance() {
    return singleton<DataLibrary>();
}

void DataLibrary::release() {
    resetSingleton<DataLibrary>();
}

std::vector<Ref<ExcEquipModel>> DataLibrary::getExcEquipListById(std::string_view summonerId) const {
    std::vector<Ref<ExcEquipModel>> pieces;
    for (const auto& piece : excEquipList()) {
        if (piece->roleId == summonerId) pieces.push_back(piece);
    }
    return pieces;
}

bool DataLibrary::checkItemEnough(std::string_view id, double count, const ICheckItemCount& checker) const {
    if (checker.checkItemCount(id, count)) return true;
    checker.tipOnNotEnough(id);
    return false;
}

void DataLibrary::commit() {
    sendCommand(VeyraRpcTypes::GI_Type_Initialize, Value::object(), this,
                [this](const Value& result) { init(result); });
}

void DataLibrary::init(const Value& result) {
    if (result.truthy()) {
        initData(result);
        // The start-up goes on inside this call, and must not see the player's level as a rise.
        dispatchEvent(kComplete);
        isInit_ = true;
        return;
    }
    // Only the server's refusal is told; another empty reply is not one.
    if (result.isBool()) {
        logDebug("{}", kRule);
        logDebug("DataLibrary: Role's Session Check Error.");
        logDebug("{}", kRule);
    }
    // Without the game's data the start-up cannot go on: the player asks for it again or goes back to the login.
    NetHooks::instance().showDialog.emit({
        .text = Language::getTextFromId("connection"),
        .hasCancel = true,
        .onConfirm = {this, [this] { commit(); }},
        .onCancel = {this, [] { NetHooks::instance().resendDeclined.emit(); }},
    });
}

void DataLibrary::initData(const Value& gameData) {
    applySections(gameData, true);
    onSetComplete();
}

void DataLibrary::update(const Value& changes) {
    if (!isInit_) return;
    applySections(changes, false);
    onSetComplete();
    dispatchEvent(Data_Update_Complete);
}

// The order matters. Heroes read the role's level and upgrades and what they wear; the VIP level reads the
// currencies; formations flag the heroes; and the mail reads the store that the role's id opens.
void DataLibrary::applySections(const Value& sections, bool loading) {
    using namespace DataEvent;
    const auto find = [&](std::string_view name) { return Section(sections, name, loading); };

    if (const auto section = find(On_Item_Change)) applyItems(section);
    if (const auto section = find(On_SoulWepon_Change)) applyExcEquips(section);
    if (const auto section = find(On_Role_Change)) applyRole(section);
    if (const auto section = find(On_RoleProp_Change)) applyCurrencies(section);
    if (const auto section = find(On_Vip_Change)) applyVip(section);
    if (const auto section = find(On_RoleList_Change)) applyLeaders(section);
    if (const auto section = find(On_Equip_Change)) applyEquips(section);
    if (const auto section = find(On_Hero_Change)) applyHeroes(section);
    if (const auto section = find(On_Form_Change)) applyFormations(section);
    if (const auto section = find(On_Fight_Change); section || find(On_Map_Change)) applyCampaign(section);
    if (const auto section = find(On_Arena_Change)) pvpInfo.upDate(section.data);
    if (const auto section = find(On_Mission_Change)) missionInfo.update(section.data);
    if (const auto section = find(On_TVWalls_Change)) tvWallInfo.update(section.data);
    if (const auto section = find(On_Fuwen_Change)) applyRunes(section);
    if (const auto section = find(On_KaelGain_Change)) applyRecruitOffer(section);
    if (const auto section = find(On_Activity_Change)) applyActivities(section);
    if (const auto section = find(On_Mail_Change)) applyMail(section);
    // The guide's section has no "update" part, even in a change.
    if (const auto& guide = sections[On_NewBee_Change]; isMap(guide)) {
        ModelHooks::instance().guideProgress.emit(readGuideProgress(guide));
    }
}

// After every section, since a fragment's group depends on the heroes owned.
void DataLibrary::onSetComplete() {
    for (const auto& stack : itemList()) stack->setDebrisSortType();
}

void DataLibrary::applyItems(const Section& section) {
    if (section.loading) items_.clear();
    forEachObject(section.data[RecordKey::Items], [&](const std::string& id, const Value& record) {
        const auto stack = getItem(id);
        stack->upDate(record);
        // A stack that falls to 0 stays listed until the server deletes it.
        if (stack->count >= 1) items_.add(stack);
    });
    // A deleted stack leaves the list whatever its count, or a stack of 0 would stand there for good.
    drop(items_, section.deleted[RecordKey::Items]);
    itemSynchronize(section.deleted[RecordKey::Items]);
}

void DataLibrary::applyExcEquips(const Section& section) {
    if (section.loading) excEquips_.clear();
    forEachObject(section.loading ? section.data : section.data[RecordKey::ExcEquips],
                  [&](const std::string& id, const Value& record) {
                      const auto piece = getExcEquip(id);
                      piece->upDate(record);
                      excEquips_.add(piece);
                  });
    drop(excEquips_, section.deleted[RecordKey::ExcEquips]);
    excEquipSynchronize(section.deleted[RecordKey::ExcEquips]);
}

void DataLibrary::applyRole(const Section& section) {
    GameConfig::instance().role.update(section.data);
    if (!section.data.has("propUp")) return;
    for (const auto& hero : heroList()) hero->calProp();
}

void DataLibrary::applyCurrencies(const Section& section) {
    auto& role = GameConfig::instance().role;
    role.makeCurrencies();
    // A new role may be sent without experience, and still has its first level.
    if (section.loading) role.setCurrency(itemId::Experience, role.exp.ct);
    // In the role's own order of currencies, so that a level rise told on the way finds those before it stored.
    const auto& amounts = section.data[RecordKey::Currencies];
    for (const auto& currency : Role_Prop_Map) {
        const auto& amount = amounts[currency.itemId]["0"]["ct"];
        if (isScalar(amount) && std::isfinite(amount.toNumber())) role.setCurrency(currency.itemId, amount.toNumber());
    }
    for (const auto& id : section.deleted[RecordKey::Currencies].entries())
        role.setCurrency(GlobalId(id.value.toText()).id, 0);
    if (section.loading) return;

    vipLevels.chooseLevel();
}

void DataLibrary::applyVip(const Section& section) {
    if (section.loading) {
        vipLevels.load(section.data);
    } else if (section.updateReadable) {
        // A change without its "update" part brings an empty record, which the next VIP level takes.
        vipLevels.update(isMap(section.data) ? section.data : Value::object());
    }
}

void DataLibrary::applyLeaders(const Section& section) {
    const auto& leaders = section.data["roles"];
    // A load starts the list afresh; a change without the list leaves it.
    if (section.loading) leaderList.clear();
    if (!isMap(leaders)) return;
    leaderList.clear();
    for (const auto& [id, record] : leaders.members()) leaderList.emplace_back(id).upDate(record);
}

void DataLibrary::applyEquips(const Section& section) {
    if (section.loading) equips_.clear();
    forEachObject(section.data[RecordKey::Equips], [&](const std::string& id, const Value& record) {
        const auto piece = getEquip(id);
        piece->upDate(record);
        equips_.add(piece);
        // The pool's model of the wearer, owned or not: a seat may already hold it.
        if (!heroList().empty() && !piece->heroId.empty()) getHero(piece->heroId)->calProp();
    });
    drop(equips_, section.deleted[RecordKey::Equips]);
    equipSynchronize(section.deleted[RecordKey::Equips]);
}

void DataLibrary::applyHeroes(const Section& section) {
    if (section.loading) heroes_.clear();
    forEachObject(section.data[RecordKey::Heroes], [&](const std::string& id, const Value& record) {
        const auto hero = getHero(id);
        hero->isPlayerOwn = true;
        hero->update(record);
        heroes_.add(hero);
    });
    drop(heroes_, section.deleted[RecordKey::Heroes]);
    heroSynchronize(section.deleted[RecordKey::Heroes]);
}

void DataLibrary::applyFormations(const Section& section) {
    if (section.loading) {
        hasFormations_ = true;
        formations.clear();
    }
    if (hasFormations_) formations.update(section.data);
}

void DataLibrary::applyCampaign(const Section& fight) {
    pveInfo.update(fight.data);
    if (fight.loading) {
        roleCollegeList = readDungeon<RoleCollegeSiteModel>("roleCollegeSite");
        arsenalList = readDungeon<ArsenalSiteModel>("arsenalSite");
    } else {
        ModelHooks::instance().campaignChanged.emit();
    }
}

void DataLibrary::applyRunes(const Section& section) {
    const auto& counts = section.data["fuwen"];
    if (section.loading) {
        // Each row of the board starts with the parts that the game data gives it.
        runes_.clear();
        for (const auto& row : GameData::getItems("fuwen")) {
            const auto id = row["id"].toText();
            runes_.add(getFuwen(id, counts[id]));
        }
        return;
    }
    // An empty list means that the board has been reset; an empty object only that nothing changed.
    if (counts.isArray() && counts.size() == 0) {
        for (const auto& rune : fuwenList()) rune->parted = 0;
    }
    for (const auto& [id, count] : counts.members()) getFuwen(id)->upDate(count);
}

void DataLibrary::applyRecruitOffer(const Section& section) {
    const auto& offer = section.data["kinfo"];
    if (!offer["id"].truthy() || !offer["st"].truthy()) return;
    const auto& dialogue = section.data["bDialogue"];
    roleRecruit = {offer["id"].toText(), readFinite(offer["st"]), dialogue.truthy() ? dialogue.toInt() : 0};
}

void DataLibrary::applyActivities(const Section& section) {
    if (section.loading) {
        activities.load(section.data);
    } else if (section.updateReadable) {
        activities.update(section.data, section.deleted);
    }
}

void DataLibrary::applyMail(const Section& section) {
    // A change sends the player's own box whole, as "userBox"; its "sysBox" is not read.
    const auto& mails = section.data[section.loading ? "mails" : "userBox"];
    if (section.loading || isMap(mails)) mailbox.rebuild(mails);
}

}
