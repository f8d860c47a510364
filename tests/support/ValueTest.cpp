/*
 * Pins down the loose conversions of Value and the edge cases of the JSON, XML, zlib and text
 * helpers around it. Most expectations are exact results at a limit, such as wrapping at 32 bits
 * or input cut short. The readers are expected to return errors that begin with the name they were
 * given, even for input nested 100,000 levels deep.
 */
#include "support/Value.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/Callback.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "support/Xml.h"
#include "support/Zlib.h"

namespace veyra {
namespace {

using ::testing::StartsWith;

// For valid text only, as the result is dereferenced unchecked.
Value json(std::string_view text) {
    return *parseJson(text);
}

// Text is truthy unless empty, so "0" is true where the number 0 is false, and "7_1" gives 0
// rather than its leading 7. Integers wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, 2^31
// gives the lowest integer, and 1e300, a multiple of 2^32, gives 0.
TEST(Value, ConvertsLoosely) {
    const struct {
        const char* json;
        bool truthy;
        int integer;
        const char* text;
    } cases[] = {
        {"null", false, 0, ""},
        {"0", false, 0, "0"},
        {R"("")", false, 0, ""},
        {R"("0")", true, 0, "0"},
        {R"(" 0x1F ")", true, 31, " 0x1F "},
        {R"("7_1")", true, 0, "7_1"},
        {"-2.9", true, -2, "-2.9"},
        {"4294967297", true, 1, "4294967297"},
        {"2147483648", true, INT32_MIN, "2147483648"},
        {"1e300", true, 0, "1e+300"},
        {"[]", true, 0, ""},
        {"[1,2]", true, 0, "1,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(json(c.json).truthy(), c.truthy);
        EXPECT_EQ(json(c.json).toInt(), c.integer);
        EXPECT_EQ(json(c.json).toText(), c.text);
    }
    EXPECT_TRUE(Value("5").looselyEquals(5));
    // Two texts are compared as text, although a text and a number are compared as numbers.
    EXPECT_FALSE(Value("5").looselyEquals("5.0"));
    EXPECT_FALSE(Value().looselyEquals(0));
    // Looking into a value of the wrong kind or past its end gives null, so a chain of lookups
    // needs no checks.
    EXPECT_TRUE(json("[1]")["x"][3]["y"].isNull());
}

// Times in seconds are whole numbers that pass 32 bits in 2038.
TEST(Numbers, TimesAreCutToWholeSecondsIn64Bits) {
    EXPECT_EQ(toInt64(4102444800.9), 4102444800) << "2100 does not wrap";
    EXPECT_EQ(toInt64(-2.9), -2);
    EXPECT_EQ(toInt64(kNaN), 0);
    // Unlike toInt(), this stops at the limit instead of wrapping. Doubles just below 2^63 lie
    // 1024 apart, so the largest that fits is 2^63 - 1024, which is INT64_MAX - 1023.
    EXPECT_EQ(toInt64(1e300), INT64_MAX - 1023) << "stops at the largest double that it holds";
}

TEST(Value, CopiesDoNotShareChanges) {
    const auto first = json(R"({"a":{"b":[1]}})");
    auto second = first;
    second.edit("a").edit("b").push(2);
    EXPECT_EQ(toJson(first), R"({"a":{"b":[1]}})");
    // Assigns a value a part of itself, which must survive the release of the object around it.
    second = second["a"];
    EXPECT_EQ(toJson(second), R"({"b":[1,2]})");
}

TEST(Value, LargeObjectKeepsItsOrderThroughErasing) {
    Value object;
    for (int key = 40; key > 0; --key) object.set(std::to_string(key), key);
    object.erase("30");
    // Keys run from 40 down, so "30" was at position 10 and "29" moves up into its place.
    EXPECT_EQ(object.members()[10].key, "29");
    // A number looks up the key "7" here; position 7 would hold 33.
    EXPECT_EQ(object[7], Value(7));
    EXPECT_FALSE(object.has("30"));
}

TEST(Json, WritesWhatItCanReadBack) {
    const std::string text = R"({"z":"\"星\u0001\\","a":[0.1,1773194400000,true,null]})";
    EXPECT_EQ(toJson(json(text)), text);
    // NaN has no form in JSON and becomes null; the two invalid bytes are replaced one by one.
    EXPECT_EQ(toJson(Value::array({kNaN, "\xC0\x80"})), "[null,\"\uFFFD\uFFFD\"]");
}

TEST(Json, RefusesMoreValuesThanMemoryShouldHold) {
    const auto zeros = [](int count) {
        std::string text = "[0";
        for (int value = 1; value < count; ++value) text += ",0";
        return text + "]";
    };
    // The array itself fits in as one more value: with 1,999,999 zeros that makes two million,
    // which still passes, and one zero more is refused.
    EXPECT_EQ(parseJson(zeros(1'999'999), "reply")->size(), 1'999'999u);
    EXPECT_THAT(parseJson(zeros(2'000'000), "reply").error().message, StartsWith("reply: JSON of more than"));
}

TEST(Log, TellsOfEachMissingThingOnce) {
    std::vector<std::string> lines;
    // Declared after `lines` and so destroyed before it, which ends the connection while the
    // vector that the callback writes to still exists.
    const Lifetime test;
    Log::instance().written.connect(test, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    for (int frame = 0; frame < 1000; ++frame) {
        logMissing("skeleton picture", "hero: arm");
        logMissing("skeleton picture", "hero: leg");
    }
    EXPECT_THAT(lines, ::testing::ElementsAre(R"(missing skeleton picture "hero: arm")",
                                              R"(missing skeleton picture "hero: leg")"));
}

TEST(Readers, MalformedInputIsAnErrorThatNamesTheFile) {
    for (const auto& text : {std::string(), std::string(R"({"a":)"), std::string(100'000, '[')}) {
        EXPECT_THAT(parseJson(text, "hero.json").error().message, StartsWith("hero.json: "));
    }
    std::string deep;
    for (int level = 0; level < 100'000; ++level) deep += "<a>";
    // The last text closes all its tags and is well formed, so it can be refused for its depth
    // alone.
    for (const auto& text : {std::string(), std::string("<a><b"), deep + replaceAll(deep, "<", "</")}) {
        EXPECT_THAT(parseXml(text, "main.xml").error().message, StartsWith("main.xml: "));
    }
    const auto packed = zlibDeflate(deep);
    EXPECT_EQ(*zlibInflate(packed, "hero.bin"), deep);
    // A zlib stream ends in a four-byte checksum. Cutting three bytes leaves the data whole, yet
    // it must still be an error.
    for (const auto& bytes : {std::string(), std::string("junk"), packed.substr(0, packed.size() - 3)}) {
        EXPECT_THAT(zlibInflate(bytes, "hero.bin").error().message, StartsWith("hero.bin: "));
    }
}

TEST(Text, EncodesAndCountsCharacters) {
    EXPECT_EQ(characterCount("aé星😀"), 4u);
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé星😀")), "aé星😀");
    // The first two bytes of a three-byte character give one replacement for each byte.
    EXPECT_EQ(decodeUtf8("\xE6\x98"), U"\uFFFD\uFFFD");
    EXPECT_EQ(percentEncode("a/é &"), "a%2F%C3%A9%20%26");
    // The literal is split because a hex escape takes in as many hex digits as follow, and "ab"
    // would be read as part of it.
    EXPECT_EQ(base64Encode("\xFF"
                           "ab!"),
              "/2FiIQ==");
}

}
}
