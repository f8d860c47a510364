#include "screens/relics/FuwenBoard.h"

namespace veyra::FuwenBoard {

int fuwenInlaidNumber(const std::vector<Ref<FuwenModel>>& rows) {
    int total = 0;
    for (const auto& row : rows) total += row->parted;
    return total;
}

std::vector<Ref<FuwenModel>> showFuwenList(const std::vector<Ref<FuwenModel>>& rows) {
    const int inlaid = fuwenInlaidNumber(rows);
    std::vector<Ref<FuwenModel>> shown;
    std::size_t next = 0;
    for (; next < rows.size(); ++next) {
        const auto& row = rows[next];
        shown.push_back(row);
        if (row->type != FuwenModel::kMilestoneType) {
            row->state = row->parted >= row->part ? FuwenModel::State::Complete : FuwenModel::State::Open;
        } else if (inlaid < row->openNeedFuwen) {
            ++next;
            break;
        }
    }
    if (shown.empty() || shown.back()->type != FuwenModel::kMilestoneType || inlaid >= shown.back()->openNeedFuwen) {
        return shown;
    }
    for (; next < rows.size(); ++next) {
        const auto& row = rows[next];
        shown.push_back(row);
        if (row->type == FuwenModel::kMilestoneType) break;
        row->state = FuwenModel::State::Locked;
    }
    return shown;
}

}
