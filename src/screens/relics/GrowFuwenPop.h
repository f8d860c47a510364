#pragma once

#include "model/item/FuwenModel.h"
#include "screens/hero/BaseGrowPop.h"

namespace veyra {

/// Celebrates a rune row whose grooves are all inlaid, with the skill that it has opened.
class GrowFuwenPop : public BaseGrowPop {
public:
    explicit GrowFuwenPop(Ref<FuwenModel> rune) : rune_(std::move(rune)) {}

protected:
    void init() override;

private:
    Ref<FuwenModel> rune_;
};

}
