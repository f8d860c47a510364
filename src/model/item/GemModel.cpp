#include "model/item/GemModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "config/SysOption.h"
#include "model/ValueReaders.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr int kFirstGemId = 61001;
constexpr std::array<std::uint32_t, 5> kGemColors{0xDA1414, 0xCF9C4B, 0x0EC4D8, 0x52B410, 0xBD17AD};
constexpr std::uint32_t kOtherGemColor = 0xFFFFFF;

// The fields of a groove that the gem's entry in the option may also set, besides what each gem adds.
constexpr NamedFields<GemModel, std::string, 5> kTextFields{{
    {"id", &GemModel::id},
    {"name", &GemModel::name},
    {"icon", &GemModel::icon},
    {"declare", &GemModel::declare},
    {"comp", &GemModel::comp},
}};
constexpr NamedFields<GemModel, int, 12> kIntegerFields{{
    {"rare", &GemModel::rare},
    {"itemType", &GemModel::itemType},
    {"stack", &GemModel::stack},
    {"swallowExp", &GemModel::swallowExp},
    {"swallowCost", &GemModel::swallowCost},
    {"compNeed", &GemModel::compNeed},
    {"index", &GemModel::index},
    {"openState", &GemModel::openState},
    {"lv", &GemModel::lv},
    {"preLv", &GemModel::preLv},
    {"curLvInlayCount", &GemModel::curLvInlayCount},
    {"nextLvInlayCount", &GemModel::nextLvInlayCount},
}};

}

void ExcEquipValues::assign(const Value& map) {
    if (map.has("skillCt")) skillCt = map["skillCt"].toInt();
    if (map.has("ability")) ability = map["ability"].toNumber();
    props.assign(map);
}

GemModel::GemModel(std::string_view gemId, int grooveIndex) : ItemData("GemModel", gemId), index(grooveIndex) {
    const Value bonus = SysOption::sys("gemAddProperty")[gemId];
    addProperty = readNamedValues(bonus);
    assign(bonus);
    // Any other entry goes to the field of its name, whichever that is; a name that is no field is passed over.
    for (const auto& [field, value] : bonus.members()) {
        if (value.isNull()) continue;
        storeByName(*this, field, value, kTextFields);
        storeByName(*this, field, value, kIntegerFields);
        if (field == "occupied") occupied = value.truthy();
        if (field == "inlayCount") setInlayCount(toInt32(value.toNumber()));
        if (field == "propUp") propUp = readNamedValues(value);
        // The lists only as lists, as the row's own fields are read.
        if (!value.isArray()) continue;
        if (field == "access") access = readTexts(value);
        if (field == "sell") sell = readItemAmount(value);
    }
}

void GemModel::setOpenCost(ItemAmounts cost) {
    openCost = std::move(cost);
    if (openCost.empty()) setInlayCount(0);
}

void GemModel::setInlayCount(int count) {
    preLv = lv;
    // A groove that is not open yet is sent as -1: it holds no gems, and so takes nothing off the piece's values.
    inlayCount_ = std::max(0, count);
    if (count >= 0) openState = 1;

    int level = 0;
    for (const int threshold : readInts(SysOption::sys("gemUp"))) {
        nextLvInlayCount = threshold;
        if (count < threshold) break;
        if (++level < lv) continue;
        lv = level;
        curLvInlayCount = threshold;
    }
}

std::uint32_t GemModel::colorData() const {
    const auto kind = std::int64_t{integer("id")} - kFirstGemId;
    return kind >= 0 && kind < std::ssize(kGemColors) ? kGemColors[kind] : kOtherGemColor;
}

}
