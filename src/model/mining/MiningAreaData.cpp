/*
 * Turns the server's mine records into mines with their yield and, by the record's type, one of
 * two sides: the player's defence of a held mine, or the opponent that a search found. The defence
 * is put together from the local role and the formation stored for its summoner, the opponent from
 * the fight record and the mine's boss. Hit points are recorded by seat while an opponent's form
 * lists only filled seats, so hpOf() translates between the two. updateMinInfo() gathers the
 * defending summoners from the shared mine list.
 */
#include "model/mining/MiningAreaData.h"

#include <algorithm>
#include <cmath>

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/ValueReaders.h"
#include "model/fight/ItemRole.h"
#include "model/hero/FightHeroModel.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

// Every other type is a free mine.
constexpr int kSearchedType = 2;
constexpr int kHeldType = 4;

constexpr int kBlueKind = 1;

}

MiningAreaData::MiningAreaData(std::string_view mineId, const Value& record)
    : BaseData("MiningAreaData", mineId), miningId(mineId), minintType(record["kind"].toInt()) {
    const int type = record["type"].toInt();
    if (type == kSearchedType) exportEnemyModel(record["fd"], record["defState"]);
    if (type == kHeldType) exportDefInfo(record);
}

bool MiningAreaData::lvEnough() const {
    return GameConfig::instance().role.expData.lv >= needLv;
}

int MiningAreaData::getOutput() const {
    return config["output"][minintType][2].toInt();
}

std::string MiningAreaData::getProduct() const {
    return config["output"][minintType][1].toText();
}

int MiningAreaData::getTimeDelay() const {
    return config["output"][minintType][0].toInt();
}

int MiningAreaData::hourlyOutput() const {
    constexpr int kMinutesAnHour = 60;
    // Multiplying before dividing keeps the fraction of a period: 5 in every 8 minutes give 300 /
    // 8 = 37, where 5 / 8 first would give 0. The lower bound of 1 prevents a division by zero.
    return getOutput() * kMinutesAnHour / std::max(getTimeDelay(), 1);
}

std::string_view MiningAreaData::getTextFont() const {
    return minintType == kBlueKind ? "font_blue" : "font_yellow";
}

void MiningAreaData::exportDefInfo(const Value& record) {
    occupation = true;
    // Whole seconds, as the server counts them; a time that isn't a number is none.
    holdTime = record["holdTime"].toInt();
    // The sum is formed as a double, because two large ints could overflow before toInt32() sees
    // them.
    getTime = toInt32(static_cast<double>(integer("time")) + holdTime);

    const auto& role = GameConfig::instance().role;
    const auto summonerId = record["sid"].toText();
    // Each held mine that is built overwrites this, so it names the summoner of the latest one.
    StaticLibrary::instance().MiningBridge_TempSumId = summonerId;
    defInfo.miningId = miningId;
    defInfo.uid = role.roleId;
    defInfo.name = role.name;
    defInfo.summoner = make<SummonerModel>(summonerId);
    if (record["hire"].truthy()) defInfo.tower = make<HeroModel>(record["hire"].toText());

    auto seats = DataLibrary::instance().formations.minForm.getFormById(summonerId);
    std::ranges::stable_sort(seats, std::greater(), &FormModel::index);
    for (const auto& seat : seats) defInfo.form.push_back(seat->hero);
}

void MiningAreaData::exportEnemyModel(const Value& fight, const Value& state) {
    fightIng = true;
    const auto& owner = fight["roleInfo"]["def"];
    const ItemRole side(owner);
    enemyInfo.miningId = miningId;
    enemyInfo.uid = textOr(owner["id"], textOr(owner["uid"]));
    enemyInfo.name = textOr(owner["name"]);
    // Without a state the default of eight unhurt seats stays. With one, the defaults must go
    // first, or the recorded values would land behind them at seat 8 and up.
    if (state.truthy()) {
        // A null stays apart from 0, which is a fallen defender.
        enemyInfo.curHps.clear();
        for (const Value& hp : state["hp"].items()) enemyInfo.curHps.push_back(hp.isNull() ? kNaN : hp.toNumber());
    }

    enemyInfo.form = getFormArray(fight["form"]["def"][0], fight["equip"]["def"], owner, &enemyInfo.seats);

    if (owner["id"].truthy()) {
        enemyInfo.summoner = make<SummonerModel>(owner["sid"].toText());
        enemyInfo.exp = owner["exp"].toInt();
    } else {
        enemyInfo.leader = make<FightHeroModel>(bossId, side);
    }
}

double MiningDefData::hpOf(std::size_t place) const {
    // With seats 0, 2 and 5 filled, place 1 of the form reads the hit points of seat 2. The
    // player's own side leaves `seats` empty, so there the place is the seat.
    const std::size_t seat = place < seats.size() ? seats[place] : place;
    // A seat past the end of the list, or one holding NaN, counts as unhurt.
    return seat < curHps.size() && !std::isnan(curHps[seat]) ? curHps[seat] : kUnhurt;
}

Value MiningDefData::recordedHps() const {
    Value hps = Value::array();
    for (const double hp : curHps) hps.push(std::isnan(hp) ? Value() : Value(hp));
    return hps;
}

std::vector<Ref<HeroModel>> getFormArray(const Value& seats, const Value& equipRecords, const Value& roleInfo,
                                         std::vector<std::size_t>* filledSeats) {
    std::vector<Ref<HeroModel>> form;
    const ItemRole side(roleInfo);
    const auto& list = seats.items();
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto& seat = list[index];
        // An empty seat adds no hero but still advances the index: with seats 0 and 2 filled, the
        // second hero's entry in `filledSeats` is 2.
        if (!seat["id"].truthy()) continue;
        const auto hero = make<FightHeroModel>(seat["id"].toText(), side, equipRecords);
        hero->update(seat);
        form.push_back(hero);
        if (filledSeats) filledSeats->push_back(index);
    }
    return form;
}

std::vector<Ref<MiningAreaData>> exchangeMads(const Value& mineMap) {
    std::vector<Ref<MiningAreaData>> mines;
    for (const auto& [id, record] : mineMap.members()) {
        if (!id.empty()) mines.push_back(make<MiningAreaData>(id, record));
    }
    return mines;
}

void updateMinInfo() {
    auto& shared = StaticLibrary::instance();
    auto& defenders = shared.MiningAreaPanel_DefenseSumId;
    defenders.clear();
    for (const auto& mine : shared.MiningAreaPanel_ChangeData) {
        // A mine that the player doesn't hold has no summoner in `defInfo` and is passed over.
        // With no held mine the empty list is still handed on below.
        if (mine->defInfo.summoner) defenders.push_back(mine->defInfo.summoner->id);
    }
    DataLibrary::instance().formations.minForm.setDefAndForm(defenders);
}

}
