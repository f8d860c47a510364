#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veyra {

/// Removes the first character from a UTF-8 text that is not empty. A broken sequence gives U+FFFD and loses one byte.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t characterCount(std::string_view text);

/// The pieces between the separators, empty ones included; a text without the separator is one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string toLowerAscii(std::string_view text);
/// Latin capitals to small letters, the full-width ones included; every other character stays as it is.
std::string toLowerLatin(std::string_view text);

std::string replaceFirst(std::string_view text, std::string_view word, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement);

/// Escapes every byte but letters, digits and "-._~", for an address or a form field.
std::string percentEncode(std::string_view text);
std::string base64Encode(std::string_view bytes);

}
