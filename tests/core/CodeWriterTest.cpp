// The generated-file writers, the code-template engine and the check-message log.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "CDev_Parent.h"
#include "TestSupport.h"

namespace {

// Checks the exact text that CDev_Parent writes into generated files and into the message log. A
// test first builds a HeadlessContext and then the device; OpenFiles puts temporary streams into
// the device's public file pointers, the writers run, and the streams are closed before the files
// are compared with golden files or literals. The EmitCodeTable tests share the field table
// kFields and go through Emit, which runs one code table on a fresh device and returns the
// resulting text. The LogMessage tests read the output list of the context instead of files.
std::string Golden(const std::string& name) { return TestsDir() + "/core/golden/" + name; }

// A device whose four generated files are open, empty, in a temporary folder.
class OpenFiles {
public:
    // A flag set to false leaves that device pointer untouched, so a test can run the writers with
    // only some of the streams open.
    explicit OpenFiles(CDev_Parent& dev, bool init = true, bool peri = true, bool header = true, bool clock = true)
        : dev_(dev)
    {
        if (init)
            dev.initFile = std::fopen(Path("Init.c").c_str(), "w");
        if (peri)
            dev.periFile = std::fopen(Path("Peri.c").c_str(), "w");
        if (header)
            dev.periHeaderFile = std::fopen(Path("Peri.h").c_str(), "w");
        if (clock)
            dev.clockFile = std::fopen(Path("SystemClock.c").c_str(), "w");
    }
    // The destructor body runs before dir_ is destroyed, so the streams are closed while their
    // folder still exists. The device must outlive this object, because Close writes through dev_;
    // the tests therefore declare the device first.
    ~OpenFiles() { Close(); }

    void Close()
    {
        // Goes through the addresses of the device's own pointers so that each can be reset to
        // null. A second Close, from Read or the destructor, then finds nothing to close twice.
        for (std::FILE** f : {&dev_.initFile, &dev_.periFile, &dev_.periHeaderFile, &dev_.clockFile}) {
            if (*f)
                std::fclose(*f);
            *f = nullptr;
        }
    }
    std::string Path(const std::string& name) const { return dir_ / name; }
    std::string Read(const std::string& name)
    {
        // Closing flushes the buffered text, without which the file could still look empty or cut.
        // It closes all four streams, so nothing can be written after the first Read.
        Close();
        return ReadFileBytes(Path(name));
    }

private:
    CDev_Parent& dev_;
    TempDir dir_;
};

TEST(Writers, FollowTheirPrefixRules)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    OpenFiles files(dev);
    dev.BeginInitFunction("Init_%s", "UART0");
    // 115200u matches %u; the type of each argument has to suit its conversion in the format.
    dev.WritePeriLine("UART_Init(UART_ID_%d, %u);", 0, 115200u);
    dev.WritePeriLine("+/* no line end */");
    dev.WritePeriLine("-label:");
    dev.WritePeriLine("");
    dev.WritePeriText("-text %d\n", 5);
    dev.EndInitFunction("UART0_IRQHandler(void)");
    dev.BeginInitFunction("Init_GPIO");
    dev.EndInitFunction("");
    dev.WriteHandlerTemplate("void GPIO$c_IRQHandler(void)\n{\n\tGPIO_ClearIRQ(GPIO$c, $i);\n}", 0);
    dev.WriteHandlerStub("%s_IRQHandler(void)", "ADC");
    dev.WriteInitLine("-keeps its %s", "dash");
    dev.WriteInitLine("+keeps plus");
    // The same leading signs go to the different writers because a sign is not treated alike
    // everywhere. For the clock file, a plus is dropped and the text goes out without a tab or an
    // added line end, while a dash is kept as ordinary text after the tab.
    dev.WriteClockLine("+void SystemClock_Config(void)\n{\n");
    dev.WriteClockLine("CLK_SetDivider(%d);", 2);
    dev.WriteClockLine("-dash kept");
    dev.WriteClockLine("");
    dev.WriteClockLine("SystemCoreClock = %.3lf;", 48000000.0);
    // The golden comparison opens the files by path and not through Read, so the streams have to
    // be closed here first.
    files.Close();
    for (const char* name : {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"})
        EXPECT_TRUE(FileMatchesGolden(files.Path(name), Golden(std::string("writers/") + name)));
}

TEST(Writers, CutLinesAt255Characters)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    OpenFiles files(dev);
    // 300 characters exceed the limit of 255 by 45, so a cut line and a whole one cannot be
    // confused.
    const std::string long300(300, 'x');
    dev.WritePeriLine("%s", long300);
    dev.PutClockLine(long300);
    dev.WriteHandlerTemplate((long300 + "\n{\n}").c_str(), 0);
    // The limit counts the text without the leading tab: one tab and 255 characters are written.
    // The handler's body keeps all 300 characters, as only its prototype in Peri.h is cut, with
    // the semicolon added after the cut.
    EXPECT_EQ(files.Read("Peri.c"), "\t" + std::string(255, 'x') + "\n" + long300 + "\n{\n}\n");
    EXPECT_EQ(files.Read("SystemClock.c"), "\t" + std::string(255, 'x') + "\n");
    EXPECT_EQ(files.Read("Peri.h"), std::string(255, 'x') + ";\n");
}

TEST(Writers, WriteNothingIntoClosedFiles)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    // Only Init.c open: a function needs Init.c, Peri.c and Peri.h, a handler Peri.c and Peri.h.
    OpenFiles files(dev, true, false, false, false);
    dev.BeginInitFunction("Init_UART0");
    dev.WritePeriLine("x");
    dev.WriteClockLine("x");
    dev.EndInitFunction("H(void)");
    dev.WriteHandlerStub("H(void)");
    dev.WriteHandlerTemplate("void H(void)", 0);
    dev.WriteInitLine("only this");
    // Init.c holds nothing but the last line, so BeginInitFunction and EndInitFunction left no
    // half-written function in the one file that was open.
    EXPECT_EQ(files.Read("Init.c"), "only this\n");
}

