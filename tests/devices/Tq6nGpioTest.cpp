// TQ6N families: the alternate-function maps against the entry counts of their lists, the
// port's alternate-function value, and Init_GPIO with its external interrupts, compared with
// golden files written by hand for each form of the function.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tq6b50Fixture.h"
#include "Tq6nFixture.h"
#include "settings_block/Tq6nAltFuncLists.h"

using namespace tdtest;
using namespace tq6ntest;
using b50test::GeneratePeri;
using b50test::Section;

namespace {

// Pins are set up on a device, and the code generated from them is checked at three levels. First
// come the constant lists that give each pin function its number, then the 64-bit port value
// AltFuncMap builds from the selected functions, and last the text of Init_GPIO with its handlers.
// PortPin, Interrupt and UseFunction change the device and must run before InitGpio, which
// generates a whole project and cuts the one function out of Peri.c. The text is compared either
// with a golden file or with fragments that must be present or absent.
std::string InitGpio(CDev_Parent& dev)
{
    TempDir dir;
    return Section(GeneratePeri(dev, dir), "Init_GPIO");
}

// A pin of the device by its port name ("PB2").
pinStruct& PortPin(CDev_Parent& dev, const std::string& port)
{
    // Function 0 of a pin is its port function, so the pin is found whatever function is selected
    // on it at the moment.
    const int n = dev.FindPinByFunc(port, 0);
    // Pin numbers start at 1. An exception is used because the function returns a reference and
    // has no null to give back, and a fatal gtest assertion needs a function that returns void.
    if (n <= 0)
        throw std::runtime_error("no pin " + port);
    return *dev.Pin(n);
}

// Stores both numbers unchecked, so tests can also pass values the page does not offer. Modes 1 to
// 3 are level Low, High and Both, 4 to 6 are edge Falling, Rising and Both; vector n stands for
// EINTn.
void Interrupt(CDev_Parent& dev, const std::string& port, int mode, int vector)
{
    pinStruct& pin = PortPin(dev, port);
    pin.irqMode = mode;
    pin.irqVector = vector;
}

// A pin on one of its functions, as the pin-function dialog leaves it.
void UseFunction(CDev_Parent& dev, const std::string& port, const std::string& function)
{
    // Selects by name, so a test does not depend on the position of the function among the names
    // of the pin, which can differ from its alternate-function number.
    ASSERT_TRUE(dev.SelectPinFunc(dev.FindPinByFunc(port, 0), function)) << port << " " << function;
}

}  // namespace

// ---- The maps ------------------------------------------------------------------------------------

TEST(Tq6nAltFunc, EachListHoldsTheEntriesItsHeadingCounts)
{
    struct Case {
        const char* family;
        const AltFuncEntry* const* lists;
        int counts[6];  // ports A to F; -1: no list
    };
    // The counts are written out by hand, so an entry dropped from a list or added by mistake
    // shows up. TQ6N65x has no list for ports B and F.
    const Case cases[] = {
        {"TQ6N50x", kAltFuncListsTq6n50, {58, 50, 50, 37, 5, 13}},
        {"TQ6N60x", kAltFuncListsTq6n60, {84, 60, 67, 53, 20, 36}},
        {"TQ6N65x", kAltFuncListsTq6n65, {51, -1, 6, 12, 11, -1}},
        {"TQ6W90x", kAltFuncListsTq6w90, {17, 35, 18, 16, 22, 13}},
    };
    for (const Case& c : cases) {
        for (int port = 0; port < 6; ++port) {
            SCOPED_TRACE(std::string(c.family) + " port " + static_cast<char>('A' + port));
            const AltFuncEntry* list = c.lists[port];
            // A list must be missing exactly where the count is negative; a null list with a count
            // fails, and so does a list where none is expected.
            ASSERT_EQ(list == nullptr, c.counts[port] < 0);
            if (!list)
                continue;
            int n = 0;
            // A negative pin ends the list, and that closing entry is not counted.
            for (const AltFuncEntry* e = list; e->pin >= 0; ++e, ++n) {
                ASSERT_NE(e->name, nullptr);
                // A port has 16 pins and a function number takes four bits in the port value, so
                // both must stay within 0 to 15; a larger function would spill into the bits of
                // the next pin.
                EXPECT_LE(e->pin, 15);
                EXPECT_GE(e->func, 0);
                EXPECT_LE(e->func, 15);
                // Pin by pin in rising order, each pin's functions rising (equal for two names).
                if (n > 0) {
                    // Reading one entry back is allowed only from the second entry on, hence the
                    // check of n.
                    const AltFuncEntry& before = e[-1];
                    EXPECT_TRUE(before.pin < e->pin || (before.pin == e->pin && before.func <= e->func))
                        << e->pin << " " << e->name;
                }
            }
            EXPECT_EQ(n, c.counts[port]);
        }
    }
}

