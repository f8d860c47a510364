#include "screens/login/WordForbid.h"

#include "net/Settings.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

/// The packaged file, read once.
struct Filter {
    Value file = readPackagedJson("WordForbid.json");
};

/// Every character that Unicode counts as white space: a name with a wide or a thin space between two characters of a
/// refused word is the word.
bool isWhiteSpace(char32_t character) {
    constexpr std::u32string_view kBlanks = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return kBlanks.find(character) != kBlanks.npos || (character >= U'\u2000' && character <= U'\u200A');
}

}

const Value& WordForbid::wordForbid() {
    return singleton<Filter>().file["words"];
}

std::optional<std::string> WordForbid::RegExpForbid(std::string_view name) {
    const Value& filter = singleton<Filter>().file;
    for (const auto& word : filter["anywhere"].items()) {
        if (name.find(word.toText()) != name.npos) return std::nullopt;
    }

    std::string joined;
    // Each row of the list is a list that holds one word.
    for (const auto& row : wordForbid().items()) joined += row[0].toText();
    auto characters = decodeUtf8(name);
    std::erase_if(characters, isWhiteSpace);
    auto bare = encodeUtf8(characters);
    if (toLowerLatin(joined).find(toLowerLatin(bare)) != std::string::npos) return std::nullopt;
    return bare;
}

}