TEST(Writers, EndInitFunctionTakesTheHandlerHeadUnformatted)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    OpenFiles files(dev);
    // The format is filled once, giving "TMR%d_Handler(void)". If that result were used as a
    // format again, its %d would ask for an argument that does not exist.
    dev.EndInitFunction("%s(void)", "TMR%d_Handler");
    EXPECT_EQ(files.Read("Peri.h"), "void TMR%d_Handler(void);\n");
}

TEST(ExpandTemplate, ReplacesInstanceNumberThenLetter)
{
    // The letter is 'A' plus the instance, kept to one byte. For 2147483647 the low byte is 255,
    // and 65 + 255 = 320 wraps to 64, which is '@'; for the smallest int the low byte is 0, which
    // leaves 'A'.
    struct Case {
        const char* text;
        int instance;
        const char* expected;
    } cases[] = {
        {"UART$i_Init(UART$c, $i);", 2, "UART2_Init(UARTC, 2);"},
        {"GPIO$c", 0, "GPIOA"},
        {"TIMER$i$i", 12, "TIMER1212"},
        {"no markers $ i", 3, "no markers $ i"},
        // "$c" of instance 40 is "i": "$i" has already been replaced when it appears.
        {"$$c", 40, "$i"},
        // Instances at the ends of the int range: the letter's code wraps, nothing overflows.
        {"$i$c", 2147483647, "2147483647@"},
        {"$i$c", -2147483647 - 1, "-2147483648A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDev_Parent::ExpandTemplate(c.text, c.instance), c.expected) << c.text;
}

TEST(LogMessage, CountsMessagesInTheFirstLine)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    ctx.output.clear();
    // The first line is the counter that LogMessage rewrites; messages are added below it, so
    // three messages make four lines.
    ctx.output.add("Message count is 0");
    EXPECT_EQ(dev.LogMessage("UART%d: no pin", 0), 1);
    EXPECT_EQ(dev.LogMessage("SPI%d: %s", 1, "no clock"), 2);
    // Of the 200 characters 127 are kept, and the indent of four blanks comes on top of them.
    EXPECT_EQ(dev.LogMessage("%s", std::string(200, 'm')), 3);
    ASSERT_EQ(ctx.output.lines.size(), 4u);
    EXPECT_EQ(ctx.output.lines[0], "Message count is 3");
    EXPECT_EQ(ctx.output.lines[1], "    UART0: no pin");
    EXPECT_EQ(ctx.output.lines[2], "    SPI1: no clock");
    EXPECT_EQ(ctx.output.lines[3], "    " + std::string(127, 'm'));
}

TEST(LogMessage, KeepsTheMessageWhenTheListWasEmpty)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    ctx.output.clear();
    // With no counter line to rewrite, the counter line is created first, so the message does not
    // end up in its place.
    EXPECT_EQ(dev.LogMessage("first"), 1);
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{"Message count is 1", "    first"}));
}