TEST(Tq6nAltFunc, ThePortValueOfTheSelectedFunctions)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        std::unique_ptr<CDev_Parent> (*device)();
        std::vector<std::pair<const char*, const char*>> functions;  // port pin, function
        int port;
        std::uint64_t value;
    };
    const auto n50 = [] { return SampleOf("TQ6N50x"); };
    // Another TQ6N50x device, whose PA1 offers T42OUTA. The list does not have that function for
    // PA1, so the row using it expects 0.
    const auto n50Small = [] { return FixtureDevice("TQ6N50x"); };
    const auto n60 = [] { return SampleOf("TQ6N60x"); };
    const auto n65 = [] { return SampleOf("TQ6N65x"); };
    const auto w90 = [] { return SampleOf("TQ6W90x"); };
    // Each pin has four bits at 4 times its number. TXD10 is function 2 of PA2, so 2 << 8 gives
    // 0x200; SEG13 is function 7 of PC4, so 7 << 16 gives 0x70000. Pins 8 to 15 land in the high
    // word, written as AFSR2: PE8 on function 4 gives 4 << 32. Ports 6 and 15 lie beyond the six
    // lists and must give 0.
    const Case cases[] = {
        {"TQ6N50x PA2 on TXD10", n50, {{"PA2", "TXD10"}}, 0, 0x200},
        {"TQ6N50x PA2 on its port function", n50, {{"PA2", "PA2"}}, 0, 0},
        {"TQ6N50x PA3 on AN3, function 4", n50, {{"PA3", "AN3"}}, 0, 0x4000},
        {"TQ6N60x PC4 on SEG13", n60, {{"PC4", "SEG13"}}, 2, 0x70000},
        {"TQ6N60x PC2 on COM2, which shares its number with SEG11", n60, {{"PC2", "COM2"}}, 2, 0x700},
        {"TQ6N60x PA15 on SDA1: the high word", n60, {{"PA15", "SDA1"}}, 0, 0x4ull << 60},
        {"TQ6N65x PA1 on AN1: pin 1 like any other", n65, {{"PA1", "AN1"}}, 0, 0x40},
        {"TQ6N65x has no list for port B", n65, {{"PA1", "AN1"}}, 1, 0},
        {"TQ6N65x has no list for port F", n65, {{"PA1", "AN1"}}, 5, 0},
        {"TQ6W90x PE8 on T13CAP: AFSR2", w90, {{"PE8", "T13CAP"}}, 4, 0x4ull << 32},
        {"TQ6W90x the crystal pins: function 0", w90, {{"PF0", "XOUT"}, {"PF1", "XIN"}}, 5, 0},
        {"a function listed only for another pin", n50Small, {{"PA1", "T42OUTA"}}, 0, 0},
        {"no port G", n50, {{"PA2", "TXD10"}}, 6, 0},
        {"no port P", n50, {{"PA2", "TXD10"}}, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dev = c.device();
        ASSERT_NE(dev, nullptr);
        // The selection comes first, since the port value is worked out from the functions
        // selected on the pins.
        for (const auto& [pin, function] : c.functions)
            UseFunction(*dev, pin, function);
        EXPECT_EQ(Frame(*dev).AltFuncMap(c.port), c.value);
    }
}

// ---- Init_GPIO -----------------------------------------------------------------------------------

