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
    // The two literals are arrays of different lengths, so the conditional turns both into const
    // char*, and the sum is a std::string only because the entry's name is one. An entry GPIO-B
    // from the list of settings without code comes out as "!GPIO-B".
    std::string text = (e.withoutCode ? "!" : "") + e.entry;
    // The sign stands in place of the texts: such an entry is written "UART0 =" whatever its texts
    // hold, so a row cannot ask for both.
    if (e.compilesOtherwise)
        return text + " =";
    // The brackets mark where each text ends, which commas alone could not do, since a text may
    // hold a comma itself: the two texts a "b", c and Error become [a "b", c] [Error].
    for (const std::string& t : e.texts)
        text += " [" + t + "]";
    return text;
}

// Three results of one reading are held against each row: whether a generation completed, the
// entries in the order the question names them, and the lines that could not be placed. All three
// are needed, because a reader that silently dropped a line it does not know would still give the
// right entries for the others.
TEST(SweepQuestion, ReadsEachEntryWithWhatItsCodeHolds)
{
    struct Case {
        const char* what;
        std::string text;
        // True whenever the text opens as a completed generation, even where its lists cannot be
        // read. An empty list of entries therefore means that nothing is named only if unread is
        // empty too.
        bool completed;
        // Written as Described gives them. A quote inside a text does not end it unless another
        // quoted text or the end of the line follows: in "a "b", c", "Error" the quote after b is
        // followed by a comma and a bare c, so it belongs to the first text, while the quote after
        // c separates the two.
        std::vector<std::string> entries;
        // Lines that fit no known form, in their order. Of a heading in another wording, only the
        // part after "but" is reported, followed by the bare TIMER10 below it. An entry line of
        // the right form is unread as well once the line about the Output pane has closed the
        // lists. The closing lines themselves and the text of another question are not reported.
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
        // An empty list is compared too, so a row that names its entries correctly still fails if
        // the reader left any line over.
        EXPECT_EQ(q.unread, c.unread) << c.what;
    }
}

// The print holds two generations, with a question about saving between them. The first
// generation's question names TIMER10 and the second's GPIO-B. Only GPIO-B may come back: a later
// generation replaces an earlier one and is not added to it, which matters when a project is
// generated again after it was reopened.
TEST(SweepQuestion, IsTheLastGenerationQuestionOfThePrint)
{
    // In the print a question stays on one line: each of its line breaks is written as a backslash
    // and an n, hence the doubled backslashes here, and its answer follows after "->". Both have
    // to be undone before the text can be read like the questions of the table above.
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
    // Shows that the escaped breaks were split into lines and that the answer "-> no" did not stay
    // behind on the last one, where it would make that line one of another wording.
    EXPECT_EQ(q.unread, std::vector<std::string>());
    // A generation that ends in a message asks nothing, so the result for such a print must say
    // that no generation completed.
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

// The files are keyed by their bare names, while the tests ask with the compiler's paths, such as
// Source/Main/Peri.c. Each call builds a new project, so the tests share no state.
GeneratedCode Project()
{
    return GeneratedCode({{"Peri.c", kPeri}, {"Peri.h", kPeriHeader}, {"Init.c", kInit}, {"SystemClock.c", kClock}});
}

// Line numbers count from 1 within the strings above. A line put into kPeri moves the numbers of
// all lines after it, and they are used in this table, in the compile table and in the test of the
// excusing entry, so all of them have to follow. The "// line" remarks in the string mark the main
// ones.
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
// Passed explicitly by the rows about the clock, since both helpers below take Peri.c when no file
// is given.
constexpr const char* kClockC = "Source/Main/SystemClock.c";

// The compiler's error line about `name` undeclared.
std::string Undeclared(int line, const char* name, const char* file = kPeriC)
{
    return std::string(file) + " line " + std::to_string(line) + ": '" + name + "' undeclared (first use in this function)";
}

// The same prefix as Undeclared, but with the whole message given by the row. It serves for
// wordings that must be told apart from a plain undeclared name: a suggestion after "did you
// mean", typographic quotes, a syntax error or an implicit declaration.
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
        // True only if each error is excused and the compiler's exit is accounted for as well;
        // either one alone is not enough.
        bool passes;
        // The compiler's exit status: 0 for success and 1 for ordinary errors in the source.
        // Anything higher means that the compiler itself failed, which no excused line can make up
        // for. 137 is 128 plus signal 9, the way a shell reports a process that was killed.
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
    // Stops the test before the table if the question was not fully read: with entries left out,
    // the rows that must fail would fail for the wrong reason.
    ASSERT_EQ(question.unread, std::vector<std::string>());
    for (const Case& c : cases) {
        CompileResult compiled;
        // In these rows success follows from the status alone, so a row cannot contradict itself.
        compiled.ok = c.status == 0;
        compiled.status = c.status;
        compiled.errors = c.errors;
        compiled.output = c.output;
        const std::vector<SweepError> judged = JudgeErrors(compiled, code, question);
        // One judgement is due for each error line. This has to be checked first, since all_of
        // below is true for an empty list and a dropped error would then look excused. As an
        // ASSERT it also ends the test, leaving the remaining rows unjudged.
        ASSERT_EQ(judged.size(), c.errors.size()) << c.what;
        // True for a row without errors too. That is right for a clean compile, but it leaves the
        // failing compile with no error line, and the compiler that cannot start, entirely to
        // UnaccountedExit below.
        const bool excused = std::all_of(judged.begin(), judged.end(), [](const SweepError& e) { return e.Excused(); });
        // Gives an empty string when the status is explained by the judged errors, and otherwise a
        // report. Status 1 with an excused error is explained; status 1 with no error line at all
        // is not, nor is status 4 beside an excused one.
        const std::string exit = UnaccountedExit("Source/Main/Peri.c", compiled, judged);
        EXPECT_EQ(excused && exit.empty(), c.passes) << c.what << "\n" << exit;
        // When the compiler itself failed, the report must give the number, as in "status 127",
        // because there may be no error line to tell what happened.
        if (c.status > 1) {
            EXPECT_NE(exit.find("status " + std::to_string(c.status)), std::string::npos) << c.what << "\n" << exit;
        }
        // Looks for the first line of the output in the report. In the row of the dying compiler
        // that is the first of three lines, so the report has to reach back past the closing
        // request for a bug report. An empty report is skipped here because the comparison above
        // has already judged it.
        if (!c.output.empty() && !exit.empty()) {
            EXPECT_NE(exit.find(c.output.substr(0, c.output.find('\n'))), std::string::npos)
                << c.what << ": the report shows the compiler's last lines\n" << exit;
        }
    }
}

