#pragma once

#include <string>
#include <string_view>

#include "support/Value.h"

namespace veyra {

/// The texts of the "language" table.
class Language {
public:
    /// The text of an id, with every %id% inside it replaced by its own text, three levels deep. An unknown id comes
    /// back unchanged, and is logged as missing unless it is plainly a name, a number or a sentence.
    static std::string getTextFromId(std::string_view id);

    /// The text of an id with every occurrence of each placeholder word replaced, in the order given:
    /// `Language::fillText("tf_openHonor", {{"type", itemName}, {"count", 30}})`.
    static std::string fillText(std::string_view id, std::initializer_list<Member> placeholders);

    /// The text of an id, the language's colon and a value: "Level: 3".
    static std::string labelled(std::string_view id, std::string_view value);

    /// Replaces the texts.
    static void loadLanguage(const Value& table);
};

}
