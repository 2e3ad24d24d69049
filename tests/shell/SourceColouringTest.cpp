// The source viewer's colouring: file types from paths, C and assembler lines against the
// styles (and colours) they must get, line ends and the 512-character limit of a line.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SourceColouring.h"

namespace {

// One letter per character: '.' none, 'k' C keyword or preprocessor word, 'n' C number,
// 'c' comment, 'd' assembler directive, 'm' assembler mnemonic.
std::string Letters(const std::vector<std::uint8_t>& styles)
{
    const char letters[] = ".knc dm";
    std::string text;
    for (std::uint8_t style : styles)
        text += style == kStyleAsmDirective ? 'd' : style == kStyleAsmMnemonic ? 'm' : letters[style];
    return text;
}

TEST(SourceColouringTest, FileTypeComesFromTheTextAfterTheLastDot)
{
    const std::pair<const char*, SourceFileType> cases[] = {
        {"/prj/Source/main/Main.C", kCSource},
        {"Peri.h", kCSource},
        {"/prj/startup.ASM", kAsmSource},
        {"boot.s", kAsmSource},
        {"readme.txt", kPlainText},
        {"/prj/Makefile", kPlainText},     // no dot: the whole path is compared
        {"c", kCSource},                   // ... and may itself be an extension
        {"/prj.c/notes", kPlainText},      // the last dot lies in a folder name
        {"archive.c.bak", kPlainText},
        {"trailing.", kPlainText},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(FileTypeOfPath(path), type) << path;
}

TEST(SourceColouringTest, CLinesGetKeywordNumberAndCommentStyles)
{
    const std::pair<const char*, const char*> cases[] = {
        // hexadecimal and decimal numbers; a suffix letter stays black; the comment to the end
        {"x = 0x1F + 12u; // set", "....nnnn...nn...cccccc"},
        // the digit of a name is no number
        {"int a1 = 10;", "kkk......nn."},
        // all hexadecimal digits but no 0x prefix: nothing; a number ended by another letter
        {"12abc 12g", "......nn."},
        // the longer preprocessor word is marked, "#if" inside it is not a word of its own
        {"#ifdef X", "kkkkkk.."},
        {"#include \"Peri.h\"", "kkkkkkkk........."},
        // "//" inside a string literal starts the comment as well
        {"char *s = \"a // b\";", "kkkk.........cccccc"},
        // keywords only as whole words
        {"uint32_t v = 0;", ".............n."},
        {"return(x);", "kkkkkk...."},
        {"unsigned int i;", "kkkkkkkk.kkk..."},
        // "0x" alone is no number; a non-hexadecimal letter ends one
        {"a = 0x;", "......."},
        {"0x1G", "nnn."},
        {"", ""},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Letters(ColouriseC(line)), expected) << line;
}

TEST(SourceColouringTest, AsmLinesGetDirectiveMnemonicAndCommentStyles)
{
    const std::pair<const char*, const char*> cases[] = {
        // the mnemonic in lower case is found; digits stay black; comment from ";"
        {"mov r0, #1 ; set", "mmm........ccccc"},
        // the lower-case form is searched first and its match ends the search
        {"MOV A, mov", ".......mmm"},
        {"AREA RESET, DATA, READONLY", "dddd........dddd.........."},
        // "END" is not a word inside "ENDP"
        {"ENDP", "dddd"},
        {"B loop", "m....."},
        // mixed case is never found
        {"Mov r1", "......"},
        {"ldr r0, =SystemInit", "mmm................"},
        {"", ""},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Letters(ColouriseAsm(line)), expected) << line;
}

TEST(SourceColouringTest, StylesHaveTheViewersColours)
{
    // A C line and an assembler line give each style once; the colours are the viewer's.
    const std::vector<std::uint8_t> c = ColouriseC("int x = 5; // c");
    const std::vector<std::uint8_t> asmLine = ColouriseAsm("EXPORT ADD ; a");
    const std::map<char, Rgb> colours = {
        {'.', {0, 0, 0}},       {'k', {0, 0, 255}},   {'n', {255, 0, 0}},
        {'c', {49, 113, 97}},   {'d', {128, 128, 0}}, {'m', {0, 0, 255}},
    };
    for (const auto* styles : {&c, &asmLine}) {
        const std::string letters = Letters(*styles);
        for (std::size_t i = 0; i < styles->size(); ++i)
            EXPECT_EQ(SourceStyleColour((*styles)[i]), colours.at(letters[i])) << letters << " at " << i;
    }
    EXPECT_EQ(Letters(c), "kkk.....n..cccc");
    EXPECT_EQ(Letters(asmLine), "dddddd.mmm.ccc");
}

TEST(SourceColouringTest, WholeTextIsColouredLineByLine)
{
    const std::string text = "int a;\r\n// x\r\n\nmov\n";
    EXPECT_EQ(Letters(ColouriseText(text, kCSource)), "kkk.....cccc.......");
    EXPECT_EQ(Letters(ColouriseText("mov r0 ; x\nint\n", kAsmSource)), "mmm....ccc.....");
    EXPECT_EQ(Letters(ColouriseText(text, kPlainText)), std::string(text.size(), '.'));
}

TEST(SourceColouringTest, OnlyTheFirst512CharactersOfALineAreColoured)
{
    // The number crossing the limit is cut there; its part beyond and the next line's keyword
    // and the overlong line's keyword past the limit are told apart.
    const std::string longLine = std::string(510, ' ') + "123 int";
    const std::vector<std::uint8_t> styles = ColouriseText(longLine + "\nint", kCSource);
    EXPECT_EQ(Letters({styles.begin() + 508, styles.begin() + 517}), "..nn.....");
    EXPECT_EQ(Letters({styles.end() - 3, styles.end()}), "kkk");
}

TEST(SourceColouringTest, TabStopsAreFourColumnsOfTheViewersFont)
{
    EXPECT_EQ(SourceTabColumns(), 4);
}

} // namespace
