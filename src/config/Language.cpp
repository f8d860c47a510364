/*
 * Looks up texts by id and fills in the ids that stand between percent signs within them.
 * getTextFromId reports a missing id and then calls lookUp, which takes the table's text through
 * expand, or else a replacement, or else the id itself; expand calls lookUp again for each marked
 * id, one level deeper. The other text builders start from getTextFromId, so they share this
 * fallback. All of it works on one shared Texts, whose table part loadLanguage replaces while the
 * replacements stay.
 */
#include "config/Language.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "support/Log.h"
#include "support/Singleton.h"
#include "support/StringMap.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr char kMarker = '%';

/// A text that the client gives an id the table lacks.
struct ReplaceText {
    std::string id;
    std::string replaceText;
};

struct Texts {
    /// The table's ids and, side by side, their texts; an id that stands twice has the first of its texts.
    std::vector<std::string> textId;
    std::vector<std::string> textBody;
    /// Where each id stands first in them.
    StringMap<std::size_t> firstOf;
    // Before the first table is in, every id would count as missing, so nothing is reported until
    // this is set.
    bool loaded = false;
    /// Texts for ids that the table lacks, given by the client itself. They are taken as they stand.
    std::vector<ReplaceText> replaceTexts;
    // Ids already logged since the last load, so that a text asked for again and again is reported
    // once.
    std::unordered_set<std::string> reportedMissing;
};

std::string lookUp(const Texts& texts, std::string_view id, int depth);

// A template so that lookUp can search a const Texts while setReplaceString gets a pointer it may
// write through. The pointer holds only until the list grows.
template <class TextsType>
auto* findReplacement(TextsType& texts, std::string_view id) {
    auto& list = texts.replaceTexts;
    const auto found = std::ranges::find(list, id, &ReplaceText::id);
    return found == list.end() ? nullptr : &*found;
}

// With "a%b%c" at depth 0, "a" is copied, the text of "b" is fetched at depth 1, and the loop goes
// on with "c". At MAX_REPLACE_DEPTH the loop is not entered, which also ends the recursion when
// two texts name each other.
std::string expand(const Texts& texts, std::string_view text, int depth) {
    std::string expanded;
    while (depth < Language::MAX_REPLACE_DEPTH) {
        const auto open = text.find(kMarker);
        const auto close = open == text.npos ? open : text.find(kMarker, open + 1);
        // A marker without a partner is plain text: "100%" comes out unchanged through the final
        // append.
        if (close == text.npos) break;
        expanded += text.substr(0, open);
        // An unknown id between markers comes back as itself, so just its markers vanish. It is
        // not logged, because the report is made in getTextFromId and not here.
        expanded += lookUp(texts, text.substr(open + 1, close - open - 1), depth + 1);
        text.remove_prefix(close + 1);
    }
    return expanded += text;
}

std::string lookUp(const Texts& texts, std::string_view id, int depth) {
    if (const auto* index = findIn(texts.firstOf, id)) return expand(texts, texts.textBody[*index], depth);
    const auto* replacement = findReplacement(texts, id);
    return replacement ? replacement->replaceText : std::string(id);
}

bool isIdeograph(char32_t character) {
    return character >= U'\u4E00' && character <= U'\u9FFF';
}

/// Ids are words like "goldLess" and "hr_lv". The client's fixed Chinese strings serve as their own ids.
bool looksLikeId(std::string_view text) {
    if (std::ranges::any_of(decodeUtf8(text), isIdeograph)) return true;
    // The character functions are undefined for negative values, so the bytes of UTF-8 text go
    // through unsigned char. "Gold", "30" and anything with a space fail this test or the next,
    // and are taken for finished text rather than ids.
    const bool isOneWord = std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return isOneWord && !text.empty() && std::islower(static_cast<unsigned char>(text.front()));
}

}

std::string Language::getTextFromId(std::string_view id, int level) {
    auto& texts = singleton<Texts>();
    const bool isMissing = texts.loaded && !findIn(texts.firstOf, id) && !findReplacement(texts, id) && looksLikeId(id);
    if (isMissing && texts.reportedMissing.emplace(id).second) logMissing("text", id);
    return lookUp(texts, id, level);
}

void Language::setReplaceString(std::string_view id, std::string text) {
    auto& texts = singleton<Texts>();
    if (auto* known = findReplacement(texts, id)) {
        known->replaceText = std::move(text);
    } else {
        texts.replaceTexts.push_back({std::string(id), std::move(text)});
    }
}

void Language::batchSetReplaceString(const Value& texts) {
    for (const auto& [id, text] : texts.members()) setReplaceString(id, text.toText());
}

std::string Language::fillText(std::string_view id, std::initializer_list<Member> placeholders) {
    auto text = getTextFromId(id);
    // Each replacement runs over the result of the one before, so a value that contains a later
    // placeholder word is changed as well. The order of the list therefore matters.
    for (const auto& [word, value] : placeholders) text = replaceAll(text, word, value.toText());
    return text;
}

std::string Language::withColon(std::string_view id, std::string_view value) {
    return getTextFromId(id).append("：").append(value);
}

std::string Language::amount(std::string_view name, std::string_view count) {
    return std::string(name).append(getTextFromId("x")).append(count);
}

std::string Language::listed(const std::vector<std::string>& entries, ListEnd end) {
    const auto separator = getTextFromId(";");
    std::string text;
    for (const auto& entry : entries) text.append(entry).append(separator);
    // If the language turns ";" into ", ", the entries "a" and "b" first give "a, b, " and are
    // then cut to "a, b". With ";" itself, "a;b;" stays whole unless the caller asks for
    // ListEnd::Bare. An empty list has no separator to cut, and resize would underflow.
    const bool dropLast = end == ListEnd::Bare || separator != ";";
    if (dropLast && !entries.empty()) text.resize(text.size() - separator.size());
    return text;
}

std::string Language::rewardNotice(std::string_view id, const std::vector<std::pair<std::string, long long>>& rewards) {
    auto text = getTextFromId(id).append("：");
    for (const auto& [name, count] : rewards) text.append(name).append("x").append(std::to_string(count)).append(";");
    return text;
}

const std::vector<std::string>& Language::textId() {
    return singleton<Texts>().textId;
}

const std::vector<std::string>& Language::textBody() {
    return singleton<Texts>().textBody;
}

void Language::loadLanguage(const Value& table) {
    auto& texts = singleton<Texts>();
    texts.textId.clear();
    texts.textBody.clear();
    texts.firstOf.clear();
    for (const auto& [id, text] : table.members()) {
        // The size before the push is the index that this entry is about to get. emplace leaves a
        // known id alone, so a repeated one keeps pointing at its first text.
        texts.firstOf.emplace(id, texts.textId.size());
        texts.textId.push_back(id);
        texts.textBody.push_back(text.toText());
    }
    texts.loaded = true;
    // A new table may lack other ids, so what was reported for the former one no longer counts.
    texts.reportedMissing.clear();
}

}
