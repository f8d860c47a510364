#pragma once

#include <vector>

#include "model/item/FuwenModel.h"
#include "support/Object.h"

namespace veyra::FuwenBoard {

/// The grooves inlaid over all rows.
int fuwenInlaidNumber(const std::vector<Ref<FuwenModel>>& rows);

/// Sets the state of every rune row that shows and returns the rows to show, in their order: all rows up to the first
/// milestone that the inlaid total has not reached, then those up to the next milestone, locked.
std::vector<Ref<FuwenModel>> showFuwenList(const std::vector<Ref<FuwenModel>>& rows);

}
