// The TQ6B50x clock kind (kinds/clock_tq6b50) and the Init_GPIO writer (frame/PortInit) on a
// family of another group: a small family described here the way a TQ6N family fills the
// descriptions (32 MHz HIRC, 32 kHz WDTRC, its own SystemClock_Config table, interrupts scanned
// on every port, an empty line after the port blocks). The TQ6B50x families run the same bodies
// in the Tq6b50* tests.
#include <gtest/gtest.h>

#include <climits>

#include "ClockView.h"
#include "ShellSequences.h"
#include "Tq6b50Fixture.h"
#include "frame/PortInit.h"
#include "frame/TableRows.h"
#include "headless/Headless.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

using namespace rows;

// SystemClock_Config of its own: the crystal pins only with XMOSC, the MCLK choice, HCLK as
// "%lf" (six decimals).
constexpr CodeLine kClockCode[] = {
    Write("uint32_t\ti;"),
    Open(kXmoscen, 1, 1, ""),
    WriteIf(kXmoscen, 1, 1, "HAL_SCU_MainXtal_PinConfig();"),
    Close(),
    ChoiceLine(kMclksel, "HAL_SCU_SystemClockChange(%s);"),
    DoubleLine(kHclkMhz, "SystemCoreClock = %lfe6;"),
    EndOfCode(),
};
// This must stay an object of static storage, because the constexpr kBlocks below holds its
// address. It joins the shared field table with the code table of this family, so the generated
// SystemClock_Config comes from kClockCode while the fields are the ones SetClock and ClockValue
// look up.
const Kind kClock = ClockTq6b50Kind(kClockFieldsTq6e55, kClockCode);

// The first word of each string is the entry name that FindPeri and Block are given in the tests.
// There is an entry for port C although no pin of the package belongs to it, and none for D and E.
const char* const kDefinitions[] = {"Clock XIN XOUT SXIN SXOUT CLKO", "GPIO-A PA", "GPIO-B PB", "GPIO-C PC",
                                    "GPIO-F PF", nullptr};
constexpr BlockSpec kBlocks[] = {{"Clock", 1, nullptr, 'c', &kClock}};
// One list serves both as the recompute steps and as the checks of kFrame, so RunChecks has no
// step here for the port interrupts; the tests call CheckPortInterrupts themselves.
constexpr FamilyStep kSteps[] = {{"Clock"}};
// Declared ahead because kGeneration takes its address, while its body needs OtherGroupFamily,
// whose constructor in turn needs kFrame.
void InitGpioStep(FamilyFrame& family);
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockTq6b50},
};
constexpr FamilyDesc kFrame{
    .periDefinitions = kDefinitions,
    .maxDefinitions = INT_MAX,
    .clockPage = kClockTq6b50Page,
    .lastPort = 'F',
    .blocks = kBlocks,
    .recompute = kSteps,
    .checks = kSteps,
    .generation = kGeneration,
};

// In clkoFormat the %c takes the unit prefix: a CLKO of 0 Hz is drawn as "CLKO (0.000kHz)". The
// notes and labels are plain text, so they have to be kept in step with the nominal frequencies in
// kClockDesc by hand.
constexpr ClockTq6b50ViewStyle kView{.hircNote = "(32MHz)",
                                     .hircLabel = "HIRC (32MHz)",
                                     .wdtrcNote = "(32kHz)",
                                     .wdtrcLabel = "WDTRC (32kHz)",
                                     .nominalXmosc = true,
                                     .clkoFormat = "CLKO (%2.3lf%cHz)"};
// The nominal frequencies are in Hz, whereas the kXtal field is in MHz: 8000000.0 here shows up as
// a default of 8.0 there. The pin messages go in the order XIN, XOUT, SXIN, SXOUT, and the checks
// print them as written.
const ClockTq6b50Desc kClockDesc{
    .nominal = {.hirc = 32000000.0, .xmosc = 8000000.0, .xsosc = 32768.0, .wdtrc = 32000.0},
    .pinMessages = {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port", "Clock : Select SXIN(PF2) port",
                    "Clock : Select SXOUT(PF3) port"},
    .view = &kView,
};

