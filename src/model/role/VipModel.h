#pragma once

#include "model/BaseData.h"

namespace veyra {

/// How often a VIP level may buy something in a day, and on what terms. `used` is the count of today's purchases.
struct VipAllowance {
    static constexpr int kUnlimited = -1;

    /// Reads [limit, costs, amounts, bonus].
    explicit VipAllowance(const Value& row = {});

    bool allows(int used) const { return limit == kUnlimited || used < limit; }
    /// In diamonds. Past the end of a list its last entry goes on; an empty one gives 0.
    int cost(int used) const;
    int amount(int used) const;

    int limit = 0;
    std::vector<int> costs;
    std::vector<int> amounts;
    double bonusPercent = 0;  ///< Gold only: added for each purchase already made.
};

/// How far the player's VIP score has come from one level towards the next. At the top the bar is full.
struct VipProgress {
    /// Of the player's score at this moment.
    static VipProgress current();

    int scoreIndex = 0;     ///< In percent.
    std::string scoreText;  ///< "50/100".
};

/// One VIP level. The player's own, GameConfig::vip, also counts today's purchases.
class VipModel : public BaseData {
public:
    static constexpr std::string_view VIP_START_INDEX = "280000";

    explicit VipModel(std::string_view vipId = {}) : BaseData("VipModel", vipId) {}

    /// Takes the counters that the VIP section holds.
    void update(const Value& section);

    std::string id = text("id");
    std::string name = text("name");
    int lv = integer("lv");
    int score = integer("score");  ///< The VIP score at which the level starts.
    std::vector<std::string> privilege = texts("privilege");

    VipAllowance buyVitality{config["buyVitality"]};
    VipAllowance buyTrain{config["buyTrain"]};
    VipAllowance buyGold{config["buyGold"]};
    VipAllowance resetPve{config["resetPve"]};
    VipAllowance refStore{config["refStore"]};

    int buy_vit = 0;
    int buy_tra = 0;
    int buy_gold = 0;
    int reset_pve = 0;
    int rf_shop = 0;
};

/// A boost of hero experience that a VIP level opens.
class VipSkillModel : public BaseData {
public:
    /// Looks for its opening level among `levels`.
    VipSkillModel(std::string_view skillId, const std::vector<VipModel>& levels);

    /// Whether the player's VIP level has opened it.
    bool openState() const;

    std::string id = text("id");
    std::string name = text("name");
    std::string info = text("info");
    std::string icon = text("icon");
    std::string addBy = text("addBy");
    int openLv = integer("openLv");
    std::optional<VipModel> vipMol;  ///< The opening level, if the table has it.
};

}