TEST(LogMessage, ReturnsMinusOneWithoutOutputList)
{
    HeadlessContext ctx;
    // The output list is reached through a pointer in the application object; with null there the
    // message is dropped and -1 is returned in place of a count.
    App().output = nullptr;
    CDev_Parent dev;
    EXPECT_EQ(dev.LogMessage("lost"), -1);
}

// ---- Code-template engine ------------------------------------------------------------------

// Fields of one settings block: word 0 holds the mode, the interrupt enable and the parity;
// word 1 the divider; value[2] the baud rate.
const PropDesc kFields[] = {
    {0, 6, "UART", nullptr, 0, 0, 0, 0, 0, {}, {}, nullptr},
    {1, 7, "Mode", nullptr, 0, 0, 2, 0, 0, {"Async", "Sync"}, {"MODE_ASYNC", "MODE_SYNC"}, nullptr},
    {2, 12, "Divider", nullptr, 1, 0, 16, 0, 0, {"%d", "%d"}, {}, nullptr},
    {3, 8, "Rx interrupt", nullptr, 0, 4, 1, 0, 0, {"Off", "On"}, {"DISABLE", "ENABLE"}, nullptr},
    {4, 16, "Baud rate", nullptr, 2, 0, 0, 0, 0, {"%.3lf", "%lf"}, {}, nullptr},
    {5, 7, "Parity", nullptr, 0, 8, 6, 0, 0, {"None", "Even"}, {"PARITY_NONE", "PARITY_EVEN"}, nullptr},
    {0, 0, nullptr, nullptr, 0, 0, 0, 0, 0, {}, {}, nullptr},
};

// Ends a code table. EmitCodeTable gets a bare pointer without a length, so every table has to
// close with this row. The columns are row kind, lowest and highest value of the range, field id,
// text, and the row's own strings.
constexpr CodeLine kEnd = {0, 0, 0, 0, nullptr, {}};

RegImage Image(std::uint32_t word0, std::uint32_t divider = 4, double baud = 9600.0)
{
    // The braces zero every word and value, so a field that a test does not set reads as 0.
    RegImage image{};
    image.word[0] = word0;
    image.word[1] = divider;
    image.value[2] = baud;
    return image;
}

// What one run leaves behind: the return value of EmitCodeTable and the text of the two files it
// can write to.
struct Emitted {
    bool interrupt;
    std::string peri;
    std::string clock;
};

Emitted Emit(const RegImage& image, int instance, const CodeLine* code, bool clockFile = false)
{
    CDev_Parent dev;
    OpenFiles files(dev);
    // The table runs to its end before any file is read, because the first Read closes the
    // streams. The two reads in the braces below are evaluated from left to right.
    const bool interrupt = dev.EmitCodeTable(image, instance, kFields, code, clockFile);
    return {interrupt, files.Read("Peri.c"), files.Read("SystemClock.c")};
}

