// TQ6N families: the OPTION page and the define list it gives, and the generated files of a new
// and of a configured project, compared with golden files written by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Tq6nFixture.h"

using namespace tdtest;
using namespace tq6ntest;

namespace {

// Each test takes a sample device of a TQ6N family, gives it settings and checks what comes out.
// The OPTION tests select the page, change it through the grid or write its registers directly,
// then read the shown value and dev->defines, which must follow the stored options and not the
// order of the edits. The generation tests write a project into a temporary folder and compare its
// files byte for file with golden ones. The last test makes the output folder impossible to create
// and expects a clean refusal with no file left open.
struct OptionEdit {
    const char* group;
    const char* item;
    const char* value;
};

// Serves both as the expected first top-level name of the page and as the lookup key in findItem,
// Edit and Value, so a renamed group has to be changed here only.
constexpr const char* kDebug = "Debug Message Option";

}  // namespace

TEST(Tq6nOption, TheDebugPortsOfEachFamily)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::vector<std::string> ports;
    };
    // The order of the ports matters as much as the names: the register holds the position in this
    // list, so LPUART0 is 3 on TQ6N65x but 4 on TQ6N60x.
    const Case cases[] = {
        {"TQ6N50x", {"NONE", "USART10", "USART11", "UART1"}},
        {"TQ6N60x", {"NONE", "USART10", "USART11", "UART1", "LPUART0", "LPUART1"}},
        {"TQ6N65x", {"NONE", "USART10", "UART0", "LPUART0"}},
        {"TQ6W90x", {"NONE", "USART10", "USART11", "USART12", "USART13", "UART1"}},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        ASSERT_NE(dev, nullptr) << c.family;
        Select(*dev, ctx.grid, "OPTION");
        // Comparing the whole list also catches an extra group or a changed order, which looking
        // up single groups would miss.
        EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{kDebug, "Starter Kit example", "USART Echo example",
                                                                       "UART Echo example"}))
            << c.family;
        const Property* port = ctx.grid.findItem(kDebug, "Debug Port");
        // Stops the test here, because the next lines dereference the pointer.
        ASSERT_NE(port, nullptr) << c.family;
        EXPECT_EQ(port->options(), c.ports) << c.family;
        EXPECT_EQ(port->description(), "Debug message port selection");
    }
}