// An error is excused by a text only where the compiler's message is about a name that stands on
// the line as C reads it: not inside a string or a character, a comment, a longer name or a
// number.
TEST(SweepCompileJudgement, ExcusesOnlyATextThatStandsOnTheLineAsAName)
{
    // Calls ExcusingText directly, with the message already parted from its file and line number,
    // so that only the reading of one source line is tested. No file or entry takes part.
    struct Case {
        const char* message;
        const char* line;
        // The quoted text that excuses, not the name found: ADC_TRIGGER_MPWM_ID_Error is excused
        // by "Error", in which it ends. Empty when nothing excuses.
        const char* excusedBy;
    };
    // In the first row the slashes inside the string start no comment and the escaped quote does
    // not close it, so the Error after the plus sign is a real name. In the third, the quote in a
    // character constant opens no string; taken as one, it would turn the text of the next string
    // into code. 10.5e-3Error is a single number token to C, letters included, so it holds no
    // name. In the last row Error does stand on the line, but the message is about a missing
    // semicolon.
    const Case cases[] = {
        {"'Error' undeclared", "x = \"a // b \\\" Error\" + Error;", "Error"},
        {"'Error' undeclared", "x = \"a \\\" Error\"; // Error", ""},
        {"'Error' undeclared", "c = '\"'; s = \"Error\";", ""},
        {"'Error' undeclared", "c = '\\''; y = Error;", "Error"},
        {"'Error' undeclared", "/* Error */ y = 1e+5f | 0x1F;", ""},
        {"'Error' undeclared", "y=Error|0x1F;", "Error"},
        {"'Error' undeclared", "y = 10.5e-3Error;", ""},
        {"'ADC_TRIGGER_MPWM_ID_Error' undeclared", "t = ADC_TRIGGER_MPWM_ID_Error)", "Error"},
        {"'ADC_TRIGGER_MPWM_ID_Error' undeclared", "t = \"ADC_TRIGGER_MPWM_ID_Error\")", ""},
        {"'Errors' undeclared (first use in this function); did you mean 'Error'?", "e = Errors;", ""},
        {"expected ';' before '}' token", "y = Error }", ""},
    };
    // Each row is offered the same two texts. "0 - 1" is no name, so it must not be what excuses
    // any of them.
    for (const Case& c : cases)
        EXPECT_EQ(ExcusingText(c.message, c.line, {"Error", "0 - 1"}), c.excusedBy) << c.line;
}

// Checks the separate parts of a judgement, which the table above sees only as excused or not:
// function, entry and excusing text can each be empty on their own, and the report depends on
// telling these cases apart.
TEST(SweepCompileJudgement, TellsTheEntryAndTheTextThatExcuseALine)
{
    const GeneratedCode code = Project();
    const ClosingQuestion question = ReadClosingQuestion(kNamed);
    CompileResult compiled;
    compiled.status = 1;
    // One error of each kind: excused, in a named entry but about another name, and in an entry
    // that is not named.
    compiled.errors = {Undeclared(12, "Reserved"), Undeclared(42, "USART_RX_DETECT_UNDECLARED"), Undeclared(34, "Error")};
    const std::vector<SweepError> judged = JudgeErrors(compiled, code, question);
    // Has to be an ASSERT, because the lines below index the list and would read past its end if a
    // judgement were left out.
    ASSERT_EQ(judged.size(), 3u);
    EXPECT_EQ(judged[0].function, "Init_GPIO");
    EXPECT_EQ(judged[0].entry, "GPIO-B");
    EXPECT_EQ(judged[0].excusedBy, "Reserved");
    // The entry is found although nothing excuses the error: being named is not enough, since
    // USART_RX_DETECT_UNDECLARED is not a text its question line quotes.
    EXPECT_EQ(judged[1].entry, "USART10");
    EXPECT_EQ(judged[1].excusedBy, "");
    // The reverse case: the line is traced to its function, but no entry of the question goes with
    // it, so the entry stays empty.
    EXPECT_EQ(judged[2].function, "Init_TIMER11");
    EXPECT_EQ(judged[2].entry, "");
    EXPECT_EQ(judged[2].line, 34);
    EXPECT_EQ(judged[2].message, "'Error' undeclared (first use in this function)");
}

// ---- Page items -------------------------------------------------------------------------------

