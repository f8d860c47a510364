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

/// One VIP level as the table gives it.
class VipData : public BaseData {
public:
    explicit VipData(std::string_view vipId) : VipData("VipData", vipId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    VipData(std::string_view recordName, std::string_view vipId) : BaseData(recordName, vipId) {}

public:
    std::string id = text("id");
    std::string name = text("name");
    int lv = integer("lv");
    int score = integer("score");  ///< The VIP score at which the level starts.
    std::string skillId = text("skillId");
    std::vector<std::string> privilege = texts("privilege");

    VipAllowance buyVitality{config["buyVitality"]};
    VipAllowance buyTrain{config["buyTrain"]};
    VipAllowance buyGold{config["buyGold"]};
    VipAllowance resetPve{config["resetPve"]};
    VipAllowance refStore{config["refStore"]};
};

/// One VIP level. The player's own, GameConfig::vip, also counts today's purchases.
class VipModel : public VipData {
public:
    static constexpr std::string_view VIP_START_INDEX = "280000";

    explicit VipModel(std::string_view vipId = {}) : VipData("VipModel", vipId) {}

    /// Takes the counters that the VIP section holds.
    void update(const Value& section);

    /// How far the player's VIP score has come from the start of its level towards the next, in percent.
    int scoreIndex() const { return VipProgress::current().scoreIndex; }
    /// The same as the score done in the level, "/" and the score that the level needs.
    std::string scoreProgress() const { return VipProgress::current().scoreText; }

    int buy_vit = 0;
    int buy_tra = 0;
    int buy_gold = 0;
    int reset_pve = 0;
    int rf_shop = 0;
};

/// A boost of hero experience that a VIP level opens, as the table gives it.
class VipSkillData : public BaseData {
public:
    explicit VipSkillData(std::string_view skillId) : VipSkillData("VipSkillData", skillId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    VipSkillData(std::string_view recordName, std::string_view skillId) : BaseData(recordName, skillId) {}

public:
    std::string id = text("id");
    std::string name = text("name");
    std::string info = text("info");
    std::string icon = text("icon");
    std::string addBy = text("addBy");
    int openLv = integer("openLv");
    std::vector<std::string> hExp = texts("hExp");
};

/// A VIP skill with the level that opens it.
class VipSkillModel : public VipSkillData {
public:
    /// Looks for its opening level among the library's VIP levels.
    explicit VipSkillModel(std::string_view skillId);
    /// Looks for its opening level among `levels`.
    VipSkillModel(std::string_view skillId, const std::vector<VipModel>& levels);

    /// 1 once the player's VIP level has opened it, else 0. Worked out afresh at each read, and kept as read.
    int openState() const;

    std::optional<VipModel> vipMol;  ///< The opening level, if the table has it.

private:
    mutable int openState_ = 0;
};

}