TEST(Tq6nOption, TheDefineListFollowsTheOptionsInTableOrder)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::vector<OptionEdit> edits;
        const char* defines;
    };
    // The second row enables the blinky demo first and the debug message last, yet _DEBUG_MSG
    // leads the expected string. The number after USED_UART_DEBUG_PORT is not the list position:
    // USART10 is choice 1 and gives 10, LPUART1 is choice 5 and gives 21.
    const Case cases[] = {
        {"TQ6N50x", {}, ""},
        {"TQ6N50x",
         {{"Starter Kit example", "GPIO LED Blinky", "Enable"}, {kDebug, "Debug Port", "USART10"},
          {kDebug, "Debug Message", "Enable"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=10,_DEMO_LED_BLINKY"},
        {"TQ6N60x", {{"UART Echo example", "UART Echo", "Enable"}}, "_DEMO_UART_ECHO"},
        {"TQ6N60x", {{"USART Echo example", "USART Echo", "Enable"}, {kDebug, "Debug Port", "LPUART1"}},
         "USED_UART_DEBUG_PORT=21,_DEMO_USART_ECHO"},
        {"TQ6N65x", {{kDebug, "Debug Port", "UART0"}}, "USED_UART_DEBUG_PORT=0"},
        {"TQ6W90x", {{kDebug, "Debug Port", "USART13"}, {kDebug, "Debug Message", "Enable"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=13"},
        // Back to the defaults: the list is empty again.
        {"TQ6W90x", {{kDebug, "Debug Port", "UART1"}, {kDebug, "Debug Port", "NONE"}}, ""},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        ASSERT_NE(dev, nullptr) << c.family;
        // The grid is shared by all rows, so each new device needs its own page in it before Edit
        // can work on that page.
        Select(*dev, ctx.grid, "OPTION");
        for (const OptionEdit& e : c.edits)
            ASSERT_TRUE(Edit(*dev, ctx.grid, e.group, e.item, e.value)) << c.family << " " << e.item;
        // No recalculation is called in between: the list has to be up to date as soon as the last
        // edit returns, or after Select alone in the row without edits.
        EXPECT_EQ(dev->defines, c.defines) << c.family;
    }
}

// A stored value beyond the choices is held to the field's count; a value within the count
// that has no choice shows nothing and defines nothing.
TEST(Tq6nOption, StoredPortsOutsideTheChoices)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::uint32_t port;
        const char* shown;
        const char* defines;
    };
    // TQ6N65x has four choices, so 7 is cut to 3, LPUART0. TQ6N60x has six, so 7 is cut to 5,
    // LPUART1. On TQ6N50x the values 4 and 7 stay without a choice, and only the port's define
    // drops out while _DEBUG_MSG remains.
    const Case cases[] = {
        {"TQ6N65x", 7, "LPUART0", "_DEBUG_MSG,USED_UART_DEBUG_PORT=20"},
        {"TQ6N50x", 4, "", "_DEBUG_MSG"},
        {"TQ6N50x", 7, "", "_DEBUG_MSG"},
        {"TQ6N60x", 7, "LPUART1", "_DEBUG_MSG,USED_UART_DEBUG_PORT=21"},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        RegImage& option = BlockOf(*dev, "OPTION", 0);
        // Written straight into the registers, since the grid offers no way to enter a port
        // outside its choices. This word turns the debug message on, which gives each row
        // _DEBUG_MSG.
        option.word[0] = 1;
        // The port number starts at bit 1, so port 7 is stored as 0xE.
        option.word[1] = c.port << 1;
        // Has to follow the register writes: no edit is made here, so the shown value and the
        // define list both come from this selection.
        Select(*dev, ctx.grid, "OPTION");
        EXPECT_EQ(Value(ctx.grid, kDebug, "Debug Port"), c.shown) << c.family << " " << c.port;
        EXPECT_EQ(dev->defines, c.defines) << c.family << " " << c.port;
    }
}

TEST(Tq6nGenerate, ANewProjectOfEachFamily)
{
    HeadlessContext ctx;
    for (const char* family : kFamilies) {
        // A folder for each family, so a file left by the previous one can't pass for a file that
        // was not written.
        TempDir dir;
        auto dev = SampleOf(family);
        ASSERT_NE(dev, nullptr) << family;
        // Neither Select nor Edit runs in this test, so the derived values are brought up to date
        // explicitly before generating.
        dev->RecalcDerived();
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path())) << family;
        EXPECT_FALSE(dev->AnyCodeFileOpen()) << family;
        // Only Peri.c has a golden file for each family, such as Peri_TQ6N50x_new.c; the other
        // three must come out the same for all families.
        const std::pair<const char*, std::string> files[] = {
            {"Init.c", "Init_new.c"},
            {"Peri.c", std::string("Peri_") + family + "_new.c"},
            {"Peri.h", "Peri_new.h"},
            {"SystemClock.c", "SystemClock_new.c"},
        };
        for (const auto& [file, golden] : files)
            EXPECT_TRUE(FileMatchesGolden(dir / (std::string("Source/Main/") + file), Golden(golden))) << family;
    }
}

// Options and pins on alternate functions with an interrupt: the define list goes into the Keil
// project, Init_GPIO sets the pins up. Only OPTION is ticked, which writes no Init_ function; the
// kinds' functions have tests of their own.
TEST(Tq6nGenerate, AConfiguredProjectPutsItsDefinesIntoTheIdeProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N50x");
    ASSERT_NE(dev, nullptr);
    MakeCurrentDevice(*dev);
    UsePin(*dev, "TXD10", 0x01, 0);
    UsePin(*dev, "RXD10", 0x04, 4);
    dev->TogglePeri(dev->FindPeri("OPTION"));
    Select(*dev, ctx.grid, "OPTION");
    // These three edits leave "_DEBUG_MSG,USED_UART_DEBUG_PORT=10,_DEMO_LED_BLINKY", the string
    // that the define list test expects for the same settings.
    ASSERT_TRUE(Edit(*dev, ctx.grid, kDebug, "Debug Message", "Enable"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, kDebug, "Debug Port", "USART10"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Starter Kit example", "GPIO LED Blinky", "Enable"));

    // GenerateCode is not called in this test: the source files compared below have to come from
    // this call along with the Keil project.
    ASSERT_TRUE(dev->CopyIdeProjectFiles(kIdeKeil, dev.get(), dir.path(), ""));
    EXPECT_TRUE(ctx.messageTexts().empty());
    EXPECT_TRUE(FileMatchesGolden(dir / "KEIL_proj.uvprojx", Golden("KEIL_proj_TQ6N50x_options.uvprojx")));
    // Init.c and SystemClock.c are held to the golden files of a new project, which shows that
    // pins and options change only Peri.c and Peri.h.
    const std::pair<const char*, const char*> files[] = {
        {"Init.c", "Init_new.c"},
        {"Peri.c", "Peri_TQ6N50x_options.c"},
        {"Peri.h", "Peri_TQ6N50x_options.h"},
        {"SystemClock.c", "SystemClock_new.c"},
    };
    for (const auto& [file, golden] : files)
        EXPECT_TRUE(FileMatchesGolden(dir / (std::string("Source/Main/") + file), Golden(golden))) << file;
}

TEST(Tq6nGenerate, AFolderThatCannotBeMadeStopsTheGeneration)
{
    HeadlessContext ctx;
    TempDir dir;
    // A plain file takes the name Source, so the folder Source/Main cannot be created below it.
    WriteFileBytes(dir / "Source", "a file where the folder belongs");
    auto dev = SampleOf("TQ6W90x");
    EXPECT_FALSE(dev->GenerateCode(dev.get(), dir.path()));
    // The failing path must leave no code file open either.
    EXPECT_FALSE(dev->AnyCodeFileOpen());
}
