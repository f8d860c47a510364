/*
 * Decodes and encodes UTF-8 and offers the small text operations built on it. takeCharacter() and
 * appendCharacter() handle one character each, and the conversions of whole texts loop over them.
 * The searching, splitting and escaping functions work on bytes instead, which cuts no character
 * of well-formed text apart as long as the separator or word is made of whole characters.
 */
#include "support/Text.h"

#include <algorithm>
#include <bit>

namespace veyra {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Unlike std::isalnum(), this doesn't depend on the locale and accepts negative chars.
bool isAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::size_t encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes for now. Each failure below therefore costs one byte, and the loops
    // over a broken text still come to an end.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length: 0xC3 has two. A stray continuation byte has one and is
    // refused.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || text.size() < length - 1) return kReplacementCharacter;
    // For the bytes C3 A9 the mask is 0x1F and leaves 3; 3 << 6 | 0x29 is then U+00E9.
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The length check refuses a character written with more bytes than it needs, such as C0 80
    // for zero.
    if (surrogate || character > 0x10FFFF || encodedLength(character) != length) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    const auto length = encodedLength(character);
    auto shift = 6 * (length - 1);
    // The cast keeps the low byte, here the length bits and the character's top bits: for U+00E9
    // that is 0xC0 | 3, or 0xC3.
    text += static_cast<char>(length == 1 ? character : 0xFF00 >> length | character >> shift);
    while (shift > 0) {
        shift -= 6;
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const auto character : characters) appendCharacter(text, character);
    return text;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without shortening the text, so it
    // gives one piece.
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece still gets its separator: ""
        // and "a" give ",a".
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    // Blanks alone must be caught here, because substr() throws for a start of npos.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string toLowerLatin(std::string_view text) {
    // The way through code points turns broken bytes into U+FFFD, even where no letter changes.
    std::u32string characters = decodeUtf8(text);
    for (auto& c : characters) {
        if ((c >= U'A' && c <= U'Z') || (c >= U'\uFF21' && c <= U'\uFF3A')) c += U'a' - U'A';
    }
    return encodeUtf8(characters);
}

std::string replaceFirst(std::string_view text, std::string_view word, std::string_view replacement) {
    std::string result(text);
    // An empty word is found at 0, which puts the replacement in front of the text.
    if (const auto at = text.find(word); at != text.npos) result.replace(at, word.size(), replacement);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement) {
    // Replacements are not searched again, so "a" can become "aa". An empty word changes nothing.
    return join(split(text, word), replacement);
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // A char may be negative, and its shift then brings in ones; the mask removes them.
            encoded += {'%', kDigits[c >> 4 & 0xF], kDigits[c & 0xF]};
        }
    }
    return encoded;
}

std::string base64Encode(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const auto group = bytes.substr(at, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i) bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
        // A group of n bytes fills n + 1 digits and the rest is padding: "A" gives 16 and 16, so
        // "QQ==".
        for (std::size_t i = 0; i < 4; ++i) encoded += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return encoded;
}

}
