#pragma once

#include "model/hero/HeroModel.h"
#include "model/role/SummonerModel.h"

namespace veyra {

/// One side of a mine: the player's own defence, or the opponent that a search has found.
struct MiningDefData {
    static constexpr std::size_t kSeats = 8;
    static constexpr double kUnhurt = -1;

    std::string miningId;
    std::string uid;  ///< The owning role; empty for a mine that only its boss guards.
    std::string name;
    int exp = 0;
    Ref<SummonerModel> summoner;
    Ref<HeroModel> leader;  ///< The boss, where there is no summoner.
    Ref<HeroModel> tower;   ///< The hired tower.
    int plunder = 0;        ///< What the mine gives its raider; the mine record carries none yet, so it stays 0.
    /// The player's seats from last to first, null where empty; of an opponent only the filled seats, in order.
    std::vector<Ref<HeroModel>> form;
    /// Of an opponent, the seat of each hero of `form`, by which `curHps` is read.
    std::vector<std::size_t> seats;
    /// What earlier attacks have left of each seat's hit points. It may be shorter than the formation. A seat that
    /// the server recorded without a number holds NaN.
    std::vector<double> curHps = std::vector<double>(kSeats, kUnhurt);

    /// What earlier attacks have left of the hero at that place of `form`.
    double hpOf(std::size_t place) const;
    /// `curHps` as the server sent it, null where it recorded no number.
    Value recordedHps() const;
};

/// One mine of the server's mine map.
class MiningAreaData : public BaseData {
public:
    MiningAreaData(std::string_view mineId, const Value& record);

    /// Whether the player's level opens the mine.
    bool lvEnough() const;

    // The mine yields so much of the product in each period.
    int getOutput() const;
    std::string getProduct() const;
    int getTimeDelay() const;
    /// How much the mine yields in an hour, as the server counts it: so much a minute in each period.
    int hourlyOutput() const;
    /// The glyph set of the mine's figures.
    std::string_view getTextFont() const;

    std::string miningId;
    bool occupation = false;  ///< The player holds it, with `defInfo`.
    bool fightIng = false;    ///< A search has found `enemyInfo`.
    int holdTime = 0;         ///< Since when, in whole server seconds.
    int getTime = 0;          ///< Until when.
    int minintType = 0;       ///< The mine's kind, which picks its output.
    MiningDefData defInfo;
    MiningDefData enemyInfo;

    // Of the mine's row.
    std::string name = text("name");
    std::string bossId = text("bossId");
    int needLv = integer("needLv");

private:
    /// The player's own side of a held mine, from its summoner's stored mining formation.
    void exportDefInfo(const Value& record);
    /// The side that a search has found: a player's, or the mine's boss with its guards.
    void exportEnemyModel(const Value& fight, const Value& state);
};

/// The heroes of the filled seats of a fight's formation, each on the side of the role information and wearing its
/// pieces of the equipment records. Each one's seat goes into `filledSeats` if one is given.
std::vector<Ref<HeroModel>> getFormArray(const Value& seats, const Value& equipRecords, const Value& roleInfo,
                                         std::vector<std::size_t>* filledSeats = nullptr);

/// The mines of the server's map, in its order.
std::vector<Ref<MiningAreaData>> exchangeMads(const Value& mineMap);

/// Collects the summoners that defend the mines in StaticLibrary, and marks their heroes and pieces.
void updateMinInfo();

}