// Each row is the pin number in the port, the alternate function number and the function name; the
// row with pin -1 ends the list. A number fills the four bits of its pin: SS10 puts 3 at bit 4 and
// TXD10 puts 2 at bit 8, which gives 0x230.
constexpr AltFuncEntry kPortA[] = {{1, 3, "SS10"}, {2, 2, "TXD10"}, {-1, 0, nullptr}};
// XOUT and XIN have number 0, so they leave AFSR at zero and show only in the mode bits. T14CAP on
// pin 9 puts 4 at bit 36, which is 0x40 in the upper word, AFSR2.
constexpr AltFuncEntry kPortF[] = {{0, 0, "XOUT"}, {1, 0, "XIN"}, {9, 4, "T14CAP"}, {-1, 0, nullptr}};
// Indexed by port letter, A being 0 and F being 5; a null pointer stands for a port without listed
// functions. A new port list must go in at its letter's position.
constexpr const AltFuncEntry* kAltFuncs[] = {kPortA, nullptr, nullptr, nullptr, nullptr, kPortF};

// As TQ6N50x: AFSR2 lines, an empty line after the ports, interrupts on every port.
constexpr PortInitDesc kGpioN50{
    .altFuncLists = kAltFuncs,
    .blankAfterPorts = true,
    .interruptPorts = "ABCDEFGHIJKLMNOP",
    .levelBothControl = "Reserved",
    .eintConfigFormat = "HAL_INT_EIntCfg( EINT%d, CONFx_P%c, %d);",
};
// As TQ6W90x: interrupts on A, B and E only, whose handler also tests A, B and E.
constexpr PortInitDesc kGpioW90{
    .altFuncLists = kAltFuncs,
    .interruptPorts = "ABE",
    .eintConfigFormat = "HAL_INT_EIntCfg(EINT%d, CONFx_P%c, %d);",
    .handlerPorts = "ABE",
};
// As TQ6N65x: AFSR1 only.
constexpr PortInitDesc kGpioN65{.altFuncLists = kAltFuncs, .secondAfsr = false, .interruptPorts = "AB"};

// A complete family made of the general frame and the shared clock bodies. The frame drives the
// steps listed in kFrame, the overrides pass the clock calls on to the shared functions, and gpio_
// lets each test choose how Init_GPIO is written.
class OtherGroupFamily : public FamilyFrame, public ClockTq6b50 {
public:
    // The description is kept by reference, so it must outlive the family; the tests pass
    // constants that are declared before the family object.
    explicit OtherGroupFamily(const PortInitDesc& gpio = kGpioN50)
        : FamilyFrame(kFrame), ClockTq6b50(kClockDesc), gpio_(gpio)
    {
        family = "TQ6N50x";
        hasClockView = true;
        // The place in this list is the pin number the tests use, counted from 1: PA0 is 1, PB2,
        // PB5 and PB13 are 4, 5 and 6, PF0, PF1 and PF9 are 7, 8 and 9. Inserting a name shifts
        // the numbers in ConfigurePins and in the test cases.
        SetPinNames(*this, {"PA0", "PA1/T40OUTB/SS10/AN1", "PA2/TXD10", "PB2", "PB5", "PB13", "PF0/XOUT", "PF1/XIN",
                            "PF9/T14CAP", "VDD"});
        BuildPeriList();
    }
    // The result is in Hz. Before the first recomputation MCLK reads as the nominal HIRC, 32e6,
    // even though every oscillator is still off.
    double ClockHz(ClockRef clock) const override { return RunningHz(clock); }
    void CreateClockControls(IClockView* view) override { CreateClockTq6b50Controls(*this, view); }
    void ModelToClockDlg(IClockView* view) override { ClockTq6b50ToView(*this, view); }
    void ClockDlgToModel(IClockView* view) override { ClockTq6b50FromView(*this, view); }
    void DrawClockTree(IClockView* view, IDrawContext* dc) override { DrawClockTq6b50(*this, view, dc); }

    const PortInitDesc& gpio_;
};

// A generation step receives just the frame, so HostOf is used to get back to the family object
// that holds the description. That way one kGeneration table serves every PortInitDesc.
void InitGpioStep(FamilyFrame& family) { WritePortInit(family, HostOf<OtherGroupFamily>(family).gpio_); }

// Sets a field by id, as a raw code and not as a frequency. Tests that go on to read computed
// values call RecalcDerived after the last field is set.
void SetClock(OtherGroupFamily& f, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(*f.Block("Clock", 0), kClockFieldsTq6e55, id, value);
}