TEST(EmitCodeTable, FillsRowsWithStringsNumbersAndDoubles)
{
    HeadlessContext ctx;
    const CodeLine code[] = {
        {4, 0, 9, 0, "UART_Init(UART$c, $i);", {}},
        {7, 0, 0, 1, "UART_SetMode(UART_ID_$i, %s);", {}},
        {12, 0, 0, 2, "UART_SetDivider(UART_ID_$i, 0x%04X);", {}},
        {16, 0, 0, 4, "UART_SetBaud(UART_ID_$i, %.3lf);", {}},
        {7, 0, 0, 0, "UART_SetRole(%s);", {"ROLE_SLAVE", "ROLE_MASTER"}},
        {7, 0, 0, 3, "UART_SetRx(%s);", {"RX_OFF", "RX_ON"}},
        kEnd,
    };
    // Mode 1 picks MODE_SYNC from the field's strings, and 0x1F becomes 001F through %04X. Field
    // id 0 stands for the instance, so instance 1 picks ROLE_MASTER. RX_OFF shows that strings in
    // the row go before the field's own DISABLE and ENABLE.
    const Emitted e = Emit(Image(1, 0x1F, 115200.0), 1, code);
    EXPECT_FALSE(e.interrupt);
    EXPECT_EQ(e.peri, "\tUART_Init(UARTB, 1);\n"
                      "\tUART_SetMode(UART_ID_1, MODE_SYNC);\n"
                      "\tUART_SetDivider(UART_ID_1, 0x001F);\n"
                      "\tUART_SetBaud(UART_ID_1, 115200.000);\n"
                      "\tUART_SetRole(ROLE_MASTER);\n"
                      "\tUART_SetRx(RX_OFF);\n");
}

TEST(EmitCodeTable, ConditionLevelsSwitchBlocksOnAndOff)
{
    HeadlessContext ctx;
    const CodeLine code[] = {
        {19, 1, 1, 1, "// sync block", {}},   // Mode is 0: level A closes, text not written
        {4, 0, 0, 0, "in sync block", {}},
        {21, 0, 9, 2, "// B level opens", {}},  // runs inside the closed block
        {12, 0, 0, 2, "divider %d", {}},
        {20, 0, 0, 0, "// end of sync block", {}},
        {4, 0, 0, 0, "after block", {}},
        {21, 5, 9, 2, "", {}},                 // divider 4: level B closes
        {4, 0, 0, 0, "hidden by B", {}},
        {20, 0, 0, 0, "// A reopened, B still closed: not written", {}},
        {22, 0, 0, 0, "// B reopened", {}},
        {19, 0, 0, 0, "", {}},                 // instance 0 in range: empty text writes nothing
        {4, 0, 0, 0, "", {}},                  // an empty row in an open block writes one tab
        {19, 0, 0, 99, "// unknown id: written, level kept", {}},
        {4, 0, 0, 0, "still open", {}},
        kEnd,
    };
    // Mode 0, divider 4 and instance 0 decide the conditions. A plain row needs both levels open:
    // "in sync block" is hidden by A, "hidden by B" by B alone. Kinds 19 and 21 test a range for
    // level A and B, 20 and 22 reopen them.
    const Emitted e = Emit(Image(0), 0, code);
    EXPECT_EQ(e.peri, "\t// B level opens\n"
                      "\t// end of sync block\n"
                      "\tafter block\n"
                      "\t// B reopened\n"
                      "\t\n"
                      "\t// unknown id: written, level kept\n"
                      "\tstill open\n");
}

TEST(EmitCodeTable, InterruptRowsNeedAnInterruptField)
{
    HeadlessContext ctx;
    const CodeLine code[] = {
        {5, 0, 9, 0, "NVIC_EnableIRQ(UART$i_IRQn);", {}},
        {8, 0, 0, 3, "UART_SetRxIrq(%s);", {}},
        {4, 0, 9, 0, "always", {}},
        kEnd,
    };
    const Emitted off = Emit(Image(0), 2, code);
    EXPECT_FALSE(off.interrupt);
    EXPECT_EQ(off.peri, "\talways\n");
    // Bit 4 of word 0 is the Rx interrupt field. The NVIC row names id 0, not that field, and
    // still appears only when the bit is set, so the enable is looked up in the field table.
    const Emitted on = Emit(Image(1u << 4), 2, code);
    EXPECT_TRUE(on.interrupt);
    EXPECT_EQ(on.peri, "\tNVIC_EnableIRQ(UART2_IRQn);\n\tUART_SetRxIrq(ENABLE);\n\talways\n");
}