// One configured project per form of Init_GPIO: TQ6N50x (and TQ6N60x, which writes the same
// way), TQ6N65x (AFSR1 only) and TQ6W90x (interrupts on A, B and E only, no empty line after the
// ports, its own configuration line and handler ports).
TEST(Tq6nGpio, ConfiguredProjectsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        void (*configure)(CDev_Parent& dev);
        const char* golden;
    };
    const Case cases[] = {
        {"TQ6N50x",
         [](CDev_Parent& dev) {
             // The bits add up to 0x29. Together with PA1 this puts output type, pull resistors
             // and debounce into one golden file.
             PortPin(dev, "PA0").attr = 0x01 | 0x08 | 0x20;  // push-pull, pull-up, debounce
             PortPin(dev, "PA1").attr = 0x02 | 0x10;         // open drain, pull-down
             // The first element names the pair type and the braces after it take it over. PE2 and
             // PE3 put the crystal functions next to the ordinary ones.
             for (const auto& [pin, function] : {std::pair{"PA2", "TXD10"}, {"PA3", "RXD10"}, {"PB8", "MOSI0"},
                                                 {"PC10", "TXD1"}, {"PE2", "XIN"}, {"PE3", "XOUT"}})
                 UseFunction(dev, pin, function);
             // PB2 and PB5 share vector 1 with different triggers, so the golden file also covers
             // two pins that lead to one handler.
             Interrupt(dev, "PB2", 2, 1);   // level High
             Interrupt(dev, "PB5", 4, 1);   // edge Falling
             // Interrupts are set up for pins 0 to 11 of a port; 12 is the first pin past that
             // range.
             Interrupt(dev, "PB12", 5, 1);  // edge Rising: configured, but never set up
             Interrupt(dev, "PD6", 6, 3);   // edge Both
         },
         "Init_GPIO_TQ6N50x_set.c"},
        {"TQ6N65x",
         [](CDev_Parent& dev) {
             for (const auto& [pin, function] : {std::pair{"PA1", "AN1"}, {"PC6", "LPTXD0"}, {"PD4", "CLKO"}})
                 UseFunction(dev, pin, function);
             Interrupt(dev, "PA4", 3, 0);  // level Both
             Interrupt(dev, "PE2", 5, 2);  // edge Rising
         },
         "Init_GPIO_TQ6N65x_set.c"},
        {"TQ6W90x",
         [](CDev_Parent& dev) {
             // PE8 is the pin here that needs AFSR2, while the crystal pins PF0 and PF1 have
             // function number 0.
             for (const auto& [pin, function] :
                  {std::pair{"PB0", "TXD10"}, {"PE8", "T13CAP"}, {"PF0", "XOUT"}, {"PF1", "XIN"}})
                 UseFunction(dev, pin, function);
             Interrupt(dev, "PA7", 5, 2);  // edge Rising
             Interrupt(dev, "PB1", 1, 0);  // level Low
             Interrupt(dev, "PC0", 4, 1);  // port C is not scanned for interrupts
         },
         "Init_GPIO_TQ6W90x_set.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        auto dev = SampleOf(c.family);
        ASSERT_NE(dev, nullptr);
        c.configure(*dev);
        TempDir dir;
        // The golden comparison works on files, so the text cut out of Peri.c is written to a file
        // of its own first.
        WriteFileBytes(dir / "Init_GPIO.c", InitGpio(*dev));
        EXPECT_TRUE(FileMatchesGolden(dir / "Init_GPIO.c", Golden(c.golden)));
    }
}