// Reads the stored double of a field as it is, in the unit of the item, MHz or kHz. The result of
// FindField is used without a test for null, so the id has to be in kClockFieldsTq6e55.
double ClockValue(OtherGroupFamily& f, int id) { return f.Block("Clock", 0)->value[CDev_Parent::FindField(kClockFieldsTq6e55, id)->word]; }

// The pins of the Init_GPIO cases: PA0 a plain output with open drain, both pulls and debounce;
// PA1 and PA2 on listed alternate functions; PB2, PB5 and PB13 inputs with interrupts (level
// both and edge falling on EINT1, edge both on EINT3); the crystal pins and PF9 on T14CAP.
void ConfigurePins(OtherGroupFamily& f)
{
    f.Pin(1)->func = 0;
    // With both pulls set the PUPD field of PA0 comes out as 2, not 3, so the two bits do not
    // simply add up. Open drain and debounce give the 1 in TYP and in DBCR.
    f.Pin(1)->attr = 0x02 | 0x08 | 0x10 | 0x20;
    // ASSERT_TRUE requires this function to return void, and a failure leaves this function alone,
    // not the test that called it.
    for (const auto& [pin, function] : {std::pair{2, "SS10"}, {3, "TXD10"}, {7, "XOUT"}, {8, "XIN"}, {9, "T14CAP"}})
        ASSERT_TRUE(f.SelectPinFunc(pin, function)) << function;
    // The three numbers are pin, trigger and EINT vector. The cases further down use the same
    // trigger codes: 0 is no interrupt, 1 level low, 2 level high, 3 level both, 4 edge falling, 6
    // edge both.
    for (const auto& [pin, mode, vector] : {std::tuple{4, 3, 1}, {5, 4, 1}, {6, 6, 3}}) {
        f.Pin(pin)->attr = 0x04;
        f.Pin(pin)->irqMode = mode;
        f.Pin(pin)->irqVector = vector;
    }
}

// Runs the whole generation into a temporary folder and cuts out the one function. The text is
// read before the folder object goes out of scope.
std::string InitGpio(OtherGroupFamily& f)
{
    TempDir dir;
    return Section(GeneratePeri(f, dir), "Init_GPIO");
}

// MOD has two bits a pin: 00 input, 01 output, 10 alternate function, and 01 for a pin the package
// lacks. PA ends in 0x69, binary 01 10 10 01: PA3 absent, PA2 and PA1 alternate, PA0 output. Port
// C has an entry but no pins, so it gets no block. The text stops before the line after the ports,
// since the descriptions differ there.
const char* const kPortBlocks =
    "void Init_GPIO(void)\n{\n"
    "\tHAL_SCU_Peripheral_ClockConfig(0x00003FuL, 0x000000L);// Enable All Ports\n"
    "\t\n\t// GPIO-A --------------\n"
    "\tPA->MOD = 0x55555569;\n\tPA->TYP = 0x00000001;\n\tPA->AFSR1 = 0x00000230;\n\tPA->AFSR2 = 0x00000000;\n"
    "\tPA->PUPD = 0x00000002;\n\tPA->DBCR = 0x00000001;\n\t//PA->DBCR |= 0x??;\t// bit18~16=Debounce finter\n"
    "\t\n\t// GPIO-B --------------\n"
    "\tPB->MOD = 0x51555145;\n\tPB->TYP = 0x00000000;\n\tPB->AFSR1 = 0x00000000;\n\tPB->AFSR2 = 0x00000000;\n"
    "\tPB->PUPD = 0x00000000;\n\tPB->DBCR = 0x00000000;\n\t//PB->DBCR |= 0x??;\t// bit18~16=Debounce finter\n"
    "\t\n\t// GPIO-F --------------\n"
    "\tPF->MOD = 0x5559555A;\n\tPF->TYP = 0x00000000;\n\tPF->AFSR1 = 0x00000000;\n\tPF->AFSR2 = 0x00000040;\n"
    "\tPF->PUPD = 0x00000000;\n\tPF->DBCR = 0x00000000;\n\t//PF->DBCR |= 0x??;\t// bit18~16=Debounce finter\n";

