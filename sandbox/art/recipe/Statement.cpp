/*
 * Turns recipe text into statements in three passes. joinLines drops blank lines and comments and
 * joins continuations, expandLists makes one line for each item of the brace lists, and
 * parseClauses cuts a line at its bars and spaces. Braces are expanded in the raw text before
 * quotation marks are looked at, so a list works inside a quotation too. Errors from the last two
 * passes gain their place in parseStatements.
 */
#include "sandbox/art/recipe/Statement.h"

#include <algorithm>
#include <charconv>

#include "support/Text.h"

namespace veyra::art {
namespace {

/// The items of "a,b,c", where "1..3" stands for 1, 2 and 3.
std::vector<std::string> listItems(std::string_view list) {
    std::vector<std::string> items;
    for (const std::string& item : split(list, ",")) {
        const std::vector<std::string> ends = split(trim(item), "..");
        // True only if the number takes up the whole text, so "1a" is no number.
        const auto read = [](const std::string& text, int& number) {
            const char* end = text.data() + text.size();
            return !text.empty() && std::from_chars(text.data(), end, number).ptr == end;
        };
        // "1..3" splits into "1" and "3" and gives three items, while "a..c" stays one literal
        // item.
        if (int first = 0, last = 0; ends.size() == 2 && read(ends[0], first) && read(ends[1], last)) {
            if (last < first) throw ArtError("the range " + item + " runs backwards");
            for (int number = first; number <= last; ++number) items.push_back(std::to_string(number));
        } else {
            items.emplace_back(trim(item));
        }
    }
    return items;
}

/// All lists of a line advance in step.
std::vector<std::string> expandLists(std::string_view line) {
    // One empty line to begin with, so that a text without braces comes out once, unchanged.
    std::vector<std::string> lines(1);
    bool listed = false;
    for (size_t open = line.find('{'); open != line.npos; open = line.find('{')) {
        const size_t close = line.find('}', open);
        if (close == line.npos) throw ArtError("a brace is not closed");
        const std::vector<std::string> items = listItems(line.substr(open + 1, close - open - 1));
        // The first list sets how many lines there are and later ones must match it:
        // "a{1,2}b{x,y}" gives "a1bx" and "a2by", not four lines.
        if (!listed) lines.resize(items.size());
        if (items.size() != lines.size()) throw ArtError("the lists differ in length");
        for (size_t i = 0; i < items.size(); ++i) lines[i].append(line.substr(0, open)).append(items[i]);
        line.remove_prefix(close + 1);
        listed = true;
    }
    for (std::string& expanded : lines) expanded += line;
    return lines;
}

// Takes one word off the front of the text and leaves the space or bar that ended it. Quotation
// marks may open in mid-word and are dropped: text="a b" has the key text and the value a b.
Word takeWord(std::string_view& text) {
    Word word;
    bool quoted = false;
    for (; !text.empty() && (quoted || (text.front() != ' ' && text.front() != '|')); text.remove_prefix(1)) {
        if (text.front() == '"') {
            quoted = !quoted;
        } else if (text.front() == '=' && !quoted && word.key.empty()) {
            // What was read so far turns out to be the key. Later equals signs stay in the value,
            // so a=b=c gives a and b=c.
            word.key.swap(word.value);
        } else {
            word.value += text.front();
        }
    }
    if (quoted) throw ArtError("a quotation is not closed");
    word.value = replaceAll(word.value, "\\n", "\n");
    return word;
}

std::vector<Clause> parseClauses(std::string_view text) {
    std::vector<Clause> clauses(1);
    while (!(text = trim(text)).empty()) {
        if (text.front() == '|') {
            clauses.emplace_back();
            text.remove_prefix(1);
        } else {
            // The front is neither a space nor a bar here, so takeWord uses up at least one
            // character and the loop ends.
            clauses.back().push_back(takeWord(text));
        }
    }
    // This keeps the promise that head() relies on, that no clause is empty. A leading, trailing
    // or doubled bar fails here.
    if (std::ranges::any_of(clauses, &Clause::empty)) throw ArtError("a bar has nothing on one side");
    return clauses;
}

/// The statements with their continuations joined on, but not yet expanded or split into words.
std::vector<Statement> joinLines(std::string_view text, std::string_view fileName) {
    std::vector<Statement> joined;
    int number = 0;
    for (const std::string& line : split(text, "\n")) {
        ++number;
        const std::string_view content = trim(line);
        // A comment needs a space after its "#", so a line may begin with a word such as "#fff".
        if (content.empty() || content == "#" || content.starts_with("# ")) continue;
        // Skipped lines do not end a statement: an indented line after a comment still continues
        // the one before it.
        if (line.front() == ' ' && !joined.empty()) {
            joined.back().text.append(" ").append(content);
        } else {
            joined.push_back({std::string(fileName) + ":" + std::to_string(number), std::string(content)});
        }
    }
    return joined;
}

}

std::vector<Statement> parseStatements(std::string_view text, std::string_view fileName) {
    std::vector<Statement> statements;
    for (const Statement& line : joinLines(text, fileName)) {
        try {
            for (const std::string& expanded : expandLists(line.text)) {
                statements.push_back({line.where, expanded, parseClauses(expanded)});
            }
        } catch (const ArtError& error) {
            // The clauses may not exist yet, so the name comes from the raw line, with its braces
            // unexpanded.
            throw ArtError(line.where + ": " + split(line.text, " ").front() + ": " + error.what());
        }
    }
    return statements;
}

// The result is a view into the clause, which must outlive it. It is empty if the clause has
// exactly that many words.
std::span<const Word> wordsAfter(const Clause& clause, size_t count) {
    if (clause.size() < count) throw ArtError("too few words");
    return std::span(clause).subspan(count);
}

}