TEST(Tq6nGpio, PortBlocksAndInterruptsOfThePartsCases)
{
    HeadlessContext ctx;
    // These cases look for fragments instead of whole files: each row fixes one rule, and the
    // absent texts prove that a step was left out.
    struct Case {
        const char* what;
        std::unique_ptr<CDev_Parent> (*device)();
        void (*configure)(CDev_Parent& dev);
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // MOD has two bits for each pin. PA3 on its alternate function puts 10 into bits 7 and 6, the
    // 0x80 in 0x55500080, and function 4 at bit 12 of AFSR1 gives 0x4000. With vector 7 the pin is
    // still configured and its port status cleared, but NVIC lines, unmasking and handler are left
    // out. A trigger of 9 drops the interrupt part altogether.
    const Case cases[] = {
        {"a port of plain push-pull outputs: MOD 01 in every field", [] { return SampleOf("TQ6N60x"); },
         [](CDev_Parent& dev) {
             // All 16 pins are set, because one pin left on another mode would change the 01
             // pattern that makes up 0x55555555.
             for (int i = 0; i < 16; ++i) {
                 pinStruct& pin = PortPin(dev, "PA" + std::to_string(i));
                 // The port function keeps both AFSR words at 0.
                 pin.func = 0;
                 // Push-pull with no pull or debounce bit, so TYP, PUPD and DBCR stay 0 as well.
                 pin.attr = 0x01;
             }
         },
         {"\tPA->MOD = 0x55555555;\n\tPA->TYP = 0x00000000;\n\tPA->AFSR1 = 0x00000000;\n\tPA->AFSR2 = 0x00000000;\n"
          "\tPA->PUPD = 0x00000000;\n\tPA->DBCR = 0x00000000;\n"},
         {}},
        {"PA3 on its function 4", [] { return SampleOf("TQ6N50x"); },
         [](CDev_Parent& dev) { UseFunction(dev, "PA3", "AN3"); },
         {"\tPA->MOD = 0x55500080;\n", "\tPA->AFSR1 = 0x00004000;\n"}, {}},
        {"an interrupt on PA13 only: no set-up, no vector, no handler", [] { return SampleOf("TQ6N60x"); },
         [](CDev_Parent& dev) { Interrupt(dev, "PA13", 4, 2); },
         {"\t//PF->DBCR |= 0x??;\t// bit18~16=Debounce finter\n\t\n}\n"}, {"EINT", "NVIC", "Handler"}},
        {"a trigger outside the seven of the page counts as disabled", [] { return SampleOf("TQ6N50x"); },
         [](CDev_Parent& dev) { Interrupt(dev, "PB2", 9, 1); }, {"finter\n\t\n}\n"}, {"EINT"}},
        {"a vector outside EINT0 to EINT3 enables nothing", [] { return SampleOf("TQ6N50x"); },
         [](CDev_Parent& dev) { Interrupt(dev, "PB2", 4, 7); },
         {"\tHAL_INT_EIntCfg( EINT7, CONFx_PB, 2);\n\tHAL_INT_EIntPB_ClearIntStatus(0xFFF);\n}\n"},
         {"NVIC", "MaskDisable", "Handler"}},
        {"a package without port B writes no port B block", [] { return FixtureDevice("TQ6N50x"); },
         [](CDev_Parent&) {}, {"// GPIO-A", "// GPIO-F"}, {"// GPIO-B", "PB->"}},
        {"TQ6N65x: port E interrupts on the handler's port list", [] { return SampleOf("TQ6N65x"); },
         [](CDev_Parent& dev) { Interrupt(dev, "PE3", 1, 1); },
         {"\tHAL_INT_EIntPx_SetReg( PORTE, 3, ITRIGx_Level, INTCTLx_LowLevel );\n",
          "\tstatus = HAL_INT_EIntPB_GetIntStatus();", "void EINT1_Handler(void)"},
         {"AFSR2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dev = c.device();
        ASSERT_NE(dev, nullptr);
        // Runs before the generation, which reads the pins as they stand at that moment.
        c.configure(*dev);
        const std::string text = InitGpio(*dev);
        ExpectTexts(text, c.present, c.absent);
    }
}

// One port writer, two groups' descriptions: the same pins and interrupts on TQ6B50x (interrupts
// of ports B, C and E) and on TQ6N50x (every port, an empty line after the port blocks).
TEST(Tq6nGpio, ThePortWriterOnTq6b50xAndTq6n50x)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // PA4 on EINT2 tells the two apart: TQ6B50x does not scan port A, so neither PORTA nor EINT2
    // may appear, while TQ6N50x sets up both pins and unmasks EINT1 and EINT2 in one call. The
    // "finter" texts differ by the one extra empty line after the port blocks.
    const Case cases[] = {
        {"TQ6B50x",
         {"finter\n\t\n\t//\n\t// EINT0~3", "\tHAL_INT_EIntCfg(EINT1, CONFx_PB, 2);\n", "void EINT1_Handler(void)"},
         {"PORTA", "EINT2", "finter\n\t\n\t\n"}},
        {"TQ6N50x",
         {"finter\n\t\n\t\n\t//\n\t// EINT0~3",
          "\tHAL_INT_EIntPx_SetReg( PORTA, 4, ITRIGx_Edge, INTCTLx_RisingEdge );\n",
          "\tHAL_INT_EIntCfg( EINT2, CONFx_PA, 4);\n", "\tHAL_INT_EIntCfg( EINT1, CONFx_PB, 2);\n",
          "\tHAL_INT_EInt_MaskDisable(MSK_EINT1 | MSK_EINT2);\n"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        auto dev = MakeFamily(c.family);
        // Both families get the same six package pins, so a difference in the text comes from the
        // family and not from the package. The pins must exist before Interrupt looks them up, or
        // PortPin throws.
        ASSERT_TRUE(SetPackagePins(*dev, {"VDD", "PA0", "PA4", "PB2", "PC1", "VSS"}));
        // Mode 5 and vector 2 become ITRIGx_Edge, INTCTLx_RisingEdge and EINT2 in the expected
        // text.
        Interrupt(*dev, "PA4", 5, 2);
        Interrupt(*dev, "PB2", 4, 1);
        const std::string text = InitGpio(*dev);
        ExpectTexts(text, c.present, c.absent);
    }
}