// These lines cover the whole port and are written after the set-up line of each pin, so they
// occur twice for PB2 and PB5. PB13 has a configuration line here but no HAL_INT_EIntPx_SetReg
// line of its own, as set-up stops at pin 11.
const char* const kPortBConfig =
    "\tHAL_INT_EIntCfg( EINT1, CONFx_PB, 2);\n\tHAL_INT_EIntCfg( EINT1, CONFx_PB, 5);\n"
    "\tHAL_INT_EIntCfg( EINT3, CONFx_PB, 13);\n\tHAL_INT_EIntPB_ClearIntStatus(0xFFF);\n";

// Builds the expected handler with one status block for each letter of `ports`, in that order. The
// letters come from the description and the port list, not from the pins in use: EINT1 is taken by
// port B alone, yet its handler tests B, C and E.
std::string Handler(int vector, const std::string& ports)
{
    std::string text = Sprintf("void EINT%d_Handler(void)\n{\n\tuint32_t    status;\n\n", vector);
    for (const char port : ports)
        text += Sprintf("\tstatus = HAL_INT_EIntP%c_GetIntStatus();\n\tif (status)\n\t{\n"
                        "\t\t//TO DO: Add your code from here.\n\n\t\tHAL_INT_EIntP%c_ClearIntStatus(0xFFF);\n\t}\n",
                        port, port);
    return text + "}\n\n";
}

}  // namespace

// ---- Init_GPIO -------------------------------------------------------------------------------

TEST(SharedPortInit, TheTq6b50xWriterOnAnotherGroupsFamily)
{
    HeadlessContext ctx;
    OtherGroupFamily f;
    ConfigurePins(f);
    // PB2 comes out as level with "Reserved" and PB5 as falling edge. The mask and the NVIC lines
    // name each vector once, in rising order, though two pins share EINT1; EINT3 appears because
    // of PB13, which has no set-up line.
    const std::string expected =
        std::string(kPortBlocks) + "\t\n"  // the empty line after the port blocks
        "\t\n\t//\n\t// EINT0~3 Initialization Block\n\t//\n"
        "\tHAL_INT_EIntPx_SetReg( PORTB, 2, ITRIGx_Level, Reserved );\n" + kPortBConfig +
        "\tHAL_INT_EIntPx_SetReg( PORTB, 5, ITRIGx_Edge, INTCTLx_FallingEdge );\n" + kPortBConfig +
        "\t\n\tNVIC_EnableIRQ(EINT1_IRQn);\n\tNVIC_EnableIRQ(EINT3_IRQn);\n"
        "\tHAL_INT_EInt_MaskDisable(MSK_EINT1 | MSK_EINT3);\n}\n\n" +
        Handler(1, "BCE") + Handler(3, "BCE");
    EXPECT_EQ(InitGpio(f), expected);
    // PortAfsr takes the port index, not the letter, and returns both registers as one 64-bit
    // value with AFSR1 in the low half. The value is the same whether or not the writer puts out
    // AFSR2.
    EXPECT_EQ(PortAfsr(f, kGpioN50, 0), 0x230u);
    EXPECT_EQ(PortAfsr(f, kGpioN50, 5), 0x40ull << 32);
    EXPECT_EQ(PortAfsr(f, kGpioN50, 6), 0u);  // no port G in the lists
}

