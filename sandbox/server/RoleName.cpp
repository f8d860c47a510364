#include "sandbox/server/RoleName.h"

#include <algorithm>
#include <array>
#include <utility>

#include "support/Text.h"

namespace veyra::sandbox {
namespace {

constexpr std::size_t kLongestName = 7;

/// Characters that show nothing or move what is around them: controls, format characters (among them the direction
/// marks and overrides, the zero-width joiners and spaces, the soft hyphen and the byte order mark), the line and
/// paragraph separators, and every kind of space.
constexpr std::array<std::pair<char32_t, char32_t>, 30> kInvisible{{
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xD800, 0xDFFF},   {0xFFFE, 0xFFFF},
}};

bool isInvisible(char32_t character) {
    return std::ranges::any_of(
        kInvisible, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

/// The client's filter: a fixed word anywhere in the name, or the name anywhere in the list's words written end to
/// end, letters compared without case.
bool isFilteredOut(std::string_view name, const Value& filter) {
    for (const auto& word : filter["anywhere"].items()) {
        if (name.find(word.toText()) != name.npos) return true;
    }
    std::string joined;
    for (const auto& row : filter["words"].items()) joined += row[0].toText();
    return toLowerLatin(joined).find(toLowerLatin(name)) != std::string::npos;
}

}

bool isAcceptableRoleName(std::string_view name, const Value& wordFilter) {
    const auto characters = decodeUtf8(name);
    if (characters.empty() || characters.size() > kLongestName) return false;
    if (std::ranges::any_of(characters, isInvisible)) return false;
    return !isFilteredOut(name, wordFilter);
}

}
