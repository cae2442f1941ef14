#include "Base/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

// The C++ examples of the pages are excerpts of the game's own code, so that they compile and stay true. Each
// begins with a line "// <file>" (a file of src, tests, bench or tools) that names where the lines after it
// come from, and may name another further on; those lines must stand in that file in the same order, with
// anything between them. "..." or "// ..." marks what the example leaves out.
namespace Saltwake {
namespace {

namespace fs = std::filesystem;

const fs::path Root = SALTWAKE_SOURCE_ROOT;

struct Excerpt {
    std::string Page;
    int Line = 0;
    std::string Source;
    std::vector<std::pair<int, std::string>> Lines;
};

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<fs::path> Pages() {
    std::vector<fs::path> pages{Root / "ARCHITECTURE.md"};
    for (const auto& entry : fs::directory_iterator(Root / "docs"))
        if (entry.path().extension() == ".md") pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

/// The excerpts of one page's C++ blocks. A block whose first line names no file gives an excerpt of no file,
/// which `Check` refuses.
std::vector<Excerpt> ExcerptsOf(const fs::path& page) {
    static const std::regex marker(R"(// ((src|tests|bench|tools)/\S+\.(h|cpp)))");
    const std::string name = fs::relative(page, Root).string();
    const std::vector<std::string> lines = ReadLines(page);
    std::vector<Excerpt> excerpts;
    bool inBlock = false;
    bool inCpp = false;
    bool inExcerpt = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Strings::Trim(lines[i]);
        const int number = static_cast<int>(i) + 1;
        if (line.starts_with("```")) {
            inCpp = !inBlock && line == "```cpp";
            inBlock = !inBlock;
            inExcerpt = false;
            continue;
        }
        if (!inCpp || line.empty() || line == "..." || line == "// ...") continue;
        std::match_results<std::string_view::const_iterator> match;
        if (std::regex_match(line.begin(), line.end(), match, marker)) {
            excerpts.push_back({name, number, match[1].str(), {}});
        } else {
            if (!inExcerpt) excerpts.push_back({name, number, "", {}});
            excerpts.back().Lines.emplace_back(number, std::string(line));
        }
        inExcerpt = true;
    }
    return excerpts;
}

/// What is wrong with the excerpt, or nothing.
std::string Check(const Excerpt& excerpt) {
    if (excerpt.Source.empty())
        return fmt::format("{}:{}: the example does not begin with the file that it comes from", excerpt.Page,
                           excerpt.Line);
    const fs::path source = Root / excerpt.Source;
    if (!fs::exists(source))
        return fmt::format("{}:{}: {} does not exist", excerpt.Page, excerpt.Line, excerpt.Source);
    std::vector<std::string> sourceLines;
    for (const std::string& line : ReadLines(source)) sourceLines.emplace_back(Strings::Trim(line));
    size_t next = 0;
    for (const auto& [number, line] : excerpt.Lines) {
        const auto found =
            std::find(sourceLines.begin() + static_cast<std::ptrdiff_t>(next), sourceLines.end(), line);
        if (found == sourceLines.end())
            return fmt::format("{}:{}: \"{}\" is not in {} after the lines before it", excerpt.Page, number,
                               line, excerpt.Source);
        next = static_cast<size_t>(found - sourceLines.begin()) + 1;
    }
    return {};
}

TEST(DocExamples, EveryExcerptStandsInTheFileThatItNames) {
    int checked = 0;
    for (const fs::path& page : Pages()) {
        for (const Excerpt& excerpt : ExcerptsOf(page)) {
            EXPECT_EQ(Check(excerpt), "");
            ++checked;
        }
    }
    // The pages' finished examples of a component, a model, a window, a command and a play test at least.
    EXPECT_GE(checked, 5);
}

TEST(DocExamples, AnExcerptKeepsTheLinesOfItsFileInTheirOrder) {
    const std::string header = "src/Base/Strings.h";
    const std::string trim = "std::string_view Trim(std::string_view text);";
    EXPECT_EQ(Check({"page.md", 1, header, {{2, "#pragma once"}, {3, trim}}}), "");
    EXPECT_NE(Check({"page.md", 1, header, {{2, trim}, {3, "#pragma once"}}}), "");
    EXPECT_NE(Check({"page.md", 1, header, {{2, "int Untrimmed();"}}}), "");
    EXPECT_NE(Check({"page.md", 1, "src/Base/NoSuchFile.h", {}}), "");
    EXPECT_NE(Check({"page.md", 1, "", {{2, "#pragma once"}}}), "") << "an example of no file";
}

} // namespace
} // namespace Saltwake