// Looks for pieces of text that must or must not occur, so that each case states just the one
// difference its description makes.
TEST(SharedPortInit, WhatTheDescriptionsDifferIn)
{
    struct Case {
        const char* what;
        const PortInitDesc& gpio;
        bool interrupts;  // PB2 and PB5 keep theirs
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // "finter" is the last word of a port block, spelled as the writer puts it out, so a pattern
    // that begins with it fixes what follows the last port. For AFSR1 only, PUPD must come
    // straight after AFSR1, and the function number of PF9 then appears nowhere.
    const Case cases[] = {
        {"TQ6W90x: no empty line after the ports, its own configuration line and handler ports", kGpioW90, true,
         {"finter\n\t\n\t//\n\t// EINT0~3", "\tHAL_INT_EIntCfg(EINT3, CONFx_PB, 13);\n", Handler(1, "ABE")},
         {"finter\n\t\n\t\n", "EIntPC_GetIntStatus"}},
        {"TQ6N65x: AFSR1 only", kGpioN65, true, {"\tPF->AFSR1 = 0x00000000;\n\tPF->PUPD"}, {"AFSR2"}},
        {"TQ6W90x: the same level text for both levels as TQ6B50x", kGpioW90, true,
         {"SetReg( PORTB, 2, ITRIGx_Level, Reserved );"}, {}},
        {"an interrupt on pin 13 only: no set-up, no vector, no handler", kGpioN50, false,
         {std::string(kPortBlocks) + "\t\n}\n"}, {"EINT", "NVIC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        OtherGroupFamily f(c.gpio);
        ConfigurePins(f);
        // Pins 4 and 5 are PB2 and PB5. PB13 keeps its trigger and vector, and the output must
        // still end right after the port blocks, because a pin past 11 does not start the
        // interrupt part by itself.
        if (!c.interrupts)
            f.Pin(4)->irqMode = f.Pin(5)->irqMode = 0;
        const std::string text = InitGpio(f);
        for (const std::string& p : c.present)
            EXPECT_NE(text.find(p), std::string::npos) << p << "\nin\n" << text;
        for (const std::string& a : c.absent)
            EXPECT_EQ(text.find(a), std::string::npos) << a << "\nin\n" << text;
    }
}

// A level trigger on both levels where the description writes "Reserved" (nothing a driver
// declares) is told for each pin that gets a set-up line, and its port noted as having no code;
// a family whose pins detect it, a pin past the twelve and a port without interrupts are not.
TEST(SharedPortInit, CheckTellsALevelThePinsCannotDetect)
{
    // Any text other than "Reserved" means the pins can detect both levels, so the check leaves
    // port B untouched even with two pins on that trigger.
    constexpr PortInitDesc kDetected{.altFuncLists = kAltFuncs, .interruptPorts = "BCEF",
                                     .levelBothControl = "INTCTLx_BothEdge"};
    constexpr PortInitDesc kPortAOnly{.altFuncLists = kAltFuncs, .interruptPorts = "A"};
    const std::string kPb2 = "    GPIO-B : PB2 interrupt \"level Both\" cannot be detected, select another Interrupt";
    struct Case {
        const char* what;
        const PortInitDesc& gpio;
        std::vector<std::pair<int, int>> irqModes;  // pin, trigger after ConfigurePins
        std::vector<std::string> messages;         // none: nothing noted
        int blame;  // of GPIO-B: kItself, -1 once checked, 99 (as it was) when not checked
    };
    // kItself is replaced by the index of GPIO-B when compared, as the index is known only once
    // the family exists. Neither number may equal -1, which the check stores for a port in order,
    // or a possible index.
    constexpr int kItself = -2, kUnchecked = 99;
    // The pairs are applied on top of ConfigurePins, where PB2 is already on level both; an empty
    // list therefore still expects the PB2 message. In the pin 11 case PB2 is switched off and
    // PB13 is put on level both, so the port is checked but nothing is told.
    const Case cases[] = {
        {"PB2 on level Both", kGpioN50, {}, {kPb2}, kItself},
        {"the default text of the description", kGpioW90, {}, {kPb2}, kItself},
        {"two pins of the port", kGpioN65, {{5, 3}},
         {kPb2, "    GPIO-B : PB5 interrupt \"level Both\" cannot be detected, select another Interrupt"}, kItself},
        {"pins that detect both levels", kDetected, {{5, 3}}, {}, kUnchecked},
        {"no set-up line past pin 11", kGpioN50, {{4, 0}, {6, 3}}, {}, -1},
        {"a port whose interrupts are not set up", kPortAOnly, {}, {}, kUnchecked},
        {"level Low and High", kGpioN50, {{4, 1}, {5, 2}}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        OtherGroupFamily f(c.gpio);
        ConfigurePins(f);
        for (const auto& [pin, mode] : c.irqModes)
            f.Pin(pin)->irqMode = mode;
        const int port = f.FindPeri("GPIO-B");
        // Preset to a value the check never stores in these cases, so that a port it skipped can
        // be told from one it found in order.
        f.peris[static_cast<std::size_t>(port)].errTarget = kUnchecked;
        ctx.output.clear();
        // The return value is true when there is nothing to tell, and that includes ports which
        // are not checked at all.
        EXPECT_EQ(CheckPortInterrupts(f, c.gpio), c.messages.empty());
        // The first output line is a heading and is left out of the comparison. The test for an
        // empty output is needed because begin() + 1 is not valid on an empty list.
        EXPECT_EQ(ctx.output.lines.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>(ctx.output.lines.begin() + 1, ctx.output.lines.end()),
                  c.messages);
        EXPECT_EQ(f.Noted(CDev_Parent::NoteReason::WithoutCode), c.messages.empty() ? std::vector<std::string>{} : std::vector<std::string>{"GPIO-B"});
        EXPECT_EQ(f.peris[static_cast<std::size_t>(port)].errTarget, c.blame == kItself ? port : c.blame);
    }
}

// BuildPortWords gives the register values without writing text. The mode for an absent pin
// affects MOD only; TYP, PUPD and DBCR stay the same.
TEST(SharedPortInit, PortWordsWithEitherModeForAnAbsentPin)
{
    HeadlessContext ctx;
    OtherGroupFamily f;
    ConfigurePins(f);
    struct Case {
        char port;
        std::uint32_t absentMode;
        PortWords words;
    };
    // With mode 3 the low byte of port A is 0xE9, binary 11 10 10 01: only the absent PA3 differs
    // from the 0x69 of mode 1. Port B keeps 00 at pins 2, 5 and 13, which gives 0xF3FFF3CF.
    const Case cases[] = {
        {'A', 1, {0x55555569, 0x1, 0x2, 0x1}},
        {'A', 3, {0xFFFFFFE9, 0x1, 0x2, 0x1}},  // as TQ6H60x, the PLL families and TQ6B75x
        {'B', 3, {0xF3FFF3CF, 0, 0, 0}},
        {'C', 1, {0x55555555, 0, 0, 0}},        // no pin at all
    };
    for (const Case& c : cases) {
        const PortWords w = BuildPortWords(f, c.port, c.absentMode);
        EXPECT_EQ(w.mod, c.words.mod) << c.port << c.absentMode;
        EXPECT_EQ(w.typ, c.words.typ) << c.port;
        EXPECT_EQ(w.pupd, c.words.pupd) << c.port;
        EXPECT_EQ(w.dbcr, c.words.dbcr) << c.port;
    }
}

// ---- The clock -------------------------------------------------------------------------------

TEST(SharedClock, ComputationWithThisFamilysFrequencies)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::uint32_t>> fields;
        double xtalMhz;
        double mclk, hclk, pclk;
        std::vector<std::pair<int, double>> values;  // computed items
    };
    // The divider fields hold codes, not divisors. As HCLKDIV, 4 leaves MCLK undivided, 2 divides
    // it by 4 and the default 0 by 16, hence 2e6 from 32e6 where no code is given. For the watch
    // timer clock, 32768 / 64 = 512 Hz, which is 0.512 in kHz.
    const Case cases[] = {
        {"a new project: every oscillator off", {}, 8.0, 0, 0, 0, {{kHclkMhz, 0.0}, {kPclkMhz, 0.0}}},
        {"HIRC 1/2 undivided, PCLK = HCLK/2",
         {{kHircen, 1}, {kHircsel, 1}, {kHclkdiv, 4}, {kPclkdiv, 1}}, 8.0, 16e6, 16e6, 8e6,
         {{kHclkMhz, 16.0}, {kPclkMhz, 8.0}}},
        {"SysTick divides MCLK, not HCLK",
         {{kHircen, 1}, {kHclkdiv, 2}, {kSystdiv, 1}}, 8.0, 32e6, 8e6, 8e6, {{kSysTickMhz, 16.0}}},
        {"XSOSC as MCLK, the watch timer clock MCLK/64",
         {{kXsoscen, 1}, {kMclksel, 2}, {kHclkdiv, 4}, {kWldiv, 0}}, 8.0, 32768, 32768, 32768, {{kWtLcdKhz, 0.512}}},
        {"WDTRC at this family's 32 kHz", {{kWdtrcen, 1}, {kMclksel, 3}, {kHclkdiv, 4}}, 8.0, 32000, 32000, 32000, {}},
        {"CLKO off whatever its source", {{kHircen, 1}, {kClkos, 2}, {kClkodiv, 1}}, 8.0, 32e6, 2e6, 2e6,
         {{kClkoMhz, 0.0}}},
        {"CLKO of WDTRC while WDTRC is off", {{kHircen, 1}, {kClkoen, 1}, {kClkos, 1}}, 8.0, 32e6, 2e6, 2e6,
         {{kClkoMhz, 0.0}}},
        {"a crystal of 12.5 MHz", {{kXmoscen, 1}, {kMclksel, 1}, {kHclkdiv, 4}}, 12.5, 12.5e6, 12.5e6, 12.5e6,
         {{kHclkMhz, 12.5}}},
        {"the crystal selected but off", {{kMclksel, 1}, {kHclkdiv, 4}}, 12.5, 0, 0, 0, {{kHclkMhz, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessContext ctx;
        OtherGroupFamily f;
        for (const auto& [id, value] : c.fields)
            SetClock(f, id, value);
        // The crystal is a double and needs its own setter. It is set in every case and must
        // precede RecalcDerived, but it reaches MCLK only when XMOSC is both enabled and selected.
        CDev_Parent::SetFieldDouble(*f.Block("Clock", 0), kClockFieldsTq6e55, kXtal, c.xtalMhz);
        f.RecalcDerived();
        EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Mclk}), c.mclk);
        EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Hclk}), c.hclk);
        EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Pclk}), c.pclk);
        for (const auto& [id, value] : c.values)
            EXPECT_DOUBLE_EQ(ClockValue(f, id), value) << id;
    }
}

