/*
 * Turns simple HTML into runs of styled text in one pass from left to right. At each position the
 * parser tries a tag, then an entity, and what both decline falls through to text, one character
 * at a time. Tags work on a stack of open elements, and its top gives the style of the characters
 * appended next. Broken markup does not end the pass: the first problem is noted and reading goes
 * on.
 */
#include "platform/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "support/Text.h"

namespace veyra {
namespace {

// Laying out takes time by the square of the length, so these keep a hostile text from freezing the game.
constexpr std::size_t kLongestSource = 64 << 10;
constexpr std::size_t kMostCharacters = 8000;

// Counts the ampersand and the semicolon, so "&#x10FFFF;" just fits.
constexpr std::size_t kLongestEntity = 10;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::pair<std::string_view, char32_t> kEntities[] = {{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                               {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};

// Stops at the first character that is no digit, so a closing quote after a colour does no harm.
// No digits at all, or a number beyond 32 bits, gives nothing.
std::optional<std::uint32_t> parseDigits(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

std::optional<char32_t> entityCharacter(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return {};
    const auto code = name.starts_with("#x") ? parseDigits(name.substr(2), 16) : parseDigits(name.substr(1), 10);
    // Surrogates and numbers past the last code point have no valid UTF-8 form; such an entity
    // stays in the text as written.
    const bool isCharacter = code && *code <= 0x10FFFF && (*code < 0xD800 || *code > 0xDFFF);
    return isCharacter ? std::optional<char32_t>(*code) : std::nullopt;
}

/// The colour attribute of a tag in lower case: "#rrggbb" or "0xrrggbb", with or without quotes.
std::optional<std::uint32_t> colorIn(std::string_view tag) {
    constexpr std::string_view kAttribute = "color";
    const auto at = tag.find(kAttribute);
    if (at == tag.npos) return {};
    // For color="#ff0000" this leaves ff0000 and the closing quote. If nothing follows the name,
    // the search gives npos, which the minimum turns into an empty rest.
    tag.remove_prefix(std::min(tag.find_first_not_of(" =\"'#", at + kAttribute.size()), tag.size()));
    if (tag.starts_with("0x")) tag.remove_prefix(2);
    const auto color = parseDigits(tag, 16);
    return color ? std::optional(*color & 0xFFFFFF) : std::nullopt;
}

class Parser {
public:
    Parser(std::string_view source, Markup::Options options) : rest_(source), options_(options) {}

    Markup parse() {
        if (rest_.size() > kLongestSource) complain("the text is too long");
        rest_ = rest_.substr(0, kLongestSource);
        while (!rest_.empty() && characters_ < kMostCharacters) {
            if (!takeTag() && !takeEntity()) takeText();
        }
        if (!rest_.empty()) complain("the text is too long");
        return std::move(markup_);
    }

private:
    // The style is the full one, with what the enclosing elements set, so closing an element needs
    // no undoing.
    struct Element {
        std::string name;
        TextRun::Style style;
    };

    bool takeTag() {
        // As on a web page, a bracket that no name follows is just text: "level < 5".
        const bool opensTag = rest_.size() > 1 && rest_[0] == '<' &&
                              (rest_[1] == '/' || std::isalpha(static_cast<unsigned char>(rest_[1])));
        if (!opensTag) return false;
        const auto end = rest_.find_first_of("<>", 1);
        // In "<b <i>" the first bracket becomes text, and "<i>" is still read as a tag when its
        // turn comes.
        if (end == rest_.npos || rest_[end] == '<') {
            complain("a tag has no closing bracket");
            return false;
        }
        const std::string tag = toLowerAscii(rest_.substr(1, end - 1));
        rest_.remove_prefix(end + 1);

        const std::size_t start = tag.starts_with('/') ? 1 : 0;
        const std::string name = tag.substr(start, tag.find_first_of(" \t\r\n/", start) - start);
        // Both <p> and </p> break, but only a line that has something on it, so "a</p><p>b" gets
        // one break. Each <br> asks for its own.
        if (name == "br" || (name == "p" && !atLineStart_)) breakLine();
        if (name != "font" && name != "b" && name != "i" && name != "u") return true;
        if (start > 0) {
            close(name);
        } else if (!tag.ends_with('/')) {
            open(name, tag);
        }
        return true;
    }

    void open(const std::string& name, std::string_view tag) {
        TextRun::Style style = currentStyle();
        style.bold |= name == "b";
        style.italic |= name == "i";
        style.underline |= name == "u";
        if (const auto color = colorIn(tag)) style.color = color;
        open_.push_back({name, style});
    }

    void close(const std::string& name) {
        const auto found = std::ranges::find(open_.rbegin(), open_.rend(), name, &Element::name);
        if (found == open_.rend()) return complain("</" + name + "> closes nothing");
        // Also drops whatever was opened inside: after "<b><i>x</b>" the text is plain again, and
        // a later </i> closes nothing.
        open_.erase(std::prev(found.base()), open_.end());
    }

    bool takeEntity() {
        if (rest_[0] != '&') return false;
        const auto end = rest_.substr(0, kLongestEntity).find(';');
        const auto character = end == rest_.npos ? std::nullopt : entityCharacter(rest_.substr(1, end - 1));
        if (!character) return false;
        rest_.remove_prefix(end + 1);
        append(*character);
        return true;
    }

    void takeText() {
        const bool blank = kBlanks.find(rest_[0]) != kBlanks.npos;
        // Drops the first half of the pair, so that it counts as one line break; a lone '\r'
        // becomes '\n' below.
        if (rest_.starts_with("\r\n")) rest_.remove_prefix(1);
        const char32_t character = takeCharacter(rest_);
        if (!blank || !options_.condenseWhite) return append(character == '\r' ? '\n' : character);
        // A run of blanks leaves one space, and none at the start of a line. Off the line start
        // some character has been appended, so there is a last run to look at.
        if (!atLineStart_ && !markup_.runs.back().text.ends_with(' ')) append(' ');
    }

    void breakLine() {
        if (options_.multiline) append('\n');
    }

    void append(char32_t character) {
        if (character < ' ' && character != '\n' && character != '\t') return;
        auto& runs = markup_.runs;
        // Runs are made only when a character arrives, so "<b></b>" leaves none, and neighbours of
        // equal style share one.
        if (runs.empty() || runs.back().style != currentStyle()) runs.push_back({.style = currentStyle()});
        appendCharacter(runs.back().text, character);
        ++characters_;
        atLineStart_ = character == '\n';
    }

    TextRun::Style currentStyle() const { return open_.empty() ? TextRun::Style{} : open_.back().style; }

    void complain(std::string problem) {
        if (markup_.problem.empty()) markup_.problem = std::move(problem);
    }

    std::string_view rest_;
    Markup::Options options_;
    std::vector<Element> open_;
    std::size_t characters_ = 0;
    bool atLineStart_ = true;
    Markup markup_;
};

}

Markup Markup::parse(std::string_view source, Options options) {
    return Parser(source, options).parse();
}

}
