/*
 * Changes inputs beneath their outer layer: JSON by its values, a zlib stream by its content, a
 * PNG by its bytes with the checksums set right afterwards. The JSON, XML and zlib changes fall
 * back on libFuzzer's byte mutation when the input does not fit, and by chance also when it does,
 * so malformed inputs keep coming.
 */
#include "tests/fuzz/Mutators.h"

#include <zlib.h>

#include "support/Json.h"
#include "support/Zlib.h"
#include "tests/fuzz/JsonMutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace veyra::fuzz {
namespace {

constexpr std::size_t kMostAddedBytes = 64;
/// One mutation in so many ignores the format, for the sake of the parser itself.
constexpr std::size_t kBlindOdds = 16;
/// A run costs far more than a change, so some runs try many.
constexpr std::size_t kChangeCounts[] = {1, 2, 4, 8, 16};

constexpr std::size_t kPngSignatureSize = 8;
/// A chunk is its length, its type, its data and a checksum; all but the data take this much.
constexpr std::size_t kPngFieldSize = 4;

std::size_t readBigEndian(std::string_view bytes) {
    std::size_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

}

std::string mutateBytes(std::string input, Dice& dice) {
    const std::size_t size = input.size();
    // The buffer grows by at least one byte, so the mutation has room to insert; the size it
    // returns then cuts off what it left unused.
    input.resize(size + 1 + dice.below(kMostAddedBytes));
    input.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(input.data()), size, input.size()));
    return input;
}

std::string mutateJson(std::string input, Dice& dice) {
    auto document = parseJson(input);
    if (!document || dice.oneIn(kBlindOdds)) return mutateBytes(std::move(input), dice);
    for (std::size_t changes = dice.anyOf(kChangeCounts); changes > 0; --changes) mutateValue(*document, dice);
    return toJson(*document);
}

std::string mutateDescriptor(std::string input, Dice& dice) {
    if (!input.starts_with('<')) return mutateJson(std::move(input), dice);
    constexpr std::string_view kOpening = "=\"";
    // The search starts at a random place, so later attributes are reached too. The leading '<'
    // ensures that below() gets a size above 0.
    const std::size_t opening = input.find(kOpening, dice.below(input.size()));
    if (opening == input.npos || dice.oneIn(3)) return mutateBytes(std::move(input), dice);
    const std::size_t start = opening + kOpening.size();
    // Without a closing quote, find gives npos and the replacement runs to the end of the input.
    return input.replace(start, input.find('"', start) - start, oddValue(dice).toText());
}

std::string mutateZlib(std::string input, Dice& dice) {
    const auto content = zlibInflate(input, "the input");
    if (!content || dice.oneIn(4)) return mutateBytes(std::move(input), dice);
    return zlibDeflate(mutateBytes(*content, dice));
}

std::string mutatePng(std::string input, Dice& dice) {
    input = mutateBytes(std::move(input), dice);
    for (std::size_t chunk = kPngSignatureSize; chunk + 3 * kPngFieldSize <= input.size();) {
        const std::size_t type = chunk + kPngFieldSize;
        // A chunk at 8 with 13 bytes of data has its type at 12, its checksum at 29 and its
        // successor at 33.
        const std::size_t checksum = type + kPngFieldSize + readBigEndian(input.substr(chunk, kPngFieldSize));
        chunk = checksum + kPngFieldSize;
        if (chunk > input.size()) break;
        auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(&input[type]), checksum - type);
        // Writes the sum from its last byte back to its first, which gives PNG's big-endian order.
        for (std::size_t at = chunk; at > checksum; sum >>= 8) input[--at] = static_cast<char>(sum);
    }
    return input;
}

std::string crossOver(std::string_view input, std::string_view other, Dice& dice) {
    auto document = parseJson(input);
    if (const auto donor = parseJson(other); document && donor) {
        graft(*document, *donor, dice);
        return toJson(*document);
    }
    // The + 1 lets the end be picked as well, and keeps the argument above 0 when a text is empty.
    const auto part = other.substr(dice.below(other.size() + 1), dice.below(kMostAddedBytes));
    return std::string(input).insert(dice.below(input.size() + 1), part);
}

}