TEST(SharedClock, DefaultsOscillatorsAndTheClockPage)
{
    HeadlessContext ctx;
    OtherGroupFamily f;
    EXPECT_EQ(CDev_Parent::GetFieldValue(*f.Block("Clock", 0), kClockFieldsTq6e55, kMclksel), 0u);
    EXPECT_DOUBLE_EQ(ClockValue(f, kXtal), 8.0);
    EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Mclk}), 32e6);  // the nominal HIRC before the first computation
    // Edit works on the grid of the selected entry, so the selection comes first. No RecalcDerived
    // follows the edits: the grid is expected to show new results by itself, 8 MHz / 2 = 4.000.
    Select(f, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(f, ctx.grid, "External Oscillator", "HIRCEN", "Enable"));
    ASSERT_TRUE(Edit(f, ctx.grid, "External Oscillator", "HIRCSEL", "8MHz HIRC"));
    ASSERT_TRUE(Edit(f, ctx.grid, "External Oscillator", "HCLKDIV", "MCLK/2"));
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "HCLK(MHz)"), "4.000");
    EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Hsi}), 8e6);
    EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Lsi}), 0.0);  // WDTRC off
    EXPECT_DOUBLE_EQ(f.ClockHz({Clock::Pll}), 0.0);  // no such clock
}

