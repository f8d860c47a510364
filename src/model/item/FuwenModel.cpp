/*
 * Keeps how many parts of a rune board row are inlaid, replacing the count at each update.
 */
#include "model/item/FuwenModel.h"

#include "model/GlobalId.h"
#include "model/ValueReaders.h"

namespace veyra {

FuwenModel::FuwenModel(std::string_view rowId, const Value& inlaid)
    : FuwenData("FuwenModel", rowId), globalId(GlobalId::ifIndexed(rowId)) {
    if (inlaid.truthy()) upDate(inlaid);
}

void FuwenModel::upDate(const Value& inlaid) {
    parted = wholeNumber(inlaid).value_or(0);
}

}
