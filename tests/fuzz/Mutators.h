#pragma once

#include <string>
#include <string_view>

#include "tests/fuzz/Dice.h"

/// Changes that keep an input well-formed most of the time, so that it gets past its parser to the code behind.
namespace veyra::fuzz {

using Mutator = std::string (*)(std::string input, Dice& dice);

/// One of libFuzzer's own mutations.
std::string mutateBytes(std::string input, Dice& dice);
std::string mutateJson(std::string input, Dice& dice);
/// Changes an attribute of XML, or a value of JSON.
std::string mutateDescriptor(std::string input, Dice& dice);
/// Changes what the stream holds.
std::string mutateZlib(std::string input, Dice& dice);
/// Changes bytes and mends the checksums of the chunks.
std::string mutatePng(std::string input, Dice& dice);

/// The input with a part of the other one.
std::string crossOver(std::string_view input, std::string_view other, Dice& dice);

}
