#pragma once

#include "support/Value.h"
#include "tests/fuzz/Dice.h"

namespace veyra::fuzz {

/// A number at the edge of some range, a text that looks like one, or a value of a kind that nobody expects.
Value oddValue(Dice& dice);

/// Changes, removes, renames or repeats one value anywhere in the document.
void mutateValue(Value& document, Dice& dice);

/// Copies one part of the donor into the document, in the place that it had there.
void graft(Value& document, const Value& donor, Dice& dice);

}