TEST(EmitCodeTable, RangeAndUnknownIdsSkipRows)
{
    HeadlessContext ctx;
    const CodeLine code[] = {
        {4, 2, 3, 2, "divider 2 or 3", {}},
        {4, 4, 4, 2, "divider 4", {}},
        {4, 0, 9, 99, "unknown id", {}},
        {7, 0, 0, 99, "unknown %s", {}},
        {12, 0, 0, 99, "unknown %d", {}},
        {16, 0, 0, 99, "unknown %lf", {}},
        {7, 0, 0, 0, "no strings for id 0: %s", {}},
        {3, 0, 9, 0, "kind 3 is not a row kind", {}},
        {23, 0, 9, 0, "nor is 23", {}},
        kEnd,
    };
    // Both ends of a range belong to it: 2 to 3 excludes divider 4, while 4 to 4 accepts it. The
    // other rows are skipped one by one without ending the table.
    EXPECT_EQ(Emit(Image(0, 4), 0, code).peri, "\tdivider 4\n");
}

TEST(EmitCodeTable, ClockFileRowsFollowTheClockWriter)
{
    HeadlessContext ctx;
    const CodeLine code[] = {
        {4, 0, 0, 0, "+void SystemClock_Config(void)\n{\n", {}},
        {4, 0, 0, 0, "-kept dash", {}},
        {12, 0, 0, 2, "CLK_Div(%d);", {}},
        kEnd,
    };
    const Emitted e = Emit(Image(0, 8), 0, code, true);
    // With the clock flag set the rows go to SystemClock.c only, and Peri.c stays empty.
    EXPECT_EQ(e.peri, "");
    EXPECT_EQ(e.clock, "void SystemClock_Config(void)\n{\n\t-kept dash\n\tCLK_Div(8);\n");
}

TEST(EmitCodeTable, ValuesWithoutStringsAreWrittenWithEmptyText)
{
    HeadlessContext ctx;
    const CodeLine code[] = {
        {7, 0, 0, 5, "parity(%s);", {}},
        kEnd,
    };
    // Parity 2 has no code string; parity 40 lies past the 32 strings of a record.
    EXPECT_EQ(Emit(Image(2u << 8), 0, code).peri, "\tparity();\n");
    // Parity is six bits wide, so 40 is a value the field can hold although no string belongs to
    // it. The index must be checked before the lookup, and the row is still written, with empty
    // text.
    EXPECT_EQ(Emit(Image(40u << 8), 0, code).peri, "\tparity();\n");
}

TEST(EmitCodeTable, RefusesRowsWhoseFormatDoesNotFitAndReportsThem)
{
    HeadlessContext ctx;
    ctx.output.clear();
    ctx.output.add("Message count is 0");
    const CodeLine code[] = {
        {12, 0, 0, 2, "divider %s", {}},
        {7, 0, 0, 1, "mode %s %s", {}},
        {4, 0, 0, 0, "100%% %d", {}},
        {4, 0, 0, 0, "written", {}},
        kEnd,
    };
    // A number for %s, two %s for one value and a %d in a row that supplies none are each refused
    // before formatting. The row after them is still written.
    EXPECT_EQ(Emit(Image(0), 0, code).peri, "\twritten\n");
    ASSERT_EQ(ctx.output.lines.size(), 4u);
    EXPECT_EQ(ctx.output.lines[0], "Message count is 3");
    // rfind with position 0 tests only whether the line starts with this prefix, so the
    // explanation after it may change. Rows count from 0.
    EXPECT_EQ(ctx.output.lines[1].rfind("    Template error in row 0: ", 0), 0u) << ctx.output.lines[1];
    EXPECT_EQ(ctx.output.lines[2].rfind("    Template error in row 1: ", 0), 0u) << ctx.output.lines[2];
    EXPECT_EQ(ctx.output.lines[3].rfind("    Template error in row 2: ", 0), 0u) << ctx.output.lines[3];
}

} // namespace