TEST(SweepPageJudgement, AnErrorOrAStoppedClockBelongsToANamedEntry)
{
    // A page that shows Error, Stop, inf or nan must belong to an entry of the closing question,
    // unless the page itself explains the value. The rows pair each such explanation with a
    // similar page that lacks it.
    struct Case {
        const char* what;
        // A row may hold the items of several entries, and each entry is judged by its own. TIMER3
        // is excused because it is disabled, and TIMER4, which is enabled, only because it counts
        // its own pin; neither setting carries over to the other.
        std::vector<ShownItem> shown;
        // In the order shown. The group is left out, so two items of the same name on one page
        // would look alike here.
        std::vector<std::string> untold;  // entry and item of each
    };
    // A timer that counts a pin is excused, whether its clock source reads Ext.(ECn) or EC20, its
    // CKSEL reads TnIO Input, or its period shows "-". EXT.(MCCR3) on the WDT is a clock the
    // device makes and excuses nothing, nor does a parity of "-". A disabled timer may show inf or
    // nan, but not Error. A value counts only as a whole word: "infinite", "nano" and "Errors" are
    // ordinary values.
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
    // Names TIMER10 by a quoted text and UART0 as one whose code compiles otherwise. For page
    // items both count alike: it is enough to be named, whereas for compile errors an entry
    // without a quoted text excuses nothing.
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

// ---- The Output pane's lines about values ----------------------------------------------------------

// A line as a row writes what the sweep read of it: its form, then its parts that are set.
std::string Described(const ValueLine& l)
{
    // Indexed by the numeric value of the form, so the names must stand in the order of its
    // enumerators. A form added in the middle needs its name at the same place, or each later one
    // is printed under a wrong name and the last reads past the array.
    static const char* const kForms[] = {"none",          "held",         "not given",  "no clock", "clock 0Hz",
                                         "frequency 0Hz", "not computed", "time wrong", "unread"};
    std::string text = kForms[static_cast<int>(l.form)];
    // The order here is the order a row must use: item, typed, achieved, miss, end, shown, set.
    // The first element spells out its pair type so that the braces after it can be deduced. Empty
    // parts are left out, so a row that reads only "unread" also states that nothing of a
    // half-read line was kept.
    for (const auto& [name, part] : {std::pair<const char*, std::string>{"item", l.item}, {"typed", l.typed},
                                     {"achieved", l.achieved}, {"miss", l.miss}, {"end", l.end}, {"shown", l.shown},
                                     {"set", l.advice}})
        if (!part.empty())
            text += std::string(" ") + name + "=" + part;
    // "(its default)" in a line sets this flag and does not become part of the typed number, which
    // stays 9600.
    return text + (l.isDefault ? " default" : "");
}

// A line ends in one of three ways: read as a known form, "none" if it is not about a value, or
// "unread" if it is about one but worded otherwise. The last two must not be mixed up: a line
// taken for "none" would pass without anyone having judged it.
TEST(SweepLines, ReadsEachFormAndTellsAnotherWordingUnread)
{
    struct Case {
        const char* line;
        const char* read;
    };
    // The number typed is the one before the verb, so digits within an item's name stay there:
    // "divisor(1~64) 0" gives the item divisor(1~64) and 0 typed, and "#1" stays in the trigger's
    // group. Small differences make a line unread: "-59.3%" without the space, a held line that
    // ends after its miss, or one without a miss at all.
    const Case cases[] = {
        {"USART11 : Baudrate 10000 is held to 11718.750 (+17.2 %), set DBLSn Double speed",
         "held item=Baudrate typed=10000 achieved=11718.750 miss=+17.2 set=DBLSn Double speed"},
        {"    UART0 : Baudrate 9600 (its default) is held to 3906.250 (-59.3 %), set UARTCSEL HSI or a larger UARTCDIV",
         "held item=Baudrate typed=9600 achieved=3906.250 miss=-59.3 set=UARTCSEL HSI or a larger UARTCDIV default"},
        {"WDT : WDT Interval(ms) 100000 is held to 2097.152 (-97.9 %), the most it gives",
         "held item=WDT Interval(ms) typed=100000 achieved=2097.152 miss=-97.9 end=most"},
        {"MPWM0 : ADC Trigger #1 reg. Trigger time (ms) 0.5 is held to 0.050 (-90.0 %), the nearest it gives",
         "held item=ADC Trigger #1 reg. Trigger time (ms) typed=0.5 achieved=0.050 miss=-90.0 end=nearest"},
        {"UART3 : Baudrate(BPS) 923137 cannot be given, set MCLKSEL PLL or PLL Input IOSC16",
         "not given item=Baudrate(BPS) typed=923137 set=MCLKSEL PLL or PLL Input IOSC16"},
        {"UART0 : Baudrate 9600 (its default) cannot be given, and no single setting gives it",
         "not given item=Baudrate typed=9600 default"},
        {"TIMER0 : divisor(1~64) 0 gives no clock, set divisor(1~64)",
         "no clock item=divisor(1~64) typed=0 set=divisor(1~64)"},
        {"UART0 : its clock is 0Hz, set a larger UARTCDIV", "clock 0Hz set=a larger UARTCDIV"},
        {"ADC0 : MCCR4 frequency is 0Hz, set ADCCDIV (1 to 255)", "frequency 0Hz item=MCCR4 set=ADCCDIV (1 to 255)"},
        {"Clock : System clock frequency is 0Hz", "frequency 0Hz item=System clock"},
        {"WDT : WDT Interval(ms) is Error, it cannot be computed: set a larger WDTLR",
         "not computed item=WDT Interval(ms) shown=Error set=a larger WDTLR"},
        {"TIMER10 : Freq. (MHz) is Stop, it does not run", "not computed item=Freq. (MHz) shown=Stop"},
        {"TIMER10 : Time setting is wrong", "time wrong"},
        {"TIMER10 : T10O is not selected", "none"},
        {"Clock : Set XTAL value error", "none"},
        {"Clock : MCLK range over - must be set under 48MHz", "none"},
        {"Message count is 3", "none"},
        // Other wordings: what the sweep cannot read fails the project.
        {"SPI0 : Baudrate 1000000 is held to 333333.333, set a faster MCLK", "unread"},
        {"UART0 : Baudrate 9600 is held to 3906.250 (-59.3%), set UARTCSEL HSI", "unread"},
        {"TIMER10 : Period (ms) 100 is held to 1.638 (-98.4 %)", "unread"},
        {"TIMER0 : Period (ms) 5 is held to 6.000 (+20.0 %), the most there is", "unread"},
        {"TIMER10 : Period (ms) is Error, set Data A reg.", "unread"},
        {"TIMER10 : Freq. (MHz) is Stop, it cannot be computed", "unread"},
        {"TIMER0 : PRS 0 gives no clock", "unread"},
        {"UART0 : Baudrate 9600 cannot be given", "unread"},
        {"UART0 : Baudrate cannot be given, set MCLKSEL PLL", "unread"},
        {"Clock : ouput (MHz) is Stop, set PLL Use", "unread"},
        {"Clock : PLL (MHz) is Stop, PLL input MainOSC is off, turn MainOSC on", "unread"},
        {"ADC : its clock is 0 Hz", "unread"},
        {"Clock : Time setting is wrong for PLL", "unread"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Described(ReadValueLine(c.line)), c.read) << c.line;
}

// ---- Typed numbers and the Output pane -------------------------------------------------------

// A number typed, what the page shows the code gets for it, and the Output pane: told where the
// code gets it further than its tolerance, as the user would have it told.
TEST(SweepTypedNumbers, FurtherThanItsToleranceFromWhatWasTypedIsTold)
{
    // Each row has one number and the lines printed for it. A number close enough to what was
    // typed needs no line; one too far off needs a line about that very item and number, in a
    // wording ReadValueLine knows.
    struct Case {
        const char* what;
        // Filled by position: entry, group, item, typed and shown, then parts most rows leave out.
        // These are, as the rows use them, whether the setting was typed again on another page,
        // the value the code gets where the page shows it apart, whether the time is of another
        // mode, and whether the line is synchronous.
        TypedNumber typed;
        // A line under another entry can still count if item, typed number and result all agree,
        // as PWM0's does for PWM2. A clock of 0Hz reported for TIMER11 says nothing of TIMER10.
        std::vector<std::string> output;
        // True also where nothing had to be told, as for a value within its tolerance, a typed 0
        // or a plain count.
        bool told;
    };
    // 1.638 instead of 100 is a miss of (1.638 - 100) / 100, or -98.4 %, far beyond any tolerance,
    // so only a line about this item with 100 in it will do.
    const TypedNumber held{"TIMER10", "Data A reg.", "Period (ms)", "100", "1.638"};
    // With Error shown there is no distance to measure, so lines about the cause count too: a
    // divisor that gives no clock, or a clock of 0Hz. For a held number, which does have a
    // distance, the same lines are not enough.
    const TypedNumber noNumber{"TIMER10", "Data A reg.", "Period (ms)", "5", "Error"};
    // The page repeats the 10000 that was typed, which alone would look exact. The judgement has
    // to use the value beside it: 10416.667 is 4.2 % too high.
    const TypedNumber usart{"USART11", "Baudrate reg.", "Baudrate", "10000", "10000", false, "10416.667"};
    const std::string heldLine = "TIMER10 : Period (ms) 100 is held to 1.638 (-98.4 %), set a larger PCLK divisor";
    // 1 % off passes and 1.1 % must be told. A serial baud rate has more room: 1.9 % passes and
    // 2.1 % must be told. SPI0, a USART in a synchronous mode and a UART's timeout do not get that
    // room. A page's rounding is allowed for as well: 0.0104 shown as 0.010 is almost 4 % off by
    // its digits, but any value from 0.0095 to 0.0105 would be shown that way.
    const Case cases[] = {
        {"1 % off", {"TIMER10", "Data A reg.", "Period (ms)", "100", "101.000"}, {}, true},
        {"1.1 % off, untold", {"TIMER10", "Data A reg.", "Period (ms)", "100", "101.100"}, {}, false},
        {"1.1 % off, told",
         {"TIMER10", "Data A reg.", "Period (ms)", "100", "101.100"},
         {"TIMER10 : Period (ms) 100 is held to 101.100 (+1.1 %), set a larger PCLK divisor"},
         true},
        {"off by no more than the page's rounding", {"TIMER10", "Data A reg.", "Period (ms)", "0.0104", "0.010"}, {}, true},
        {"a serial line's rate 1.9 % off", {"USART11", "Baudrate reg.", "Baudrate", "10000", "10190"}, {}, true},
        {"a serial line's rate 2.1 % off, untold", {"UART0", "Baudrate reg.", "Baudrate(BPS)", "10000", "10210"}, {},
         false},
        {"a synchronous line's rate 1.9 % off, untold", {"SPI0", "Baudrate", "Baudrate", "10000", "10190.000"}, {}, false},
        {"a serial entry set to a synchronous mode, 1.9 % off, untold",
         {"USART11", "Baudrate reg.", "Baudrate", "10000", "10190", false, "", false, true}, {}, false},
        {"a serial entry's time 1.9 % off, untold", {"UART0", "Time", "Timeout (ms)", "10", "10.190"}, {}, false},
        {"asked for as typed, beside it what the code gets, untold", usart, {}, false},
        {"asked for as typed, beside it what the code gets, told", usart,
         {"USART11 : Baudrate 10000 is held to 10416.667 (+4.2 %), set MCLKSEL PLL In"}, true},
        {"a page that shows what was asked alone", {"UART0", "Baudrate, Time", "Baudrate", "115200", "115200"}, {}, true},
        {"held, told", held, {"Message count is 1", heldLine}, true},
        {"held, told in an indented line", held, {"    " + heldLine}, true},
        {"held, told as the default", held,
         {"TIMER10 : Period (ms) 100 (its default) is held to 1.638 (-98.4 %), set a larger PCLK divisor"}, true},
        {"held, untold", held, {"Message count is 1", "TIMER10 : T10O is not selected"}, false},
        {"held, told in another wording", held, {"TIMER10 : Period (ms) 100 is held to 1.638, set a larger PCLK divisor"},
         false},
        {"held, told with another number", held,
         {"TIMER10 : Period (ms) 10 is held to 1.638 (-83.6 %), set a larger PCLK divisor"}, false},
        {"held, told of another item", held,
         {"TIMER10 : PWM duty (ms) 100 is held to 1.638 (-98.4 %), set a larger PCLK divisor"}, false},
        {"held, told only as a clock of 0Hz", held, {"TIMER10 : its clock is 0Hz"}, false},
        {"held, told only by a divisor that gives no clock", held,
         {"TIMER10 : PCLK divisor 0 gives no clock, set PCLK divisor (1 to 4096)"}, false},
        {"told with its group, where the page repeats its name",
         {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.5", "0.050"},
         {"MPWM : ADC Trigger #2 reg. Trigger time (ms) 0.5 is held to 0.050 (-90.0 %), the most it gives"}, true},
        {"told with another group", {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.5", "0.050"},
         {"MPWM : ADC Trigger #1 reg. Trigger time (ms) 0.5 is held to 0.050 (-90.0 %), the most it gives"}, false},
        {"one setting several pages show, told under the entry it was typed into",
         {"PWM2", "Prescaler 0123", "Freq. (MHz)", "1", "0.250"},
         {"PWM0 : Freq. (MHz) 1 is held to 0.250 (-75.0 %), set MCLKSEL PLL"}, true},
        {"no number, told as not computed", noNumber,
         {"TIMER10 : Period (ms) is Error, it cannot be computed: set PCLK divisor (1 to 4096)"}, true},
        {"no number, told by its divisor", noNumber, {"TIMER10 : PCLK divisor 0 gives no clock, set PCLK divisor (1 to 4096)"},
         true},
        {"no number, told by its clock", noNumber, {"TIMER10 : its clock is 0Hz, set MCLKSEL HSI"}, true},
        {"no number, told by its clock's frequency", noNumber, {"TIMER10 : PCLK frequency is 0Hz"}, true},
        {"no number, told as the entry's time", {"WDT", "Load reg.", "Period (ms)", "5", "Stop"}, {"WDT : Time setting is wrong"},
         true},
        {"no number, told of another entry", noNumber, {"TIMER11 : its clock is 0Hz"}, false},
        {"nothing the code gets, told as not given",
         {"UART3", "Baudrate reg.", "Baudrate(BPS)", "923137", "923137", false, "Error"},
         {"UART3 : Baudrate(BPS) 923137 cannot be given, set MCLKSEL PLL"}, true},
        {"nothing the code gets, told as not given with another number",
         {"UART3", "Baudrate reg.", "Baudrate(BPS)", "923137", "923137", false, "Error"},
         {"UART3 : Baudrate(BPS) 92313 cannot be given, set MCLKSEL PLL"}, false},
        {"no number, untold", noNumber, {}, false},
        {"a time of another mode, which the code does not write",
         {"TIMER0", "General A reg.", "PWM duty (ms)", "0.01", "0.061", false, "", true}, {}, true},
        {"0 typed", {"TIMER10", "Data A reg.", "Period (ms)", "0", "0.002"}, {}, true},
        {"a time counted from a pin", {"TIMER13", "Data A reg.", "Period (ms)", "5", "-"}, {}, true},
        {"a count", {"TIMER10", "Prescaler reg.", "PCLK divisor", "0.5", "1"}, {}, true},
        {"a setting typed again on another page", {"PWM0", "Prescaler 0123", "Freq. (MHz)", "0.04", "699.375", true},
         {}, true},
    };
    // One number is judged per call, so an empty result means that this number is accounted for.
    for (const Case& c : cases)
        EXPECT_EQ(UntoldTypedNumbers({c.typed}, c.output).empty(), c.told) << c.what;
}

// A timer's page tells its mode: the times of the other modes are not what its code writes.
TEST(SweepTypedNumbers, ASerialEntrysModeMakesItsLineSynchronous)
{
    const std::vector<std::string> modes{"ASync.", "Sync.", "SPI"};
    // "ASync." holds the letters of "Sync." and must still be false, so a search for the word
    // anywhere in the value would not do. "UART" and "Synchronous" are not among the options
    // given, so the value shown decides and not its place in the list.
    for (const auto& [mode, synchronous] :
         {std::pair{"ASync.", false}, {"Sync.", true}, {"SPI", true}, {"UART", false}, {"Synchronous", true}})
        EXPECT_EQ(SynchronousLine({{"USART10", "Control #1 reg.", "Mode", mode, modes}}), synchronous) << mode;
    // SPI in an item's name is no mode: only the value of a mode item may make the line
    // synchronous.
    EXPECT_FALSE(SynchronousLine({{"USART10", "Control #1 reg.", "SPI Trans 1st", "LSB", {"LSB", "MSB"}}}));
}

// The first word of an item's name is matched with the modes the page offers: "Period" with
// Periodic, "OneShot" with One shot, whatever the spaces and capitals. If it matches one that is
// offered but not chosen, the code does not write the item. If no mode matches, the item normally
// counts.
TEST(SweepTypedNumbers, ATimeOfAnotherModeIsOneThePageIsNotSetTo)
{
    const std::vector<std::string> modes{"Periodic", "PWM", "One shot", "Capture"};
    // Takes its options from the shared list and adds a clock source with options of its own, so
    // each row also checks that a second list on the page is not taken for the mode.
    const auto timer = [&](const char* mode) {
        return std::vector<ShownItem>{{"TIMER0", "Control reg.", "Timer mode", mode, modes},
                                      {"TIMER0", "Control reg.", "Clock source", "PCLK/2", {"PCLK/2", "PCLK/4"}}};
    };
    // A timer whose modes include neither PWM nor Periodic, so matching first words settles
    // nothing here. PWM duty belongs to both PPG modes, and Period to all modes but Capture.
    const auto tq6b50 = [](const char* mode) {
        return std::vector<ShownItem>{
            {"TIMER14", "Control reg.", "Timer mode", mode, {"Timer/Counter", "Capture", "PPG 1 shot", "PPG repeat"}}};
    };
    struct Case {
        std::vector<ShownItem> page;
        const char* item;
        bool other;
    };
    // In the last row "Period select" would match Period, but it is an option of the clock source.
    // Only the options of a mode item may decide, so the period still counts there.
    const Case cases[] = {
        {timer("Periodic"), "Period (ms)", false},
        {timer("Periodic"), "PWM duty (ms)", true},
        {timer("Periodic"), "OneShot delay (ms)", true},
        {timer("PWM"), "PWM interval (ms)", false},
        {timer("PWM"), "Period (ms)", true},
        {timer("One shot"), "OneShot stop (ms)", false},
        {timer("Capture"), "Period (ms)", true},
        // Modes named otherwise: a pulse's time counts only where the timer makes pulses.
        {tq6b50("Timer/Counter"), "PWM duty (ms)", true},
        {tq6b50("Timer/Counter"), "Period (ms)", false},
        {tq6b50("PPG repeat"), "PWM duty (ms)", false},
        {tq6b50("PPG 1 shot"), "PWM duty (ms)", false},
        {tq6b50("PPG repeat"), "Period (ms)", false},
        {tq6b50("Capture"), "Period (ms)", true},
        {{{"MPWM", "Mode reg.", "Mode", "Up count", {"Up count", "Up-down count"}}}, "Duty UH(%)", false},
        // A mode that names no item's first word, and a page without a mode.
        {{{"USART13", "Control #1 reg.", "Mode", "SPI", {"ASync.", "Sync.", "SPI"}}}, "Baudrate", false},
        {{{"TIMER10", "Control reg.", "Clock source", "PCLK/divisor", {"PCLK/divisor", "Period select"}}}, "Period (ms)",
         false},
    };
    // front() needs a page with at least one item, so a row with an empty page would have to
    // change this message.
    for (const Case& c : cases)
        EXPECT_EQ(OfAnotherMode(c.page, c.item), c.other) << c.page.front().value << ": " << c.item;
}

// Pages as the sweep looked at them: a timer whose time is held, one that shows "Error", a WDT
// that shows a time, UARTs that show what was typed, with what the code gets beside it or not,
// a timer whose divisor divides nothing, and the Clock page.
const std::vector<ShownItem> kPages = {
    {"TIMER10", "Control reg.", "Clock source", "PCLK/divisor"},
    {"TIMER10", "Data A reg.", "Period (ms)", "1.638"},
    {"TIMER10", "Prescaler reg.", "PCLK divisor", "1"},
    {"TIMER11", "Data A reg.", "Period (ms)", "Error"},
    {"TIMER12", "Control reg.", "Clock source", "LSI"},
    {"TIMER12", "Data A reg.", "Period (ms)", "5.000"},
    {"TIMER0", "General reg.", "PRS", "0"},
    {"TIMER0", "General reg.", "Period(ms)", "inf"},
    {"WDT", "Control reg.", "Clock source", "WDTRC"},
    {"WDT", "Load reg.", "Period (ms)", "0.256"},
    {"PWM0", "Period, Duty", "Period (ms)", "65.536"},
    {"UART0", "Baudrate, Time", "Baudrate", "39890770"},
    {"UART1", "Baudrate reg.", "Baudrate(BPS)", "966196"},
    {"UART1", "Baudrate reg.", "Actual BPS", "8000.000"},
    {"UART2", "Baudrate, Time", "Baudrate", "9600"},
    {"UART2", "Baudrate, Time", "Actual BPS", "512"},
    {"UART3", "Baudrate reg.", "Baudrate(BPS)", "923137"},
    {"UART3", "Baudrate reg.", "Actual BPS", "Error"},
    {"LPUART", "Baudrate reg.", "Baudrate", "0"},
    {"SC0", "Baudrate reg.", "Baudrate", "0"},
    {"MPWM", "ADC Trigger #1 reg.", "Trigger time (ms)", "0.010"},
    {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.050"},
    {"PWM1", "Prescaler 0123", "Freq. (MHz)", "9.000"},
    {"PWM2", "Prescaler 0123", "Freq. (MHz)", "9.000"},
    {"Clock", "Clock control reg.", "LSI(kHz)", "Stop"},
    {"Clock", "Clock control reg.", "MCLK(MHz)", "16.000"},
};
// What was typed into the pages above, with the value each then showed; entry, group and item must
// match a line of kPages. UART2, SC0, PWM0, TIMER0 and TIMER11 have nothing typed, which the rows
// below rely on. The flag on PWM1 says that the setting it shares with PWM2 was typed again there,
// so 14.0031 is the request that holds and 3.7 no longer is.
const std::vector<TypedNumber> kTyped = {
    {"TIMER10", "Data A reg.", "Period (ms)", "100", "1.638"},
    {"TIMER12", "Data A reg.", "Period (ms)", "5", "5.000"},
    {"WDT", "Load reg.", "Period (ms)", "0.256", "0.256"},
    {"UART0", "Baudrate, Time", "Baudrate", "39890770", "39890770"},
    {"UART1", "Baudrate reg.", "Baudrate(BPS)", "966196", "966196"},
    {"UART3", "Baudrate reg.", "Baudrate(BPS)", "923137", "923137", false, "Error"},
    {"LPUART", "Baudrate reg.", "Baudrate", "0", "0"},
    {"MPWM", "ADC Trigger #1 reg.", "Trigger time (ms)", "0.01", "0.010"},
    {"MPWM", "ADC Trigger #2 reg.", "Trigger time (ms)", "0.5", "0.050"},
    {"PWM1", "Prescaler 0123", "Freq. (MHz)", "3.7", "9.000", true},
    {"PWM2", "Prescaler 0123", "Freq. (MHz)", "14.0031", "9.000"},
};

// The converse of the tolerance test: there a wrong number needs a line, here a line needs a
// ground in the pages and in what was typed. This catches output that warns of something that did
// not happen, or with wrong numbers.
TEST(SweepTypedNumbers, EveryLineAboutAValueIsBorneOutByItsPage)
{
    struct Case {
        const char* line;
        // True also for lines that are not judged at all, such as those about an entry without a
        // page here.
        bool borne;
    };
    // A held line is checked part by part: what was typed, what the page shows, the miss worked
    // out from the two, and its ending. "The least it gives" can only be true of a result above
    // the number typed, so it is wrong for 100 held to 1.638. Time lines may need a second page:
    // TIMER12 shows 5.000 as typed, but runs from the LSI, which the Clock page shows as Stop.
    const Case cases[] = {
        {"TIMER10 : Period (ms) 100 is held to 1.638 (-98.4 %), set a larger PCLK divisor", true},
        {"TIMER10 : Period (ms) 100 is held to 1.638 (-98.4 %), the most it gives", true},
        {"TIMER10 : Period (ms) 100 is held to 1.638 (-98.4 %), the nearest it gives", true},
        {"TIMER10 : Period (ms) 100 (its default) is held to 1.638 (-98.4 %), the most it gives", true},
        {"TIMER10 : Period (ms) 100 is held to 1.638 (-98.0 %), set a larger PCLK divisor", false},  // its miss
        {"TIMER10 : Period (ms) 100 is held to 1.638 (+98.4 %), set a larger PCLK divisor", false},
        {"TIMER10 : Period (ms) 100 is held to 1.638 (-98.4 %), the least it gives", false},  // below what was typed
        {"TIMER10 : Period (ms) 10 is held to 1.638 (-83.6 %), set a larger PCLK divisor", false},  // 100 was typed
        {"TIMER10 : Period (ms) 100 is held to 3.277 (-96.7 %), set a larger PCLK divisor", false},  // the page shows 1.638
        {"TIMER10 : PWM duty (ms) 100 is held to 1.638 (-98.4 %), set a larger PCLK divisor", false},  // no such item
        {"WDT : Period (ms) 10.923 is held to 10.923 (+0.0 %), set a larger divisor", false},  // the same numbers
        // A miss as the numbers written give it, each rounded to its last digit.
        {"TIMER0 : Period(ms) 0.000033 is held to 0.061 (+187038.3 %), the least it gives", false},  // no page value
        {"MPWM : ADC Trigger #1 reg. Trigger time (ms) 0.01 is held to 0.010 (+0.0 %), the least it gives", false},
        // Nothing typed: told only as the default, which the page shows as asked.
        {"PWM0 : Period (ms) 1 is held to 65.536 (+6453.6 %), set a faster Freq. (MHz)", false},
        {"UART2 : Baudrate 9600 (its default) is held to 512.000 (-94.7 %), set UARTCSEL HSI", true},
        {"UART2 : Baudrate 9600 is held to 512.000 (-94.7 %), set UARTCSEL HSI", false},
        {"UART2 : Baudrate 19200 (its default) is held to 512.000 (-97.3 %), set UARTCSEL HSI", false},
        // What the code gets beside what was asked ("Actual BPS"), or only the line's.
        {"UART1 : Baudrate(BPS) 966196 is held to 8000.000 (-99.2 %), set UARTCSEL HSI", true},
        {"UART1 : Baudrate(BPS) 966196 is held to 9000.000 (-99.1 %), set UARTCSEL HSI", false},
        {"UART0 : Baudrate 39890770 is held to 1250000.000 (-96.9 %), set MCLKSEL PLL In", true},
        {"UART0 : Baudrate 39890 is held to 1250000.000 (+3033.6 %), set MCLKSEL PLL In", false},  // not what was asked
        // A setting two entries' pages show, typed since on the other's: what this page had
        // typed is no longer its request; the other's is.
        {"PWM1 : Freq. (MHz) 14.0031 is held to 9.000 (-35.7 %), set MCLKSEL PLL", true},
        {"PWM2 : Freq. (MHz) 14.0031 is held to 9.000 (-35.7 %), set MCLKSEL PLL", true},
        {"PWM2 : Freq. (MHz) 3.7 is held to 9.000 (+143.2 %), set MCLKSEL PLL", false},
        // An item the page repeats in other groups, named with its group.
        {"MPWM : ADC Trigger #2 reg. Trigger time (ms) 0.5 is held to 0.050 (-90.0 %), set MPWM clock (MCCR2) Clock "
         "input LSI",
         true},
        {"MPWM : ADC Trigger #1 reg. Trigger time (ms) 0.5 is held to 0.050 (-90.0 %), the most it gives", false},
        {"MPWM : ADC Trigger #3 reg. Trigger time (ms) 0.5 is held to 0.050 (-90.0 %), the most it gives", false},
        // A typed value the code gets nothing of: the page shows no value the code gets.
        {"UART3 : Baudrate(BPS) 923137 cannot be given, set MCLKSEL PLL", true},
        {"UART3 : Baudrate(BPS) 923137 cannot be given, and no single setting gives it", true},
        {"UART3 : Baudrate(BPS) 92313 cannot be given, set MCLKSEL PLL", false},  // not what was typed
        {"UART1 : Baudrate(BPS) 966196 cannot be given, set UARTCSEL HSI", false},  // 8000.000 beside it
        {"UART2 : Baudrate 9600 (its default) cannot be given, set UARTCSEL HSI", false},  // 512 beside it
        {"UART3 : Baudrate 923137 cannot be given, set MCLKSEL PLL", false},  // no such item
        {"UART0 : Baudrate 39890770 cannot be given, set MCLKSEL PLL In", true},  // its page shows the request alone
        // A divisor below its range: the page shows it, the range named starts above it.
        {"TIMER0 : PRS 0 gives no clock, set PRS (1 to 1024)", true},
        {"TIMER0 : PRS 2 gives no clock, set PRS (1 to 1024)", false},
        {"TIMER0 : PRS 0 gives no clock, set PRS (0 to 1024)", false},
        {"TIMER0 : PRS 0 gives no clock, set a larger PRS", false},
        {"TIMER0 : PRSX 0 gives no clock, set PRSX (1 to 1024)", false},
        // A value the page shows as Error or Stop.
        {"TIMER11 : Period (ms) is Error, it cannot be computed", true},
        {"TIMER12 : Period (ms) is Error, it cannot be computed: set a larger PCLK divisor", false},
        {"TIMER12 : Freq. (MHz) is Stop, it does not run", false},
        // The entry's time.
        {"TIMER10 : Time setting is wrong", true},  // its period shows other than was typed
        {"TIMER11 : Time setting is wrong", true},
        {"TIMER12 : Time setting is wrong", true},  // its clock source, the LSI, is stopped
        {"LPUART : Time setting is wrong", true},   // a rate of 0 asked for
        {"SC0 : Time setting is wrong", true},      // a rate of 0 kept, never typed
        {"WDT : Time setting is wrong", false},     // WDTRC running, 0.256 ms as typed
        // Not judged: no value's line, an entry not looked at.
        {"WDT : WDTO is not selected", true},
        {"TIMER20 : Time setting is wrong", true},
        {"Message count is 3", true},
    };
    for (const Case& c : cases) {
        // Each line is judged by itself, so that a fault found belongs to the line of the row.
        const std::vector<FaultyLine> faulty = UnfoundedTimeLines({c.line}, kPages, kTyped);
        // front() is reached only when there is a fault; the conditional guards it for the lines
        // that are borne out.
        EXPECT_EQ(faulty.empty(), c.borne) << c.line << (faulty.empty() ? "" : ": " + faulty.front().why);
    }
}

// ---- Opened again -----------------------------------------------------------------------------

TEST(SweepReopenJudgement, OnlyTheLinesOfNamedEntriesMayDiffer)
{
    // Only Peri.c varies. Init.c and SystemClock.c are the same on both sides, so a difference
    // reported can come only from the text the row gives.
    const auto code = [](const std::string& peri) {
        return GeneratedCode({{"Peri.c", peri}, {"Init.c", kInit}, {"SystemClock.c", kClock}});
    };
    // Names TIMER10 alone. Its lines may change between the two generations, because what cannot
    // be computed need not come out the same after reopening; those of TIMER11 may not.
    const std::string named = "Completed Code Generation, but these values cannot be computed:\n"
                              "TIMER10: its code holds \"Error\"\nDo you wish to open the target folder?";
    const std::string none = "Completed Code Generation.\nDo you wish to open the target folder?";
    const std::string timer10 = "void Init_TIMER10(void)\n{\n\tADR = Error;\n}\n";
    const std::string timer11 = "void Init_TIMER11(void)\n{\n\tADR = 10;\n}\n";
    struct Case {
        const char* what;
        // The question and Peri.c of the second generation, with the first Peri.c between them;
        // the first question is always the one that names TIMER10.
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
        // The empty case is compared apart, because every string starts with "" and the prefix
        // check would then accept any report. In the other branch, rfind with position 0 looks
        // only at the start, so it gives 0 exactly when the report begins with the expected words.
        if (*c.difference == '\0')
            EXPECT_EQ(difference, "") << c.what;
        else
            EXPECT_EQ(difference.rfind(c.difference, 0), 0u) << c.what << ": " << difference;
    }
}

}  // namespace
