#include <gmock/gmock.h>

#include "sandbox/art/Files.h"
#include "support/Json.h"
#include "tests/support/Paths.h"

namespace veyra::testing {
namespace {

/// The keys written in a JSON text, at every depth, read token by token so that text inside strings never counts.
std::size_t writtenKeys(std::string_view text) {
    std::size_t keys = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '"') continue;
        ++at;
        while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        std::size_t next = at + 1;
        while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
        if (next < text.size() && text[next] == ':') ++keys;
    }
    return keys;
}

std::size_t parsedKeys(const Value& value) {
    std::size_t keys = value.members().size();
    for (const auto& item : value.items()) keys += parsedKeys(item);
    for (const auto& member : value.members()) keys += parsedKeys(member.value);
    return keys;
}

// A key written twice (as two branches that each add a text may leave it) is quietly read as the later one.
TEST(ContentFiles, NoTableWritesAKeyTwice) {
    const auto files = art::filesUnder(projectPath("sandbox/content"));
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        if (file.extension() != ".json") continue;
        const auto text = art::readFile(file);
        const auto parsed = parseJson(text, file.string());
        ASSERT_TRUE(parsed) << file;
        EXPECT_EQ(writtenKeys(text), parsedKeys(*parsed)) << file;
    }
}

}
}
