#include "model/item/GemModel.h"

#include <algorithm>

#include "config/SysOption.h"
#include "model/ValueReaders.h"

namespace veyra {
namespace {

constexpr int kFirstGemId = 61001;
constexpr std::array<std::uint32_t, 5> kGemColors{0xDA1414, 0xCF9C4B, 0x0EC4D8, 0x52B410, 0xBD17AD};
constexpr std::uint32_t kOtherGemColor = 0xFFFFFF;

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
