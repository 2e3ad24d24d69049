// The random sweep's judgement on hand-written cases: the closing question as the program asks
// it, a small generated project, and what a compiler printed and returned. Each table holds the
// cases that must pass beside those that must fail.
#include <gtest/gtest.h>

#include "SweepJudgement.h"

namespace {

// ---- The closing question ---------------------------------------------------------------------

const char* const kBothLists =
    "Completed Code Generation, but these values cannot be computed:\n"
    "TIMER10: its code holds \"Error\"\n"
    "TIMER11: its code holds \"Error\", \"0 - 1\"\n"
    "UART0: its code compiles, but does not give what its page asks for\n"
    "These settings have no code on this device, and their lines do not compile:\n"
    "GPIO-B: its code holds \"Reserved\"\n"
    "Clock: its code holds \"PLL45MHz\"\n"
    "The Output pane tells what to set.\n"
    "Do you wish to open the target folder?";

// An entry as a row writes it: its name, then "=" for one that compiles otherwise, or its
// texts; a "!" before the name for the list of settings without code.
std::string Described(const NamedEntry& e)
{
    std::string text = (e.withoutCode ? "!" : "") + e.entry;
    if (e.compilesOtherwise)
        return text + " =";
    for (const std::string& t : e.texts)
        text += " [" + t + "]";
    return text;
}

TEST(SweepQuestion, ReadsEachEntryWithWhatItsCodeHolds)
{
    struct Case {
        const char* what;
        std::string text;
        bool completed;
        std::vector<std::string> entries;
        std::vector<std::string> unread;
    };
    const Case cases[] = {
        {"both lists", kBothLists, true,
         {"TIMER10 [Error]", "TIMER11 [Error] [0 - 1]", "UART0 =", "!GPIO-B [Reserved]", "!Clock [PLL45MHz]"},
         {}},
        {"only the settings without code",
         "Completed Code Generation, but these settings have no code on this device, and their lines do not "
         "compile:\nADC1: its code holds \"Error\"\nThe Output pane tells what to set.\nDo you wish to open the "
         "target folder?",
         true, {"!ADC1 [Error]"}, {}},
        {"nothing named", "Completed Code Generation.\nDo you wish to open the target folder?", true, {}, {}},
        {"a text holding a quote and a comma",
         "Completed Code Generation, but these values cannot be computed:\nSPI0: its code holds \"a \"b\", c\", "
         "\"Error\"\nThe Output pane tells what to set.\nDo you wish to open the target folder?",
         true, {"SPI0 [a \"b\", c] [Error]"}, {}},
        // A wording the sweep does not know shows as unread lines, never as a question naming nothing.
        {"bare names of another wording",
         "Completed Code Generation, but these values cannot be computed and are written as \"Error\" or "
         "\"0 - 1\":\nTIMER10\nThe Output pane tells what to set.\nDo you wish to open the target folder?",
         true, {},
         {"these values cannot be computed and are written as \"Error\" or \"0 - 1\":", "TIMER10"}},
        {"texts without quotes",
         "Completed Code Generation, but these values cannot be computed:\nTIMER10: its code holds Error\n"
         "Do you wish to open the target folder?",
         true, {}, {"TIMER10: its code holds Error"}},
        {"an entry line after the lists",
         "Completed Code Generation, but these values cannot be computed:\nTIMER10: its code holds \"Error\"\n"
         "The Output pane tells what to set.\nTIMER11: its code holds \"Error\"\nDo you wish to open the target "
         "folder?",
         true, {"TIMER10 [Error]"}, {"TIMER11: its code holds \"Error\""}},
        {"another question", "Could not make target folder.", false, {}, {}},
    };
    for (const Case& c : cases) {
        const ClosingQuestion q = ReadClosingQuestion(c.text);
        std::vector<std::string> entries;
        for (const NamedEntry& e : q.entries)
            entries.push_back(Described(e));
        EXPECT_EQ(q.completed, c.completed) << c.what;
        EXPECT_EQ(entries, c.entries) << c.what;
        EXPECT_EQ(q.unread, c.unread) << c.what;
    }
}

TEST(SweepQuestion, IsTheLastGenerationQuestionOfThePrint)
{
    const std::string print =
        "> generate keil $TMP project\n"
        "question exclamation: Completed Code Generation, but these values cannot be computed:\\nTIMER10: its code "
        "holds \"Error\"\\nThe Output pane tells what to set.\\nDo you wish to open the target folder? -> no (no "
        "answer given)\n"
        "> restart\n"
        "question exclamation: Save the project before leaving? -> yes\n"
        "> generate keil $TMP reopened\n"
        "question exclamation: Completed Code Generation, but these settings have no code on this device, and "
        "their lines do not compile:\\nGPIO-B: its code holds \"Reserved\"\\nThe Output pane tells what to "
        "set.\\nDo you wish to open the target folder? -> no\n";
    const ClosingQuestion q = ClosingQuestionOf(print);
    EXPECT_TRUE(q.completed);
    EXPECT_EQ(q.Names(), std::vector<std::string>{"GPIO-B"});
    EXPECT_EQ(q.unread, std::vector<std::string>());
    EXPECT_FALSE(ClosingQuestionOf("> generate keil $TMP project\nmessage stop: Could not make target folder.\n")
                     .completed);
}

// ---- A generated project --------------------------------------------------------------------------

const char* const kPeri =
    "/**\n"
    "* @file Peri.c\n"
    "*/\n"
    "#include \"Init.h\"\n"
    "void Error_Handler(void);\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_GPIO(void)\n"
    "{\n"
    "\t// GPIO-B --------------\n"
    "\tPB->MOD = 0x55400000;\n"
    "\tHAL_INT_EIntPx_SetReg( PORTB, 2, ITRIGx_Level, Reserved );\n"
    "\tHAL_INT_EIntPx_SetReg( PORTC, 1, ITRIGx_Level, Reserved );\n"  // line 13
    "}\n"
    "\n"
    "void EINT0_Handler(void)\n"
    "{\n"
    "\tHAL_INT_EIntPB_ClearIntStatus(0xFFF);\n"
    "}\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_TIMER10(void)\n"
    "{\n"
    "\tTIMER1n_Config.ADR = Error;\n"                     // line 24
    "\tTIMER1n_Config.Prescaler = 10 - 1;\n"
    "\tTIMER1n_Config.BDR = BDR_OF_NO_DRIVER;\t// Error\n"
    "\tTIMER1n_Config.CDR = 1; /* the period\n"
    "\t   Error */ TIMER1n_Config.EDR = EDR_OF_NO_DRIVER;\n"
    "}\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_TIMER11(void)\n"
    "{\n"
    "\tTIMER1n_Config.ADR = Error;\n"                     // line 34
    "\tTIMER1n_Config.Prescaler = 0 - 1;\n"
    "}\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_USART10(void)\n"
    "{\n"
    "\tUSTConfigStruct.Baudrate = Error;\n"               // line 41
    "\tUSTConfigStruct.RxDetect = USART_RX_DETECT_UNDECLARED;\n"
    "\tUSART10_ErrorCallback = 0;\n"
    "\tError_Handler();\n"
    "}\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_ADC1(void)\n"
    "{\n"
    "\tADC_Config.Trigger = ADC_TRIGGER_MPWM_ID_Error;\n"  // line 50
    "}\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_UART0(void)\n"
    "{\n"
    "\tUARTConfigStruct.Baudrate = Error;\n"              // line 56
    "}\n"
    "\n"
    "//------------------------------------------------------\n"
    "void Init_SPI0(void)\n"
    "{\n"
    "\tSPI_Config.Name = \"Error\";\n"                   // line 62
    "\tSPI_Config.Mode = SPI_MODE_UNDECLARED | Error;\n"  // line 63
    "\tSPI_Config.Prescaler = 0 - 1;\n"                   // line 64
    "}\n";

const char* const kPeriHeader =
    "// Define initialize function of each peripherals\n"
    "void Init_GPIO(void);\n"
    "void EINT0_Handler(void);\n"
    "void Init_TIMER10(void);\n";

const char* const kInit =
    "#include \"Init.h\"\n"
    "void Init(void)\n"
    "{\n"
    "\tInit_GPIO();\n"
    "\tSystemClock_Config();\n"
    "\tInit_TIMER10();\n"
    "}\n";

const char* const kClock =
    "void SystemClock_Config(void)\n"
    "{\n"
    "\tHAL_SCU_PLL_Config(PLL45MHz);\n"
    "\tHAL_SCU_Divisor(DIV_OF_NO_DRIVER);\n"
    "\tPLLCON = PLLCON_FIN_DIV_0 | PLL45MHz;\n"  // line 5
    "}\n";

GeneratedCode Project()
{
    return GeneratedCode({{"Peri.c", kPeri}, {"Peri.h", kPeriHeader}, {"Init.c", kInit}, {"SystemClock.c", kClock}});
}

TEST(SweepTracing, EachLineBelongsToTheFunctionThatWritesIt)
{
    const GeneratedCode code = Project();
    struct Case {
        const char* file;
        int line;
        const char* function;
    };
    const Case cases[] = {
        {"Source/Main/Peri.c", 12, "Init_GPIO"},
        {"Source/Main/Peri.c", 18, "Init_GPIO"},  // a handler in the part of the function that writes it
        {"Source/Main/Peri.c", 24, "Init_TIMER10"},
        {"Source/Main/Peri.c", 50, "Init_ADC1"},
        {"Source/Main/Peri.c", 5, ""},  // before the first function
        {"Source/Main/Peri.h", 3, "Init_GPIO"},
        {"Source/Main/Peri.h", 4, "Init_TIMER10"},
        {"Source/Main/Peri.h", 1, ""},
        {"Source/Main/Init.c", 6, "Init_TIMER10"},
        {"Source/Main/Init.c", 5, "SystemClock_Config"},
        {"Source/Main/Init.c", 2, ""},
        {"Source/Main/SystemClock.c", 3, "SystemClock_Config"},
        {"Source/Driver/hal_timer.h", 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(code.FunctionOf(c.file, c.line), c.function) << c.file << " line " << c.line;
}

// ---- Compile errors and the compiler's status -------------------------------------------------------

constexpr const char* kPeriC = "Source/Main/Peri.c";
constexpr const char* kClockC = "Source/Main/SystemClock.c";

// The compiler's error line about `name` undeclared.
std::string Undeclared(int line, const char* name, const char* file = kPeriC)
{
    return std::string(file) + " line " + std::to_string(line) + ": '" + name + "' undeclared (first use in this function)";
}

std::string ErrorAt(int line, const char* message, const char* file = kPeriC)
{
    return std::string(file) + " line " + std::to_string(line) + ": " + message;
}

const char* const kNamed =
    "Completed Code Generation, but these values cannot be computed:\n"
    "TIMER10: its code holds \"Error\", \"0 - 1\"\n"
    "USART10: its code holds \"Error\"\n"
    "UART0: its code compiles, but does not give what its page asks for\n"
    "SPI0: its code holds \"Error\", \"0 - 1\"\n"
    "These settings have no code on this device, and their lines do not compile:\n"
    "GPIO-B: its code holds \"Reserved\"\n"
    "ADC1: its code holds \"Error\"\n"
    "Clock: its code holds \"PLL45MHz\"\n"
    "The Output pane tells what to set.\n"
    "Do you wish to open the target folder?";

TEST(SweepCompileJudgement, ExcusesOnlyAnErrorAboutWhatANamedEntrysQuestionLineQuotes)
{
    struct Case {
        const char* what;
        bool passes;
        int status;
        std::vector<std::string> errors;
        std::string output = "";
    };
    const Case cases[] = {
        {"every file compiles", true, 0, {}},
        {"\"Error\" undeclared in a named entry", true, 1, {Undeclared(24, "Error")}},
        {"a name ending in the text", true, 1,
         {ErrorAt(50, "'ADC_TRIGGER_MPWM_ID_Error' undeclared (first use in this function); did you mean "
                      "'ADC_TRIGGER_MPWM_ID_ATR6'?")}},
        {"\"Reserved\" on the named port's line", true, 1, {Undeclared(12, "Reserved")}},
        {"the PLL output as typed", true, 1, {Undeclared(3, "PLL45MHz", kClockC)}},
        {"a message in typographic quotes", true, 1,
         {ErrorAt(24, "\xE2\x80\x98" "Error" "\xE2\x80\x99 undeclared (first use in this function)")}},
        {"the text beside another name undeclared, about the text", true, 1, {Undeclared(63, "Error")}},
        {"an error of an entry not named", false, 1, {Undeclared(34, "Error")}},
        {"another name undeclared in a named entry", false, 1,
         {Undeclared(41, "Error"), Undeclared(42, "USART_RX_DETECT_UNDECLARED")}},
        {"another name undeclared beside the text", false, 1, {Undeclared(63, "SPI_MODE_UNDECLARED")}},
        {"another name undeclared beside the named PLL output", false, 1,
         {Undeclared(5, "PLLCON_FIN_DIV_0", kClockC)}},
        {"the text only in the line's comment", false, 1, {Undeclared(26, "Error")}},
        {"the text in a comment begun on the line before", false, 1, {Undeclared(28, "Error")}},
        {"the text only in a string", false, 1, {Undeclared(62, "Error")}},
        {"the text inside a longer number", false, 1, {Undeclared(25, "TIMER1n_Config")}},
        {"a text that is no name", false, 1, {Undeclared(64, "SPI_Config")}},
        {"the text inside a longer name", false, 1, {Undeclared(43, "USART10_ErrorCallback")}},
        {"the text starting a longer name", false, 1,
         {ErrorAt(44, "implicit declaration of function 'Error_Handler' [-Werror=implicit-function-declaration]")}},
        {"the text only as the compiler's suggestion", false, 1,
         {ErrorAt(24, "'Errors' undeclared (first use in this function); did you mean 'Error'?")}},
        {"a message about no name", false, 1, {ErrorAt(24, "expected ';' before '}' token")}},
        {"a line of an entry that compiles otherwise", false, 1, {Undeclared(56, "Error")}},
        {"another port's line", false, 1, {Undeclared(13, "Reserved")}},
        {"another line of the named clock", false, 1, {Undeclared(4, "DIV_OF_NO_DRIVER", kClockC)}},
        {"the call of a named entry", false, 1,
         {ErrorAt(6, "implicit declaration of function 'Init_TIMER10'", "Source/Main/Init.c")}},
        {"a driver header", false, 1, {Undeclared(3, "Error", "Source/Driver/hal_timer.h")}},
        {"an error of no file and line", false, 1, {"cc1: error: unrecognised option"}},
        {"a failing compile with no error line", false, 1, {}, "cc1: out of memory allocating 65536 bytes\n"},
        {"a compiler that dies", false, 4, {},
         "Source/Main/Peri.c: In function 'Init_TIMER10':\nSource/Main/Peri.c:24:1: internal compiler error: "
         "Killed\nPlease submit a full bug report.\n"},
        {"a compiler that dies after an excused line", false, 4, {Undeclared(24, "Error")},
         "internal compiler error: Killed\n"},
        {"a compiler that cannot start", false, 127, {}, "cannot run /opt/none/arm-none-eabi-gcc in /tmp/p\n"},
        {"a compiler ended by a signal", false, 137, {}},
    };
    const GeneratedCode code = Project();
    const ClosingQuestion question = ReadClosingQuestion(kNamed);
    ASSERT_EQ(question.unread, std::vector<std::string>());
    for (const Case& c : cases) {
        CompileResult compiled;
        compiled.ok = c.status == 0;
        compiled.status = c.status;
        compiled.errors = c.errors;
        compiled.output = c.output;
        const std::vector<SweepError> judged = JudgeErrors(compiled, code, question);
        ASSERT_EQ(judged.size(), c.errors.size()) << c.what;
        const bool excused = std::all_of(judged.begin(), judged.end(), [](const SweepError& e) { return e.Excused(); });
        const std::string exit = UnaccountedExit("Source/Main/Peri.c", compiled, judged);
        EXPECT_EQ(excused && exit.empty(), c.passes) << c.what << "\n" << exit;
        if (c.status > 1) {
            EXPECT_NE(exit.find("status " + std::to_string(c.status)), std::string::npos) << c.what << "\n" << exit;
        }
        if (!c.output.empty() && !exit.empty()) {
            EXPECT_NE(exit.find(c.output.substr(0, c.output.find('\n'))), std::string::npos)
                << c.what << ": the report shows the compiler's last lines\n" << exit;
        }
    }
}

// The line read as C reads it: the judgement finds a name only where it stands as one.
TEST(SweepCompileJudgement, ReadsALineAsCTokens)
{
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"\tTIMER1n_Config.Prescaler = 10 - 1;", {"TIMER1n_Config", ".", "Prescaler", "=", "10", "-", "1", ";"}},
        {"x = \"a // b \\\" Error\" + 'c'; // Error", {"x", "=", "\"a // b \\\" Error\"", "+", "'c'", ";"}},
        {"/* Error */ y=1e+5f|0x1F;", {"y", "=", "1e+5f", "|", "0x1F", ";"}},
        {"ADC_TRIGGER_MPWM_ID_Error)", {"ADC_TRIGGER_MPWM_ID_Error", ")"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTokens(c.line), c.tokens) << c.line;
    EXPECT_EQ(NameInMessage("'Error' undeclared (first use in this function); did you mean 'Errors'?"), "Error");
    EXPECT_EQ(NameInMessage("expected ';' before '}' token"), "");
}

TEST(SweepCompileJudgement, TellsTheEntryAndTheTextThatExcuseALine)
{
    const GeneratedCode code = Project();
    const ClosingQuestion question = ReadClosingQuestion(kNamed);
    CompileResult compiled;
    compiled.status = 1;
    compiled.errors = {Undeclared(12, "Reserved"), Undeclared(42, "USART_RX_DETECT_UNDECLARED"), Undeclared(34, "Error")};
    const std::vector<SweepError> judged = JudgeErrors(compiled, code, question);
    ASSERT_EQ(judged.size(), 3u);
    EXPECT_EQ(judged[0].function, "Init_GPIO");
    EXPECT_EQ(judged[0].entry, "GPIO-B");
    EXPECT_EQ(judged[0].excusedBy, "Reserved");
    EXPECT_EQ(judged[1].entry, "USART10");
    EXPECT_EQ(judged[1].excusedBy, "");
    EXPECT_EQ(judged[2].function, "Init_TIMER11");
    EXPECT_EQ(judged[2].entry, "");
    EXPECT_EQ(judged[2].line, 34);
    EXPECT_EQ(judged[2].message, "'Error' undeclared (first use in this function)");
}

// ---- Page items -------------------------------------------------------------------------------

TEST(SweepPageJudgement, AnErrorOrAStoppedClockBelongsToANamedEntry)
{
    struct Case {
        const char* what;
        std::vector<ShownItem> shown;
        std::vector<std::string> untold;  // entry and item of each
    };
    const Case cases[] = {
        {"a time without a clock on an entry not named",
         {{"TIMER12", "Data A reg.", "Period (ms)", "Error"}, {"TIMER12", "Prescaler reg.", "Freq. (MHz)", "Stop"}},
         {"TIMER12 Period (ms)", "TIMER12 Freq. (MHz)"}},
        {"a stopped clock alone on an entry not named",
         {{"ADC", "Prescaler reg.", "Freq. (MHz)", "Stop"}, {"ADC", "Prescaler reg.", "PCLK divisor", "4"}},
         {"ADC Freq. (MHz)"}},
        {"a rate on an entry named", {{"TIMER10", "Data A reg.", "Period (ms)", "Error"}}, {}},
        {"a stopped clock on an entry named", {{"UART0", "Baudrate reg.", "Actual BPS", "Stop"}}, {}},
        {"the internal clock of a timer that counts its pin's",
         {{"TIMER13", "Data A reg.", "Period (ms)", "-"}, {"TIMER13", "Prescaler reg.", "Freq. (MHz)", "Stop"}},
         {}},
        {"the times of a timer that takes its pin's clock for 0",
         {{"TIMER12", "Control reg.", "Clock source", "Ext.(ECn)"}, {"TIMER12", "Control reg.", "TCLKIN(MHz)", "Error"},
          {"TIMER12", "Data A reg.", "Period (ms)", "Error"}},
         {}},
        {"a timer on another pin", {{"TIMER20", "Prescaler reg.", "Clock source", "EC20"},
                                    {"TIMER20", "Prescaler reg.", "Freq. (MHz)", "Stop"}},
         {}},
        {"a clock the device makes, selected as external",
         {{"WDT", "Control reg.", "Clock source", "EXT.(MCCR3)"}, {"WDT", "Load reg.", "WDT Interval(ms)", "Error"}},
         {"WDT WDT Interval(ms)"}},
        {"an item named as a clock source elsewhere",
         {{"TIMER14", "Control reg.", "Capture source", "Ext.(ECn)"}, {"TIMER14", "Data A reg.", "Period (ms)", "Error"}},
         {"TIMER14 Period (ms)"}},
        {"the Clock page's frequencies of a clock that is off",
         {{"Clock", "Clock out", "CLKO(MHz)", "Error"}, {"Clock", "", "EXOSC", "Stop"}},
         {}},
        {"a started timer's period without a clock on an entry not named",
         {{"TIMER1", "Timer CR2 reg.", "TEN", "Enable"}, {"TIMER1", "General reg.", "Period(ms)", "inf"},
          {"TIMER2", "Timer CR2 reg.", "TEN", "Enable"}, {"TIMER2", "General reg.", "Period(ms)", "nan"},
          {"WDT", "WDT Load reg.", "WDT Interval(ms)", "-nan"}},
         {"TIMER1 Period(ms)", "TIMER2 Period(ms)", "WDT WDT Interval(ms)"}},
        {"a timer never started, or counting its pin",
         {{"TIMER3", "Timer CR2 reg.", "TEN", "Disable"}, {"TIMER3", "General reg.", "Period(ms)", "nan"},
          {"TIMER4", "Timer CR1 reg.", "CKSEL", "TnIO Input"}, {"TIMER4", "Timer CR2 reg.", "TEN", "Enable"},
          {"TIMER4", "General reg.", "Period(ms)", "inf"}},
         {}},
        {"a timer never started still shows Error for what it cannot compute",
         {{"TIMER5", "Timer CR2 reg.", "TEN", "Disable"}, {"TIMER5", "General reg.", "Period(ms)", "Error"}},
         {"TIMER5 Period(ms)"}},
        {"a value that only starts as the words",
         {{"TIMER6", "General reg.", "Period(ms)", "infinite"}, {"UART1", "Line reg.", "Mode", "nano"}},
         {}},
        {"a parity none is set for, beside a rate without a clock",
         {{"USART10", "Control reg.", "Parity", "-"}, {"USART10", "Baudrate reg.", "Baudrate", "Error"}},
         {"USART10 Baudrate"}},
        {"values that only hold the words",
         {{"USART11", "Control reg.", "Error INT.", "Enable"}, {"USART11", "Control reg.", "Stop bit", "2-Stop bit"},
          {"USART11", "Control reg.", "Mode", "Errors"}},
         {}},
    };
    const ClosingQuestion question = ReadClosingQuestion(
        "Completed Code Generation, but these values cannot be computed:\nTIMER10: its code holds \"Error\"\n"
        "UART0: its code compiles, but does not give what its page asks for\nThe Output pane tells what to set.\n"
        "Do you wish to open the target folder?");
    for (const Case& c : cases) {
        std::vector<std::string> untold;
        for (const ShownItem& item : UntoldItems(c.shown, question))
            untold.push_back(item.entry + " " + item.item);
        EXPECT_EQ(untold, c.untold) << c.what;
    }
}

// ---- Typed numbers and the Output pane -------------------------------------------------------

TEST(SweepTypedNumbers, AreTimesRatesFrequenciesAndSharesByTheirNames)
{
    for (const char* item : {"Period (ms)", "PWM duty (ms)", "Period(us)", "Freq. (MHz)", "Freq. (kHz)", "Duty UH(%)",
                             "Duty (%)", "Baudrate", "Baudrate(BPS)", "Baudrate(bps)", "Baudrate(kHz)", "Actual BPS",
                             "PLL Out(MHz)", "XTAL(MHz)", "TCLKIN(MHz)"})
        EXPECT_TRUE(IsTypedQuantity(item)) << item;
    for (const char* item : {"Period(clock)", "Duty(clock)", "PCLK divisor", "divisor(1~64)", "Shift (0~15)",
                             "SAR1(Hex)", "Baudrate Compensation", "Duty UH", "PERIOD", "Clock select", "Comment"})
        EXPECT_FALSE(IsTypedQuantity(item)) << item;
}

TEST(SweepTypedNumbers, FarFromWhatWasTypedIsToldWithTheEntryAndItem)
{
    struct Case {
        const char* what;
        TypedNumber typed;
        std::vector<std::string> output;
        bool told;
    };
    const TypedNumber held{"TIMER10", "Data A reg.", "Period (ms)", "100", "1.638"};
    const Case cases[] = {
        {"shown near what was typed", {"TIMER10", "Data A reg.", "Period (ms)", "100", "150.000"}, {}, true},
        {"held below half, told", held,
         {"Message count is 1", "TIMER10 : Period (ms) 100 is held to 1.638, set a larger PCLK divisor"}, true},
        {"held, told in an indented line", held, {"    TIMER10 : Period (ms) 100 is held to 1.638, set X"}, true},
        {"held below half, untold", held, {"Message count is 1", "TIMER10 : T10O is not selected"}, false},
        {"held above twice, untold", {"SPI0", "Baudrate, Enable", "Baudrate", "24", "305.176"}, {}, false},
        {"told of another item", held, {"TIMER10 : PWM duty (ms) 100 is held to 1.638, set X"}, false},
        {"told with its group, where the page repeats its name",
         {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.5", "0.050"},
         {"MPWM : ADC Trigger #2 reg. Trigger time (ms) 0.5 is held to 0.050, set a slower Freq. (kHz)"}, true},
        {"told with another group", {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.5", "0.050"},
         {"MPWM : ADC Trigger #1 reg. Trigger time (ms) 0.5 is held to 0.050, set a slower Freq. (kHz)"}, false},
        {"told of another entry", held, {"TIMER11 : Period (ms) 100 is held to 1.638, set X"}, true},
        {"told of another entry with another number", held, {"TIMER11 : Period (ms) 10 is held to 1.638, set X"},
         false},
        {"told with another number typed", held, {"TIMER10 : Period (ms) 10 is held to 1.638, set X"}, false},
        {"a time shown as Error, told as Error", {"TIMER10", "Data A reg.", "Period (ms)", "5", "Error"},
         {"TIMER10 : Period (ms) is Error, it cannot be computed: set Data A reg. or its clock"}, true},
        {"a time shown as Stop, told as the entry's time", {"WDT", "Load reg.", "Period (ms)", "5", "Stop"},
         {"WDT : Time setting is wrong"}, true},
        {"a number far off, told only as the entry's time", held, {"TIMER10 : Time setting is wrong"}, false},
        {"a time shown as Error, told by the divisor that gives no clock",
         {"TIMER10", "Data A reg.", "Period (ms)", "5", "Error"},
         {"TIMER10 : PCLK divisor 0 gives no clock, set PCLK divisor (1 to 4096)"}, true},
        {"a number far off, told only by the divisor", held,
         {"TIMER10 : PCLK divisor 0 gives no clock, set PCLK divisor (1 to 4096)"}, false},
        {"a time shown as Error, untold", {"TIMER10", "Data A reg.", "Period (ms)", "5", "Error"}, {}, false},
        {"what the PLL is set to", {"Clock", "PLL Control", "PLL Out(MHz)", "100", "48"},
         {"Clock : PLL Out(MHz) 100 sets the PLL to 48MHz"}, true},
        {"a PLL output far off, untold", {"Clock", "PLL", "PLL (MHz)", "100", "48.000"}, {}, false},
        {"a share held to its end", {"MPWM", "Period, Duty", "Duty UH(%)", "250", "100.000"}, {}, false},
        {"a tiny number the page rounds to 0", {"MPWM", "ADC Trigger #1 reg.", "Trigger time (ms)", "0.0003", "0.000"},
         {}, true},
        {"a tiny number shown as more than the page can round", {"PWM0", "Period, Duty", "Duty (%)", "0.000003", "0.002"},
         {}, false},
        {"0 typed", {"TIMER10", "Data A reg.", "Period (ms)", "0", "0.002"}, {}, true},
        {"a time counted from a pin", {"TIMER13", "Data A reg.", "Period (ms)", "5", "-"}, {}, true},
        {"a count", {"TIMER10", "Prescaler reg.", "PCLK divisor", "0.5", "1"}, {}, true},
        {"a setting typed again on another page", {"PWM0", "Prescaler 0123", "Freq. (MHz)", "0.04", "699.375", true},
         {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UntoldTypedNumbers({c.typed}, c.output).empty(), c.told) << c.what;
}

// Pages as the sweep looked at them: a timer whose time is held, one that shows "Error", a WDT
// that shows a time, a UART that shows what was typed, one that shows what it gets beside it,
// and the Clock page.
const std::vector<ShownItem> kPages = {
    {"TIMER10", "Control reg.", "Clock source", "PCLK/divisor"},
    {"TIMER10", "Data A reg.", "Period (ms)", "1.638"},
    {"TIMER10", "Prescaler reg.", "PCLK divisor", "1"},
    {"TIMER11", "Data A reg.", "Period (ms)", "Error"},
    {"TIMER12", "Control reg.", "Clock source", "LSI"},
    {"TIMER12", "Data A reg.", "Period (ms)", "5.000"},
    {"WDT", "Control reg.", "Clock source", "WDTRC"},
    {"WDT", "Load reg.", "Period (ms)", "0.256"},
    {"PWM0", "Period, Duty", "Period (ms)", "65.536"},
    {"UART0", "Baudrate, Time", "Baudrate", "39890770"},
    {"UART1", "Baudrate reg.", "Baudrate(BPS)", "966196"},
    {"UART1", "Baudrate reg.", "Actual BPS", "8000.000"},
    {"UART2", "Baudrate, Time", "Baudrate", "9600"},
    {"UART2", "Baudrate, Time", "Actual BPS", "512"},
    {"LPUART", "Baudrate reg.", "Baudrate", "0"},
    {"SC0", "Baudrate reg.", "Baudrate", "0"},
    {"MPWM", "ADC Trigger #1 reg.", "Trigger time (ms)", "0.010"},
    {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.050"},
    {"PWM1", "Prescaler 0123", "Freq. (MHz)", "9.000"},
    {"PWM2", "Prescaler 0123", "Freq. (MHz)", "9.000"},
    {"Clock", "Clock control reg.", "LSI(kHz)", "Stop"},
    {"Clock", "Clock control reg.", "MCLK(MHz)", "16.000"},
};
const std::vector<TypedNumber> kTyped = {
    {"TIMER10", "Data A reg.", "Period (ms)", "100", "1.638"},
    {"TIMER12", "Data A reg.", "Period (ms)", "5", "5.000"},
    {"WDT", "Load reg.", "Period (ms)", "0.256", "0.256"},
    {"UART0", "Baudrate, Time", "Baudrate", "39890770", "39890770"},
    {"UART1", "Baudrate reg.", "Baudrate(BPS)", "966196", "966196"},
    {"LPUART", "Baudrate reg.", "Baudrate", "0", "0"},
    {"MPWM", "ADC Trigger #1 reg.", "Trigger time (ms)", "0.01", "0.010"},
    {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.5", "0.050"},
    {"PWM1", "Prescaler 0123", "Freq. (MHz)", "3.7", "9.000", true},
    {"PWM2", "Prescaler 0123", "Freq. (MHz)", "14.0031", "9.000"},
};

TEST(SweepTypedNumbers, EveryTimeOrRateLineIsBorneOutByItsPage)
{
    struct Case {
        const char* line;
        bool borne;
    };
    const Case cases[] = {
        {"TIMER10 : Period (ms) 100 is held to 1.638, set a larger PCLK divisor", true},
        {"TIMER10 : Time setting is wrong", true},  // its period shows other than was typed
        {"TIMER11 : Period (ms) is Error, it cannot be computed: set Data A reg. or its clock", true},
        {"TIMER11 : Time setting is wrong", true},
        {"TIMER12 : Time setting is wrong", true},  // its clock source, the LSI, is stopped
        {"LPUART : Time setting is wrong", true},   // a rate of 0 asked for
        {"SC0 : Time setting is wrong", true},      // a rate of 0 kept, never typed
        {"UART1 : Baudrate(BPS) 966196 is held to 8000.000, set a faster UARTCSEL", true},  // beside it
        {"UART2 : Baudrate 9600 is held to 512.000, set a faster UART clock", true},  // the request shown
        {"WDT : Time setting is wrong", false},  // WDTRC running, 0.256 ms as typed
        {"WDT : Period (ms) is Error, it cannot be computed: set Load reg. or its clock", false},
        {"WDT : Period (ms) 10.923 is held to 10.923, set a larger divisor", false},  // the same numbers
        {"PWM0 : Period (ms) 1 is held to 65.536, set a faster Freq. (MHz)", false},  // 1 never typed nor shown
        {"TIMER10 : Period (ms) 10 is held to 1.638, set a larger PCLK divisor", false},  // 100 was typed
        {"TIMER10 : Period (ms) 100 is held to 3.277, set a larger PCLK divisor", false},  // the page shows 1.638
        {"TIMER10 : PWM duty (ms) 100 is held to 1.638, set a larger PCLK divisor", false},  // no such item
        // The page shows the rate asked for, and the line what the code gets.
        {"UART0 : Baudrate 39890770 is held to 1250000.000, set a faster UART clock", true},
        {"UART0 : Baudrate 39890 is held to 1250000.000, set a faster UART clock", false},  // not what was asked
        // A setting two entries' pages show, typed since on the other's: what this page had
        // typed is no longer its request; the other's is.
        {"PWM1 : Freq. (MHz) 14.0031 is held to 9.000, set a faster PCLK", true},
        {"PWM2 : Freq. (MHz) 14.0031 is held to 9.000, set a faster PCLK", true},
        {"PWM2 : Freq. (MHz) 3.7 is held to 9.000, set a faster PCLK", false},
        // An item the page repeats in other groups, named with its group.
        {"MPWM : ADC Trigger #2 reg. Trigger time (ms) 0.5 is held to 0.050, set a slower Freq. (kHz)", true},
        {"MPWM : ADC Trigger #1 reg. Trigger time (ms) 0.5 is held to 0.050, set a slower Freq. (kHz)", false},
        {"MPWM : ADC Trigger #3 reg. Trigger time (ms) 0.5 is held to 0.050, set a slower Freq. (kHz)", false},
        // Not judged: no time line, an entry not looked at.
        {"WDT : WDTO is not selected", true},
        {"TIMER20 : Time setting is wrong", true},
        {"Message count is 3", true},
    };
    for (const Case& c : cases) {
        const std::vector<FaultyLine> faulty = UnfoundedTimeLines({c.line}, kPages, kTyped);
        EXPECT_EQ(faulty.empty(), c.borne) << c.line << (faulty.empty() ? "" : ": " + faulty.front().why);
    }
}

TEST(SweepTypedNumbers, AdviceNamesEachSettingAfterSet)
{
    struct Case {
        const char* line;
        std::vector<std::string> settings;
    };
    const Case cases[] = {
        {"TIMER10 : Period (ms) 5 is held to 6, set a faster Freq. (MHz) or Clock select", {"Freq. (MHz)", "Clock select"}},
        {"TIMER10 : Period (ms) is Error, it cannot be computed: set Data A reg. or its clock",
         {"Data A reg.", "its clock"}},
        {"UART0 : Baudrate(BPS) 1 is held to 2, set a faster UARTCSEL or a smaller UARTCDIV", {"UARTCSEL", "UARTCDIV"}},
        {"USART10 : Baudrate(BPS) 1 is held to 2, set a faster MCLK or DBLS Double speed", {"MCLK", "DBLS Double speed"}},
        {"Clock : PLL (MHz) 2 is held to 10.000, set another PLL input or XIN (MHz)", {"PLL input", "XIN (MHz)"}},
        {"TIMER0 : PRS 0 gives no clock, set PRS (1 to 1024)", {"PRS (1 to 1024)"}},
        {"WDT : Period (ms) 5 is held to 6, set a larger divisor.", {"divisor"}},
        {"Clock : Set XTAL value error", {}},
        {"SPI0 : SCK0 is not selected", {}},
        {"ADC0 : SEQTRG0 is not an MPWM0 event, select another SEQTRG0 or TRGSEL", {}},
        {"UART0 : the reset setting is kept", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdvisedSettings(c.line), c.settings) << c.line;
}

TEST(SweepTypedNumbers, EverySettingAdvisedIsOnTheEntrysPageOrTheClockPage)
{
    const std::vector<ShownItem> pages = {
        {"TIMER10", "Prescaler reg.", "PCLK divisor", "1"},
        {"TIMER10", "Data A reg.", "Period (ms)", "1.638"},
        {"TIMER0", "General reg.", "PRS", "0"},
        {"TIMER20", "Prescaler reg.", "divisor(1~64)", "1"},
        {"WDT", "Control reg.", "Clock divisor", "1"},
        {"USART10", "Mode reg.", "DBLS", "Normal speed", {"Normal speed", "Double speed"}},
        {"UART0", "Baudrate, Time", "Baudrate", "9600"},
        {"SPI0", "Baudrate", "Baudrate", "9600"},
        {"Clock", "Clock control reg.", "MCLK(MHz)", "16.000"},
        {"Clock", "Clock control reg.", "MCLK Source", "HSI"},
    };
    struct Case {
        const char* line;
        bool known;
    };
    const Case cases[] = {
        {"TIMER10 : Period (ms) is Error, it cannot be computed: set Data A reg. or its clock", true},
        {"TIMER10 : Period (ms) 100 is held to 1.638, set a larger PCLK divisor", true},
        {"TIMER20 : Period (ms) 100 is held to 1.638, set a larger divisor", true},
        {"WDT : Period (ms) 100 is held to 1.638, set a larger Clock divisor", true},
        {"SPI0 : Baudrate 1 is held to 2, set a slower MCLK", true},
        {"USART10 : Baudrate 1 is held to 2, set a faster MCLK Source or DBLS Double speed", true},
        {"TIMER0 : PRS 0 gives no clock, set PRS (1 to 1024)", true},  // with what it takes
        {"TIMER0 : PRS 0 gives no clock, set PRSX (1 to 1024)", false},
        {"TIMER10 : Period (ms) 100 is held to 1.638, set a larger divisor", false},
        {"WDT : Period (ms) 100 is held to 1.638, set a larger divisor", false},
        {"WDT : Period (ms) 100 is held to 1.638, set a larger clock divisor", false},
        {"UART0 : Baudrate 1 is held to 2, set a faster UART clock", false},
        {"UART0 : Baudrate 1 is held to 2, set a faster DBLS", false},  // another entry's item
        {"USART10 : Baudrate 1 is held to 2, set DBLS Triple speed", false},  // no choice of its list
        {"USART10 : Baudrate 1 is held to 2, set a faster Baudrate reg.", false},  // an item's name and more
        {"TIMER10 : Period (ms) is Error, it cannot be computed: set Data B reg. or its clock", false},
        {"TIMER30 : Period (ms) is Error, it cannot be computed: set Data B reg. or its clock", true},  // not looked at
    };
    for (const Case& c : cases) {
        const std::vector<FaultyLine> faulty = UnknownSettings({c.line}, pages);
        EXPECT_EQ(faulty.empty(), c.known) << c.line << (faulty.empty() ? "" : ": " + faulty.front().why);
    }
}

TEST(SweepTypedNumbers, ATextThatOnlyStartsAsANumberIsRefusedWhole)
{
    struct Case {
        const char* what;
        const char* text;
        const char* before;
        const char* after;
        const char* print;
        bool refused;
    };
    const Case cases[] = {
        {"refused with its message", "12xyz", "0", "0",
         "> edit \"\" \"Clock division\" 12xyz\nmessage exclamation: Clock division takes a whole number from 0 to 255.\n",
         true},
        {"taken in part", "12xyz", "0", "12", "> edit \"\" \"Clock division\" 12xyz\n", false},
        {"a fraction taken as its whole part", "1.5", "0", "1", "> edit \"\" PRS 1.5\n", false},
        {"refused, but changed all the same", "FFG", "0x0000", "0x00FF", "message exclamation: DATA takes a hexadecimal number.\n",
         false},
        {"left without a word", "0x", "0x0000", "0x0000", "> edit \"\" DATA 0x\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakenInPart(c.before, c.after, c.print).empty(), c.refused) << c.what;
}

// ---- Opened again -----------------------------------------------------------------------------

TEST(SweepReopenJudgement, OnlyTheLinesOfNamedEntriesMayDiffer)
{
    const auto code = [](const std::string& peri) {
        return GeneratedCode({{"Peri.c", peri}, {"Init.c", kInit}, {"SystemClock.c", kClock}});
    };
    const std::string named = "Completed Code Generation, but these values cannot be computed:\n"
                              "TIMER10: its code holds \"Error\"\nDo you wish to open the target folder?";
    const std::string none = "Completed Code Generation.\nDo you wish to open the target folder?";
    const std::string timer10 = "void Init_TIMER10(void)\n{\n\tADR = Error;\n}\n";
    const std::string timer11 = "void Init_TIMER11(void)\n{\n\tADR = 10;\n}\n";
    struct Case {
        const char* what;
        std::string again, peri, periAgain;
        const char* difference;  // what the report starts with, "" for none
    };
    const Case cases[] = {
        {"the same", named, timer10 + timer11, timer10 + timer11, ""},
        {"a named entry's line", named, timer10 + timer11, "void Init_TIMER10(void)\n{\n\tADR = 0;\n}\n" + timer11, ""},
        {"another entry's line", named, timer10 + timer11, timer10 + "void Init_TIMER11(void)\n{\n\tADR = 11;\n}\n",
         "it generates other code: Peri.c line 7"},
        {"a line more", named, timer10 + timer11, timer10 + timer11 + "int x;\n",
         "it generates other code: Peri.c line 9: \"(no line)\", then \"int x;\""},
        {"a line less", named, timer10 + timer11, timer10, "it generates other code: Peri.c line 5"},
        {"another question", none, timer10 + timer11, timer10 + timer11, "its closing question names no entry"},
    };
    for (const Case& c : cases) {
        const std::string difference = ReopenDifference(ReadClosingQuestion(named), code(c.peri),
                                                        ReadClosingQuestion(c.again), code(c.periAgain));
        if (*c.difference == '\0')
            EXPECT_EQ(difference, "") << c.what;
        else
            EXPECT_EQ(difference.rfind(c.difference, 0), 0u) << c.what << ": " << difference;
    }
}

}  // namespace
