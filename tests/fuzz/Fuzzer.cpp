// The entry points that libFuzzer calls. `veyra-fuzz --target=NAME` chooses what is fuzzed; see scripts/fuzz.

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "tests/fuzz/Mutators.h"
#include "tests/fuzz/Targets.h"

namespace veyra::fuzz {
namespace {

// What one fuzzing run needs: the code that consumes an input, and a mutator that keeps inputs
// close to the format which that code reads.
struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
    Mutator mutate;
};

// A new target needs only a row here; the option and the printed list of choices both follow from
// this table.
constexpr Target kTargets[] = {
    {"game-data", gameData, mutateJson},
    {"replies", replies, mutateJson},
    {"fight", fight, mutateJson},
    {"tables", tables, mutateJson},
    {"download", download, mutateZlib},
    {"atlas", atlas, mutateDescriptor},
    {"font", font, mutateDescriptor},
    {"skeleton", skeleton, mutateJson},
    {"particles", particles, mutateDescriptor},
    {"png", png, mutatePng},
    {"markup", markup, mutateBytes},
};

constexpr std::string_view kTargetOption = "--target=";

// The entry points take no context, and the targets reset the singletons.
const Target* chosen = nullptr;

// A view, not a copy: it is valid only as long as libFuzzer's buffer is.
std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// An input that has outgrown the buffer is given up: libFuzzer then tries another mutation.
std::size_t store(const std::string& input, std::uint8_t* buffer, std::size_t capacity) {
    if (input.size() > capacity) return 0;
    std::ranges::copy(input, buffer);
    return input.size();
}

}

// Runs once before any input. The whole argument must match, as in "--target=fight", and the last
// match wins. Without a match the process ends here, so the other entry points can use the chosen
// target without a check.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const std::string_view argument : std::span(*arguments, *count)) {
        for (const Target& target : kTargets) {
            // The pointer stays valid because the table is static.
            if (argument == fmt::format("{}{}", kTargetOption, target.name)) chosen = &target;
        }
    }
    if (chosen) return 0;
    fmt::print(stderr, "Choose one of:\n");
    for (const Target& target : kTargets) fmt::print(stderr, "  {}{}\n", kTargetOption, target.name);
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run(textOf(data, size));
    // Zero tells libFuzzer that the input was run and may join the corpus.
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    Dice dice(seed);
    // The buffer is both source and destination, so the mutator gets a copy of the input and the
    // result is written back only when it is complete.
    return store(chosen->mutate(std::string(textOf(data, size)), dice), data, capacity);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* child, std::size_t capacity,
                                                 unsigned seed) {
    // Seeding from the argument makes the same inputs and seed give the same child.
    Dice dice(seed);
    return store(crossOver(textOf(data, size), textOf(other, otherSize), dice), child, capacity);
}

}