TEST(SharedClock, CheckMessagesAndBlame)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::uint32_t>> fields;
        bool crystalPins;  // XIN and XOUT selected
        std::vector<std::string> messages;
        const char* blamed;
    };
    // The entry blamed follows the last message: missing crystal pins point to GPIO-F, but a
    // stopped system clock told after them moves the blame to Clock. The hint also changes with
    // the fields, offering XMOSC only when it is enabled. PF2 and PF3 are asked for although this
    // package has no such pins.
    const Case cases[] = {
        {"a new project", {}, true, {"Clock : System clock frequency is 0Hz, set HIRCEN Enable"}, "Clock"},
        {"XMOSC without its pins", {{kHircen, 1}, {kXmoscen, 1}}, false,
         {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port"}, "GPIO-F"},
        {"and no system clock", {{kXmoscen, 1}}, false,
         {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port",
          "Clock : System clock frequency is 0Hz, set MCLKSEL XMOSC or HIRCEN Enable"},
         "Clock"},
        {"XMOSC with its pins", {{kHircen, 1}, {kXmoscen, 1}}, true, {}, nullptr},
        {"XSOSC without its pins", {{kHircen, 1}, {kXsoscen, 1}}, true,
         {"Clock : Select SXIN(PF2) port", "Clock : Select SXOUT(PF3) port"}, "GPIO-F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessContext ctx;
        OtherGroupFamily f;
        // This selects far more than XIN and XOUT, among them PB2 on level both. The case without
        // messages still holds, since the port interrupts are not among the checks of kFrame.
        if (c.crystalPins)
            ConfigurePins(f);
        for (const auto& [id, value] : c.fields)
            SetClock(f, id, value);
        f.RecalcDerived();
        f.RunChecks();
        EXPECT_EQ(Messages(ctx), c.messages);
        EXPECT_EQ(Blame(f, "Clock"), c.blamed ? f.FindPeri(c.blamed) : -1);
        // A stopped MCLK: what SystemClock_Config writes of it cannot be computed.
        const bool stopped = !c.messages.empty() && c.messages.back().starts_with("Clock : System clock");
        EXPECT_EQ(f.Noted(CDev_Parent::NoteReason::NotComputable),
                  stopped ? std::vector<std::string>{"Clock"} : std::vector<std::string>{});
    }
}

TEST(SharedClock, SystemClockConfigFromThisFamilysTable)
{
    struct Case {
        std::uint32_t xmosc;
        const char* body;
    };
    // The pin configuration line depends on XMOSCEN alone, not on which clock is selected: MCLK
    // stays on HIRC in both cases. The frequency is 32.0 printed with %lf, followed by the literal
    // e6.
    const Case cases[] = {
        {0, "\tuint32_t\ti;\n\tHAL_SCU_SystemClockChange(MCLKSEL_HIRC);\n\tSystemCoreClock = 32.000000e6;\n"},
        {1, "\tuint32_t\ti;\n\tHAL_SCU_MainXtal_PinConfig();\n\tHAL_SCU_SystemClockChange(MCLKSEL_HIRC);\n"
            "\tSystemCoreClock = 32.000000e6;\n"},
    };
    for (const Case& c : cases) {
        HeadlessContext ctx;
        OtherGroupFamily f;
        SetClock(f, kHircen, 1);
        SetClock(f, kHclkdiv, 4);
        SetClock(f, kXmoscen, c.xmosc);
        TempDir dir;
        GeneratePeri(f, dir);
        const std::string clock = ReadFileBytes(GeneratedFile(dir, "SystemClock.c"));
        const std::string head = "void\tSystemClock_Config(void)\n{\n";
        const std::size_t at = clock.find(head);
        ASSERT_NE(at, std::string::npos) << clock;
        // The two extra characters are the closing brace and its line end. Including them makes
        // the test fail if anything is written after the expected body.
        EXPECT_EQ(clock.substr(at + head.size(), std::string(c.body).size() + 2), std::string(c.body) + "}\n");
        EXPECT_NE(ReadFileBytes(GeneratedFile(dir, "Init.c")).find("\tSystemClock_Config();\n"), std::string::npos);
    }
}

TEST(SharedClock, TheConfiguratorWithThisFamilysLabels)
{
    HeadlessContext ctx;
    OtherGroupFamily f;
    MakeCurrentDevice(f);
    HeadlessClockView view;
    // The shell code reaches the view and the selected entry through these globals, so both are
    // set before the controls are created and before any change is reported.
    g_pClockView = &view;
    g_nSelPeri = f.FindPeri("Clock");
    f.CreateClockControls(&view);
    // The user turns WDTRC on and makes it MCLK, undivided.
    for (const auto& [id, index] : {std::pair{2002, 1}, {2004, 3}, {2100, 4}}) {
        // Setting a combo does not tell the model; ClockViewChanged has to follow each selection,
        // so the model also goes through the states in between. The combos exist only after
        // CreateClockControls, and at() throws for an id it did not create.
        view.combos.at(id)->setSelection(index);
        ShellSequences::ClockViewChanged(&view);
    }
    EXPECT_DOUBLE_EQ(f.mclkHz, 32000.0);
    EXPECT_DOUBLE_EQ(view.hclkHz, 32000.0);
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "HCLK(MHz)"), "0.032");
    RecordingDrawContext dc;
    f.DrawClockTree(&view, &dc);
    // The drawing is compared by recorded calls, position included, so moving a label in the view
    // breaks this list. MCLK at 32000 Hz is printed in kHz, while the crystal at 8 MHz is printed
    // in MHz.
    for (const char* text : {"textOut 230 230 (32kHz)", "textOut 230 430 (32MHz)", "textOut 820 80 WDTRC (32kHz)",
                             "textOut 820 110 HIRC (32MHz)", "textOut 820 50 MCLK (32.000kHz)",
                             "textOut 230 530 8.000MHz", "textOut 1200 135 CLKO (0.000kHz)"})
        EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), text), dc.calls.end()) << text;
    // The view is a local object, so the global pointer must be cleared before the test ends. The
    // checks above are EXPECTs, which let the test run on to this line; an ASSERT there could
    // return early and leave the pointer set.
    g_pClockView = nullptr;
}
