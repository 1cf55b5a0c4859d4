/*
 * Collects string literals from the game's sources with a light scan instead of a real parser.
 * GameSourceTexts gives each file a fresh Scanner, and all scanners append to one list. A scanner
 * carries its line count, current owner and stack of open brackets from line to line, so a call
 * spread over several lines still counts its arguments correctly.
 */
#include "support/SourceTexts.h"

#include <fstream>
#include <string_view>

#include "engine/core/Strings.h"

namespace test {
namespace {

bool IsNamePart(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

/// The name that `code` ends with, looking past template arguments.
std::string_view LastName(std::string_view code) {
    // For `Get<Body>` this leaves `Get`. Code that ends in a space, as before the bracket of `if
    // (`, gives an empty name.
    if (code.ends_with('>')) code = code.substr(0, code.rfind('<'));
    size_t start = code.size();
    while (start > 0 && IsNamePart(code[start - 1])) --start;
    return code.substr(start);
}

/// Where the text or character that opens at `start` closes.
size_t ClosingQuote(std::string_view line, size_t start) {
    // A backslash skips the character after it, so \" does not close the text. Without a closing
    // quote the result is at or past the end of the line.
    size_t at = start + 1;
    while (at < line.size() && line[at] != line[start]) at += line[at] == '\\' ? 2 : 1;
    return at;
}

/// Reads one file, line by line. It relies on the project's formatting: definitions start at the margin.
class Scanner {
public:
    Scanner(std::string file, std::vector<SourceText>& found)
        : next_{.file = std::move(file)}, found_(found) {}

    void Read(std::string_view line) {
        ++next_.line;
        if (line.starts_with('#')) return;
        // Indented lines and lone braces leave the owner alone, so it holds for the whole body of
        // a function.
        if (!line.empty() && IsNamePart(line[0])) NoteOwner(line.substr(0, line.find('(')));
        // A "//" inside a text does not end the scan, because TakeText jumps to the closing quote.
        for (size_t at = 0; at < line.size() && !line.substr(at).starts_with("//"); ++at) {
            const char c = line[at];
            if (c == '"') {
                at = TakeText(line, at);
            } else if (c == '\'' && LastName(line.substr(0, at)).empty()) {
                // Skipped so that a quote or bracket written as a character is not taken for code.
                // The apostrophe in 10'000 follows a name part and does not get here.
                at = ClosingQuote(line, at);
            } else if (c == '(' || c == '{') {
                // A brace is pushed without a name, so commas inside it do not advance the
                // argument of the call around it.
                calls_.push_back({std::string(c == '(' ? LastName(line.substr(0, at)) : "")});
            } else if ((c == ')' || c == '}') && !calls_.empty()) {
                calls_.pop_back();
            } else if (c == ',' && !calls_.empty()) {
                ++calls_.back().argument;
            }
        }
    }

private:
    struct Call {
        std::string callee;
        int argument = 0;
    };

    void NoteOwner(std::string_view heading) {
        // `void Bow::Draw` becomes `void Bow::`, which gives the owner `Bow`; `int Count` becomes
        // `int `, which gives none.
        heading.remove_suffix(LastName(heading).size());
        next_.owner = heading.ends_with("::") ? LastName(heading.substr(0, heading.size() - 2)) : "";
    }

    size_t TakeText(std::string_view line, size_t start) {
        const size_t end = ClosingQuote(line, start);
        // Copies the file, line and owner noted so far; callee and argument are still at their
        // defaults.
        SourceText& text = found_.emplace_back(next_);
        text.text = line.substr(start + 1, end - start - 1);
        // A text joined with + is only part of an argument, so it is listed without a callee. The
        // min keeps substr in range when the text does not close on this line.
        const bool isPartOfSum = engine::Trim(line.substr(0, start)).ends_with('+') ||
                                 engine::Trim(line.substr(std::min(end + 1, line.size()))).starts_with('+');
        if (!calls_.empty() && !isPartOfSum) {
            text.callee = calls_.back().callee;
            text.argument = calls_.back().argument;
        }
        return end;
    }

    SourceText next_;
    std::vector<Call> calls_;
    std::vector<SourceText>& found_;
};

}  // namespace

std::filesystem::path ProjectFolder() {
    return PROJECT_FOLDER;
}

std::vector<SourceText> GameSourceTexts() {
    const std::filesystem::path root = ProjectFolder() / "src";
    std::vector<SourceText> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().lexically_relative(root).generic_string();
        if (!entry.is_regular_file() || file.starts_with("engine/")) continue;
        Scanner scanner(file, found);
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) scanner.Read(line);
    }
    return found;
}

}  // namespace test
