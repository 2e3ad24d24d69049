// Every FamilyPage record of the families is written in the designated form: a positional one
// takes its functions by place, so that a member added to FamilyPage, or two members swapped,
// gives a page another build or change than it names, and no compiler says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The text after `pos` with blanks and comments passed over.
std::size_t NextCode(const std::string& text, std::size_t pos)
{
    while (pos < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        } else if (text.compare(pos, 2, "//") == 0) {
            pos = text.find('\n', pos);
        } else if (text.compare(pos, 2, "/*") == 0) {
            pos = text.find("*/", pos);
            pos = pos == std::string::npos ? pos : pos + 2;
        } else {
            break;
        }
    }
    return pos;
}

// "<file>:<line>: <record>" of every FamilyPage record whose first member is not named.
std::vector<std::string> PositionalPages(const fs::path& file, const std::string& text)
{
    // "FamilyPage kName{", "FamilyPage kName = {", "FamilyPage{"; not a parameter or a return type.
    static const std::regex kRecord(R"(\bFamilyPage(\s+\w+\s*(=\s*)?|\s*)\{)");
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), kRecord); m != std::sregex_iterator(); ++m) {
        const auto at = static_cast<std::size_t>(m->position());
        if (at >= 7 && text.compare(at - 7, 7, "struct ") == 0)
            continue;  // the declaration of the struct itself
        const std::size_t open = at + static_cast<std::size_t>(m->length());
        const std::size_t first = NextCode(text, open);
        if (first < text.size() && (text[first] == '.' || text[first] == '}'))
            continue;
        const auto line = 1 + std::count(text.begin(), text.begin() + m->position(), '\n');
        found.push_back(file.string() + ":" + std::to_string(line) + ": " + m->str());
    }
    return found;
}

TEST(FamilySources, EveryFamilyPageRecordNamesItsMembers)
{
    const fs::path devices = fs::path(SourceDir()) / "devices";
    std::vector<std::string> positional;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(devices)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        ++files;
        for (const std::string& at : PositionalPages(fs::relative(e.path(), devices), ReadFileBytes(e.path().string())))
            positional.push_back(at);
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(positional, std::vector<std::string>()) << "write them as FamilyPage{.build = ..., .change = ...}";
}

// The scan finds the forms it exists for, and passes the designated ones and the other uses.
TEST(FamilySources, ThePageScanTellsAPositionalRecord)
{
    const std::string text = "struct FamilyPage {\n    Build build;\n};\n"
                             "inline constexpr FamilyPage kA{Build, Change, nullptr};\n"
                             "constexpr FamilyPage kB = {\n    Build,\n};\n"
                             "constexpr FamilyPage kC{ // the port page\n    .build = Build};\n"
                             "constexpr FamilyPage kD{};\n"
                             "constexpr FamilyPage Page(ItemSpecs items) { return {.build = Build}; }\n"
                             "void Run(const FamilyPage& page) {}\n";
    EXPECT_EQ(PositionalPages("x.h", text),
              (std::vector<std::string>{"x.h:4: FamilyPage kA{", "x.h:5: FamilyPage kB = {"}));
}

}  // namespace
