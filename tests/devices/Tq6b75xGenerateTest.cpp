// TQ6B75x: the generated files of a new project and of a configured one (clock, pins on
// alternate functions, every kind set through its page), compared with golden files written by
// hand; the Init_ functions the configured project lacks; the define list in the IDE project;
// and a generation whose files cannot be made.
#include <gtest/gtest.h>

#include "Tq6b75xFixture.h"

using namespace b75test;
using namespace tq6b75;

namespace {

// Takes the complete file name with set suffix and extension, such as "Init_new.c" or
// "Init_GPIO_pins0to7.c", because the callers name their golden files by different patterns.
std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6b75/" + name;
}

// GenerateCode is handed the temporary folder itself and the output is read back from Source/Main
// below it. FilesThatCannotBeMadeFailTheGeneration depends on the same layout, since it blocks the
// name "Source".
std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// The set is the suffix of the golden names: with "new", the generated Init.c is held against
// Init_new.c and Peri.h against Peri_new.h. The checks are EXPECTs, so one differing file doesn't
// hide the result of the others.
void ExpectGolden(const TempDir& dir, const std::string& set)
{
    for (const char* file : {"Init", "Peri", "SystemClock"})
        EXPECT_TRUE(FileMatchesGolden(Generated(dir, std::string(file) + ".c"), Golden(std::string(file) + "_" + set + ".c")));
    // Kept out of the loop because the loop appends ".c" to each name.
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.h"), Golden("Peri_" + set + ".h")));
}

// The clock of the configured project: the PLL at 48 MHz from the crystal, the other oscillators
// and the peripheral clock selectors off their defaults.
void ConfigureClock(CDev_TQ6B75x& d)
{
    // Sets seven clock fields, among them the MCLK selector. ConfiguredProject later asserts the
    // 48 MHz that must come out of them, so a change to this helper shows up there as well as in
    // the golden files.
    Pll48FromHse(d);
    struct Field {
        int id;
        std::uint32_t value;
    };
    // The first element spells out Field because the type of the whole list is deduced from it;
    // with bare pairs alone the loop wouldn't compile. The values are raw field numbers written
    // straight into the clock block, not the texts a page shows, and nothing here recalculates
    // frequencies: the test calls RecalcDerived once the remaining settings are made.
    for (const Field& f : {Field{kHsicon, 2}, {kLsecon, 5}, {kClkoen, 1}, {kClkodiv, 3},
                           {kText1csel, 4}, {kText1div, 0x10}, {kStcsel, 2}, {kStdiv, 0xff},
                           {kText3csel, 5}, {kText3div, 1}, {kText20csel, 1}, {kText20div, 0x20},
                           {kWdtcsel, 1}, {kWdtdiv, 0x7f}, {kLsi40k, 1},
                           {kPd0csel, 3}, {kPd0div, 8},
                           {kUsbcsel, 2}, {kRtccsel, 1}, {kRtcdiv, 0x20}, {kTsrefclkSel, 2}, {kTssenseclkSel, 2},
                           {kText21csel, 3}, {kText21div, 10}, {kText40csel, 5}, {kText40div, 2}})
        SetClock(d, f.id, f.value);
}

// Pins on alternate functions and two plain pins as outputs with pulls and debounce.
void ConfigurePins(CDev_TQ6B75x& d)
{
    // Pins are asked for by the name of the function they are to carry, so this list doesn't
    // depend on pin numbers. The plain pins below do.
    for (const char* function : {"XIN", "XOUT", "SXIN", "SXOUT", "I2C1_SCL", "I2C1_SDA", "USART10_TXD", "USART10_RXD",
                                 "AN2"})
        UsePin(d, function);
    // Pin() doesn't take the port bit: 4 is PA0 on this device, while 3 is PA1 on the device of
    // InitGpioOfAPortWithPinsZeroToSeven. The assignment replaces the whole attribute value, here
    // 0x2A, so each wanted bit must be listed.
    d.Pin(4)->attr = 0x02 | 0x08 | 0x20;  // PA0: open drain, pull-up, debounce
    // The bits used across these tests are 0x01 push-pull, 0x02 open drain, 0x04 input, 0x08
    // pull-up, 0x10 pull-down and 0x20 debounce; this pin gets 0x11.
    d.Pin(5)->attr = 0x01 | 0x10;         // PA1: push-pull, pull-down
}

// Ticks the entries, then edits their pages one after another through the same grid. Group, item
// and value are the texts of the page and have to match it letter for letter. An ASSERT that fails
// inside Enable or Configure ends just that helper, so the run goes on to the next page; look at
// the first failure, as a golden mismatch further on may merely follow from it.
void ConfigureKinds(CDev_TQ6B75x& d, PropertyGrid& grid)
{
    // Ticking is separate from editing: Configure selects a page but doesn't set the enabled flag.
    // USART10 is ticked here and has no Configure call below, so it goes into the golden files
    // with the settings it starts with.
    for (const char* entry : {"WDT", "RTC", "ADC", "DAC", "COMP0/1", "EBI", "TIMER11", "TIMER20", "TIMER30", "TIMER40",
                              "USART10", "I2C1", "OPTION"})
        Enable(d, entry);
    // Interrupt mode and the underflow interrupt are two separate items. The WDT row of
    // LinesFollowTheModeAndTheInterrupts sets the mode alone and still gets the handler, with
    // UNFIEN written as DISABLE; here both are on.
    Configure(d, grid, "WDT",
              {{"WDT Control reg.", "RSTEN", "Interrupt"},
               {"WDT Control reg.", "CLKDIV", "WDTCLKIN / 16"},
               {"WDT Load reg.", "WDT Data", "46875"},
               {"WDT Load reg.", "WDT Window", "1000"},
               {"Interrupt", "Underflow Intr.", "Enable"},
               {"Interrupt", "WDT Int. Prio.", "2"}});
    // Error correction and the alarm interrupt are both switched on, the counterpart of the RTC
    // row in LinesFollowTheModeAndTheInterrupts, which expects neither structure nor a handler.
    // The date agrees with itself, 21 June 2025 being a Saturday, so keep the weekday in step when
    // changing it.
    Configure(d, grid, "RTC",
              {{"Control reg.", "12/24Hour", "24-hour"},
               {"Control reg.", "Constant Period", "1 sec"},
               {"Control reg.", "Timestamp", "Rising edge"},
               {"Control reg.", "WAIE", "Enable"},
               {"Error Correction reg.", "COREN", "Enable"},
               {"Error Correction reg.", "CORDATA", "100"},
               {"Date/Time", "Year", "25"},
               {"Date/Time", "Month", "06"},
               {"Date/Time", "Day", "21"},
               {"Date/Time", "Week", "Sat"},
               {"Date/Time", "Hour", "12"},
               {"Date/Time", "Min", "05"},
               {"Date/Time", "Sec", "09"},
               {"Alarm setting", "Alarm Week", "Mon"},
               {"Alarm setting", "Alarm Hour", "07"},
               {"Alarm setting", "Alarm Min", "30"},
               {"Alarm setting", "Interrupt Enable", "Enable"}});
    // Three sequences are chosen and three channels given: 1, 2 and 15. The third channel sits in
    // the second select register, so both registers get a value. The two triggers differ in kind,
    // a timer and ASTART.
    Configure(d, grid, "ADC",
              {{"Mode reg.", "ADMOD", "Burst mode"},
               {"Mode reg.", "STSEL", "5"},
               {"Mode reg.", "TRGSEL", "TIMER1n"},
               {"Mode reg.", "SEQCNT", "3-seq."},
               {"Mode reg.", "IRQ Priority", "2"},
               {"Clock Control reg.", "CLKDIV", "4"},
               {"Channel Select reg.#1", "SEQ0CH", "1"},
               {"Channel Select reg.#1", "SEQ1CH", "2"},
               {"Channel Select reg.#2", "SEQ2CH", "15"},
               {"Trigger Select reg.", "SEQTRG0", "TIMER11"},
               {"Trigger Select reg.", "SEQTRG1", "ASTART"},
               {"Interrupt enable reg.", "EOSIE", "Enable"}});
    // IntSel is enabled here; the DAC row of LinesFollowTheModeAndTheInterrupts covers the
    // default, where the line is still written with DISABLE and the handler is left out.
    Configure(d, grid, "DAC",
              {{"DAC Control reg.", "DACEN", "Enable"},
               {"DAC Control reg.", "IntSel", "Enable"},
               {"DAC Control reg.", "Output Channel.", "DAC_OUT2"},
               {"Programmable Gain", "PGASel", "+6dB"}});
    // Both comparators share the one list entry "COMP0/1", and each has its own groups on the
    // page. Here COMP-0 is set up; a row of LinesFollowTheModeAndTheInterrupts does the same for
    // COMP-1 alone.
    Configure(d, grid, "COMP0/1",
              {{"COMP-0 Control reg.", "Enable", "Enable"},
               {"COMP-0 Control reg.", "Reference Input", "Vref 1.2V"},
               {"COMP-0 Control reg.", "Input Hysteresis", "High"},
               {"Debounce Control reg.", "Debounce Counter", "100"},
               {"COMP-0 Interrupt Control reg.", "Interrupt Mode", "Rising-edge"},
               {"NVIC Interrupt Priority", "Interrupt Priority", "Level-1"}});
    // EBI2 is passed over on purpose of the check: with 0, 1 and 3 enabled, a generator that
    // stopped at the first disabled one would miss EBI3 and differ from the golden file.
    Configure(d, grid, "EBI",
              {{"EBI0 Settings", "EN", "Enable"},
               {"EBI1 Settings", "EN", "Enable"},
               {"EBI1 Settings", "IDLE", "3-IDLE"},
               {"EBI1 Settings", "MWIDTH", "16-bit Data"},
               {"EBI1 Settings", "NORMWAIT", "5"},
               {"EBI3 Settings", "EN", "Enable"},
               {"EBI3 Settings", "AH", "2-clock"}});
    // The page has TEXT1CSEL and TEXT1DIV items of its own, edited after ConfigureClock gave
    // kText1csel the value 4 and kText1div 0x10. Keep the two calls in that order, as the golden
    // files were made for it.
    Configure(d, grid, "TIMER11",
              {{"MCCR1 Clock reg.", "TEXT1CSEL", "HSI 48MHz"},
               {"MCCR1 Clock reg.", "TEXT1DIV", "1"},
               {"Control reg.", "Match INT.", "Enable"},
               {"Data A reg.", "ADR value", "1000"},
               {"Prescaler reg.", "Divisor", "48"}});
    Configure(d, grid, "TIMER20",
              {{"Control reg.", "Timer mode", "Capture"},
               {"Control reg.", "ECn edge", "Rising"},
               {"Control reg.", "Capture INT.", "Enable"},
               {"Control reg.", "CAPSEL", "WDTRC signal"}});
    // HIZCSSEL is "Enable" here, while Timer30WithoutTheHighImpedanceSignal covers the other
    // choice. The data values 500 and 100 both lie below the period of 1000.
    Configure(d, grid, "TIMER30",
              {{"Control reg.", "T30EN", "Enable"},
               {"Control reg.", "T30MS", "Back-to-back mode"},
               {"Counter reg.", "PREDR", "4096"},
               {"Counter reg.", "PDR", "1000"},
               {"Counter reg.", "ADR", "500"},
               {"Output control reg.", "Output Enable", "Enable"},
               {"Output control reg.", "POLB", "High level start"},
               {"Hi-Z control reg.", "HIZCSSEL", "Enable"},
               {"Hi-Z control reg.", "HIZEN", "Enable"},
               {"Interrupt control reg.", "T30PMIEN", "Enable"},
               {"ADC trigger control reg.", "T30PMTG", "Enable"},
               {"ADC trigger control reg.", "ADTDR", "100"}});
    // "Capture Pescaler" is the text the item is looked up by, so the spelling has to stay as the
    // page has it.
    Configure(d, grid, "TIMER40",
              {{"Control reg.", "Timer mode", "Capture"},
               {"Control reg.", "T40CAPCHSEL", "T40_CH3"},
               {"Prescaler reg.", "Capture Pescaler", "8"}});
    // Master mode with its interrupt; the slave side is covered by the I2C0 rows of
    // LinesFollowTheModeAndTheInterrupts.
    Configure(d, grid, "I2C1",
              {{"Control reg.", "Mode", "Master"},
               {"Interrupt enable", "INTEN", "Enable"},
               {"Interrupt enable", "Intr. Priority", "Level-2"}});
    Configure(d, grid, "OPTION",
              {{"Debug Message Option", "Debug Message", "Enable"}, {"Debug Message Option", "Debug Port", "USART11"}});
}

}  // namespace

// Entries are ticked and no page is selected or edited, so the golden files of the "new" set
// record the starting values. Changing a default of a ticked entry, or of the clock and pins, can
// therefore call for new golden files.
TEST(Tq6b75xGenerate, NewProject)
{
    // Declared before the device, so it is destroyed after it; the other tests keep the same
    // order.
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b75();
    for (const char* entry : {"WDT", "ADC", "TIMER10", "USART10", "I2C1", "OPTION"})
        Enable(*dev, entry);
    // Comes after the last setting and before the generation, so that derived values such as
    // mclkFreq match the fields when the files are written.
    dev->RecalcDerived();
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    // ExpectGolden opens the files by path. They must be closed by then, or text still buffered
    // would be missing from the comparison.
    EXPECT_FALSE(dev->AnyCodeFileOpen());
    ExpectGolden(dir, "new");
}

// The same path as NewProject with the clock, the pins and the pages set first. Clock and pins are
// written straight into the device, the peripherals through the grid, as a user would edit them.
TEST(Tq6b75xGenerate, ConfiguredProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b75();
    CDev_TQ6B75x& d = *dev;
    ConfigureClock(d);
    ConfigurePins(d);
    ConfigureKinds(d, ctx.grid);
    d.RecalcDerived();
    // An ASSERT, so that a wrong clock stops the test here with a single plain number instead of a
    // set of differing files.
    ASSERT_DOUBLE_EQ(d.mclkFreq, 48e6);
    ASSERT_TRUE(d.GenerateCode(&d, dir.path()));
    ExpectGolden(dir, "set");
}

// The Hi-Z statement with HIZCSSEL "Disable": its mask line, then the HIZEN line; the other
// choices counted as interrupt enables at 0, so no handler follows.
TEST(Tq6b75xGenerate, Timer30WithoutTheHighImpedanceSignal)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b75();
    Enable(*dev, "TIMER30");
    // HIZCSSEL isn't among the edits: the case relies on "Disable" being its starting choice.
    // Should that default change, it has to be set here explicitly.
    Configure(*dev, ctx.grid, "TIMER30",
              {{"Counter reg.", "PREDR", "8"},
               {"Hi-Z control reg.", "HIZSW", "PWM30xA/PWM30xB pins go into high impedance"},
               {"Hi-Z control reg.", "HEDGE", "Rising edge of the BLNK30"},
               {"ADC trigger control reg.", "T30BTTG", "Enable"}});
    // Entry TIMER30 is instance 0 of the block kind "TIMER3". The kind's generator is called
    // directly, without GenerateCode, so the captured texts hold the output of this one instance.
    const Written w = GenerateOne(*dev, "TIMER3", 0);
    // Each of the three texts is compared whole, not searched: one call for Init.c, one function
    // for Peri.c, one prototype for Peri.h. An extra handler prototype would fail the last
    // comparison.
    EXPECT_EQ(w.init, "\tInit_TIMER30();\n");
    EXPECT_EQ(w.peri, ReadFileBytes(Golden("Init_TIMER30_hiz_off.c")));
    EXPECT_EQ(w.header, "void Init_TIMER30(void);\n");
}

// A port of which the package has pins 0 to 7 only: the other eight read 3 in MOD.
TEST(Tq6b75xGenerate, InitGpioOfAPortWithPinsZeroToSeven)
{
    HeadlessContext ctx;
    auto dev = AsTq6b75(DeviceOf(Fixture("tq6b75x_pins0to7.txt"), "TQ6B75x"));
    // AsTq6b75 gives nullptr when the scan made a device of another class, and the pointer is
    // dereferenced right below.
    ASSERT_NE(dev, nullptr);
    UsePin(*dev, "USART13_TXD", 0x01);  // PA0, function 0
    UsePin(*dev, "DAC_OUT1");           // PA4, function 10
    UsePin(*dev, "T40CAP_CH1");         // PA6, function 7
    UsePin(*dev, "A19");                // PA7, function 9
    // On this device Pin(3) is PA1 and Pin(5) is PA3. With the four functions above, PA0, PA1,
    // PA3, PA4, PA6 and PA7 are set, and PA2 and PA5 stay as the fixture leaves them.
    dev->Pin(3)->attr = 0x02 | 0x10;                // PA1: open drain, pull-down
    // The value is 0x3C. Setting both pull bits at once is deliberate: the golden file fixes which
    // one the generator lets through.
    dev->Pin(5)->attr = 0x04 | 0x08 | 0x10 | 0x20;  // PA3: input, both pulls (pull-down wins), debounce
    // GenInitGpio writes through the device's file members, which Capture points at temporary
    // files for the duration of this call.
    const Written w = Capture(*dev, [&] { dev->GenInitGpio(); });
    EXPECT_EQ(w.init, "\tInit_GPIO();\n");
    EXPECT_EQ(w.peri, ReadFileBytes(Golden("Init_GPIO_pins0to7.c")));
    EXPECT_EQ(w.header, "void Init_GPIO(void);\n");
}

// The define list of the OPTION page goes into the IDE project in place of its placeholder.
TEST(Tq6b75xGenerate, DefineListOfTheOptionPage)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b75();
    MakeCurrentDevice(*dev);
    // With no edits, Configure just selects the page and checks that it has groups, so the next
    // line sees the list as an untouched page makes it.
    Configure(*dev, ctx.grid, "OPTION", {});
    EXPECT_EQ(dev->defines, "");
    Configure(*dev, ctx.grid, "OPTION",
              {{"Debug Message Option", "Debug Message", "Enable"},
               {"Debug Message Option", "Debug Port", "USART11"}});
    // The entries are joined by a comma without a space, and the port contributes the digits of
    // its name: USART11 gives 11.
    EXPECT_EQ(dev->defines, "_DEBUG_MSG,USED_UART_DEBUG_PORT=11");
    // Debug Message isn't edited again, yet _DEBUG_MSG is expected below: earlier choices survive
    // selecting the page anew. The list is rebuilt rather than extended, so 13 takes the place of
    // 11.
    Configure(*dev, ctx.grid, "OPTION",
              {{"Debug Message Option", "Debug Port", "USART13"},
               {"Starter Kit example", "GPIO LED Blinky", "Enable"},
               {"USART Echo example", "USART Echo", "Enable"},
               {"USB example", "USB VCP Echo", "Enable"}});
    EXPECT_EQ(dev->defines,
              "_DEBUG_MSG,USED_UART_DEBUG_PORT=13,_DEMO_LED_BLINKY,_DEMO_USART_ECHO,_DEMO_USB_VCP_ECHO");

    ASSERT_TRUE(dev->CopyIdeProjectFiles(kIdeKeil, dev.get(), dir.path(), ""));
    // The opening and closing tags are part of the searched text, so anything left of the
    // placeholder beside the list would make the search fail.
    EXPECT_NE(ReadFileBytes(dir / "KEIL_proj.uvprojx")
                  .find("<Define>_DEBUG_MSG,USED_UART_DEBUG_PORT=13,_DEMO_LED_BLINKY,_DEMO_USART_ECHO,"
                        "_DEMO_USB_VCP_ECHO</Define>"),
              std::string::npos);
}

// A failing generation has to report false and leave none of its code files open.
TEST(Tq6b75xGenerate, FilesThatCannotBeMadeFailTheGeneration)
{
    HeadlessContext ctx;
    TempDir dir;
    // A plain file already holds the name "Source", so the folder of that name can't be created
    // and the files below it can't be opened.
    WriteFileBytes(dir / "Source", "a file where the folder belongs");
    auto dev = SampleTq6b75();
    EXPECT_FALSE(dev->GenerateCode(dev.get(), dir.path()));
    EXPECT_FALSE(dev->AnyCodeFileOpen());
}

// What a kind writes for its mode and its interrupts, set through its page.
TEST(Tq6b75xGenerate, LinesFollowTheModeAndTheInterrupts)
{
    // One row: the page edits to make and the texts that Peri.c must and must not contain after
    // them. The entry selects the page, while blocks and instance address the block to generate,
    // and both must mean the same peripheral: "TIMER12" goes with "TIMER1" and 2, "SPI20" with
    // "SPI" and 0. An empty present or absent list checks nothing.
    struct Case {
        const char* what;
        const char* entry;
        const char* blocks;
        int instance;
        std::vector<PageEditRow> edits;
        std::vector<const char*> present;
        std::vector<const char*> absent;
        const char* handlerPrototype;  // in Peri.h after Init_'s, nullptr: none
    };
    // Values a row doesn't mention are the defaults of the page. Some rows expect a handler
    // without enabling an interrupt by name, such as the ADC row and the TIMER30 row with just a
    // priority. In the ADC row, ASTART is the digit F and TIMER16 the digit 6; SEQTRG0 is written
    // leftmost and SEQTRG7 rightmost, so seven times ASTART and one TIMER16 read 0xFFFFFFF6.
    const Case cases[] = {
        {"TIMER1n in capture mode: the clear mode, no B data or start level", "TIMER12", "TIMER1", 2,
         {{"Control reg.", "Timer mode", "Capture"}},
         {"\tTIMER1n_CAPTURECFG_Type TIMER1_Config;\n", "\tTIMER1_Config.ECE = 0;\t//Falling edge;\t\t\t//TnECE\n",
          "\tTIMER1_Config.ClrMode = TIMER1n_FALLING_EGDE;\t\t//TnCPOL\n", "TIMER12, TIMER1n_CAPTURE_MODE, &TIMER1_Config"},
         {"TnBDR", "StartLevel", "PERIODICCFG"}, nullptr},
        {"TIMER1n one shot: B data and start level, no clear mode", "TIMER12", "TIMER1", 2,
         {{"Control reg.", "Timer mode", "PPG 1 shot"}, {"Control reg.", "Initial output", "Start Low"}},
         {"\tTIMER1n_ONESHOTCFG_Type TIMER1_Config;\n", "\tTIMER1_Config.TnBDR = 0;\n",
          "\tTIMER1_Config.StartLevel = TIMER1n_START_LOW;\t\t//TnOPOL\n", "TIMER1_Config.ECE = "},
         {"ClrMode", "CAPTURECFG"}, nullptr},
        {"TIMER21 on its pin with a match interrupt", "TIMER21", "TIMER2", 1,
         {{"Control reg.", "Clock source", "Ext.(ECn)"}, {"Control reg.", "Match INT.", "Enable"}},
         {"\tTIMER2_Config.CkSel = ECn;\n", "TIMER2n_CR_MATCH_INTR, ENABLE);", "\tNVIC_EnableIRQ(TIMER21_IRQn);\n",
          "void TIMER21_IRQHandler(void)\n{\n\tTIMER2n_Type *p = TIMER21;"},
         {"CAPCkSel"}, "void TIMER21_IRQHandler(void);\n"},
        {"USART in SPI mode: ACK, edge and the SPI controls", "USART11", "USART", 1,
         {{"Control #1 reg.", "Mode", "SPI"}, {"Control #1 reg.", "SPI L/T edge", "Setup/Sample"},
          {"Control #2 reg.", "MASTERn", "Master operation"}},
         {"\tUSTConfigStruct.Mode = USART_SPI_MODE;\n", "\tUSTConfigStruct.ACK = USART_SPI_TX_RISING;\n",
          "\tUSTConfigStruct.Edge = USART_SPI_TX_LEADEDGE_SETUP;\n", "USART_CONTROL_LOOPS, DISABLE );",
          "USART_CONTROL_MASTER, ENABLE );", "USART_CONTROL_DISSCK", "USART_CONTROL_USTSSEN", "USART_CONTROL_FXCH"},
         {"USART_CONTROL_DBLS", "USART_CONTROL_USTTX8", "NVIC"}, nullptr},
        {"USART in sync mode: the double-speed and ninth-bit controls", "USART11", "USART", 1,
         {{"Control #1 reg.", "Mode", "Sync"}, {"Control #2 reg.", "DBLSn", "Double speed"}},
         {"USART_CONTROL_DBLS, ENABLE );", "USART_CONTROL_USTTX8", "USART_CONTROL_USTRX8"},
         {"ACK", "Edge", "USART_CONTROL_MASTER"}, nullptr},
        {"USART receive interrupt", "USART13", "USART", 3, {{"Control #1 reg.", "Rx complete INT.", "Enable"}},
         {"USART_INTCFG_DR, DISABLE );", "USART_INTCFG_RXC, ENABLE );", "\tNVIC_SetPriority(USART13_IRQn, 3);\n",
          "void USART13_IRQHandler(void)\n{\n\tUSART_Type\t*p = (USART_Type*)USART13;", "#ifdef _DEMO_USART_ECHO\n",
          "\tuint32_t tmp, rxdata, txdata;\n\t(void)rxdata;\n\t(void)txdata;\n\n"},  // left to the user's code
         {}, "void USART13_IRQHandler(void);\n"},
        {"SPI clock polarity and phase each from its own item", "SPI20", "SPI", 0,
         {{"SPI Control reg.", "CPOL", "Active-low clocks"}},
         {"\tSP_config.CPHA = SPI_CPHA_LO;\n", "\tSP_config.CPOL = SPI_CPOL_HI;\n",
          "\tHAL_SPI_ConfigDelay(SPI20, 1, 1, 1 );\t\t// configure SPI delay length - STL, BTL, SPL\t\n",
          "\tSPI20->CR |=\t  (0 << SPI20_CR_SSPOL_Pos)\t\t// SS signal Polarity select bit.\n"},
         {"NVIC"}, nullptr},
        {"SPI receive interrupt at level 3", "SPI21", "SPI", 1,
         {{"SPI Interrupt reg.", "RXIE", "Enable"}, {"SPI Interrupt reg.", "Intr. Priority", "Level-3"}},
         {"SPI_INTCFG_RXIE, ENABLE);\t// RX interrupt enable", "\tNVIC_SetPriority(SPI21_IRQn, 3);\n",
          "void SPI21_IRQHandler(void)\n{\n\tuint32_t status;\n\tstatus = HAL_SPI_GetStatus(SPI21);"},
         {}, "void SPI21_IRQHandler(void);\n"},
        {"I2C0 of a new project: slave at 100 kHz with its own addresses", "I2C0", "I2C", 0, {},
         {"\t// Initialize I2C peripheral - Slave mode\n", "\tHAL_I2C_Init(I2C0, 100000);\t\t// 100kbps\n",
          "\tHAL_I2C_Slave_SetAddress0(I2C0, 0x10, DISABLE);\n", "\tHAL_I2C_Slave_SetAddress1(I2C0, 0x20, DISABLE);\n"},
         {"NVIC", "IRQHandler"}, nullptr},
        {"I2C0 slave with its interrupt: the handler goes into Peri.c only", "I2C0", "I2C", 0,
         {{"Slave address reg.#1", "GCEN", "Enable"}, {"Interrupt enable", "INTEN", "Enable"}},
         {"\tHAL_I2C_Slave_SetAddress0(I2C0, 0x10, ENABLE);\n", "\tNVIC_SetPriority(I2C0_IRQn, 0);\n",
          "void\tI2C0_IRQHandler(void)\n{\n\t/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT(I2C0);\n"},
         {"Master Mode"}, nullptr},
        {"WDT interrupt mode alone brings the handler", "WDT", "WDT", 0, {{"WDT Control reg.", "RSTEN", "Interrupt"}},
         {"\twdtCfg.wdtResetEn = DISABLE;\n", "WDT_INTCFG_UNFIEN, DISABLE);", "\tNVIC_EnableIRQ(WDT_IRQn);\n"},
         {}, "void WDT_IRQHandler(void);\n"},
        {"DAC without its interrupt still sets IntSel", "DAC", "DAC", 0, {},
         {"\tDA_config.IntSel = DISABLE;\t\t\t\t\t//DAC Interrupt Enable\n", "\tHAL_DAC_Start(DAC, DISABLE);"},
         {"DAC_IRQHandler"}, nullptr},
        {"COMP1 alone with an interrupt on both edges", "COMP0/1", "COMP", 0,
         {{"COMP-1 Control reg.", "Enable", "Enable"}, {"COMP-1 Control reg.", "Reference Input", "Vref 0.3V"},
          {"COMP-1 Interrupt Control reg.", "Interrupt Mode", "Both-edge"},
          {"COMP-1 Interrupt Control reg.", "Interrupt Polarity", "Inverted"}},
         {"\t\n\t/* COMP1 Initialization */\n", "\tHAL_COMP_ConfigInputLevel(COMP1, COMP_INPUT_Vref3MV);\n",
          "\tHAL_COMP_ConfigInterrupt(COMP1, COMP_TRIOUT_NORMAL, COMP_INTOUT_LOW, ICON_BOTH_EDGE_INT);\n",
          "\tHAL_COMP_InterruptCmd(COMP1, ENABLE);\n", "\tHAL_COMP_Cmd(COMP1, ENABLE);\n",
          "void COMP_IRQHandler(void)\n{\n\t//TO DO: Add your code from here.\n}\n"},
         {"COMP0 Initialization", "HAL_COMP_Cmd(COMP0"}, "void COMP_IRQHandler(void);\n"},
        {"RTC without its alarm interrupt or corrections", "RTC", "RTC", 0, {},
         {"\tRTC_Config.RTC_Sec = 0x00;\n", "\tHAL_RTC_SetConstantPeriod(Period_disable);\n",
          "\tHAL_RTC_SetTimestamp(DISABLE, TIMESTAMP_FALLING_EDGE);\n"},
         {"RTC_ERRCOR_Type", "RTC_ALARM_Config", "HAL_RTC_Start", "RTC_IRQHandler"}, nullptr},
        {"TIMER30 with only an interrupt priority: it counts as an interrupt enable", "TIMER30", "TIMER3", 0,
         {{"Interrupt control reg.", "Intr. Priority", "Level-1"}},
         {"\tHAL_TIMER3n_Start(TIMER30, DISABLE);\n", "void TIMER30_IRQHandler(void)\n"}, {},
         "void TIMER30_IRQHandler(void);\n"},
        {"ADC triggers all from ASTART: one digit each", "ADC", "ADC", 0,
         {{"Trigger Select reg.", "SEQTRG0", "ASTART"}, {"Trigger Select reg.", "SEQTRG1", "ASTART"},
          {"Trigger Select reg.", "SEQTRG2", "ASTART"}, {"Trigger Select reg.", "SEQTRG3", "ASTART"},
          {"Trigger Select reg.", "SEQTRG4", "ASTART"}, {"Trigger Select reg.", "SEQTRG5", "ASTART"},
          {"Trigger Select reg.", "SEQTRG6", "ASTART"}, {"Trigger Select reg.", "SEQTRG7", "TIMER16"}},
         {"\tHAL_ADC_TriggerlSel(ADC, 0xFFFFFFF6 );\n"}, {}, "void ADC_IRQHandler(void);\n"},
    };
    for (const Case& c : cases) {
        // Adds the row's description to each failure message up to the end of this pass, which
        // tells the rows apart.
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        // Each row gets a new device, so the edits of one can't leak into the next. The entry
        // isn't ticked, since the generator is called directly.
        auto dev = SmallTq6b75();
        Select(*dev, ctx.grid, c.entry);
        // This ASSERT stands in the test body itself: an edit that is refused ends the whole test,
        // including the rows still to come.
        for (const PageEditRow& e : c.edits)
            ASSERT_TRUE(Edit(*dev, ctx.grid, e.group, e.item, e.value)) << e.item;
        const Written w = GenerateOne(*dev, c.blocks, c.instance);
        for (const char* text : c.present)
            EXPECT_NE(w.peri.find(text), std::string::npos) << text;
        for (const char* text : c.absent)
            EXPECT_EQ(w.peri.find(text), std::string::npos) << text;
        // The first line of the header, newline included, is taken from the output, so the rows
        // needn't spell out the Init_ prototype. Without a newline, npos + 1 wraps to 0 and the
        // result is empty.
        const std::string function = w.header.substr(0, w.header.find('\n') + 1);
        // What follows the first line must be exactly the handler's prototype, or nothing when the
        // row has nullptr. This catches a handler that is written to Peri.c but wrongly announced,
        // as the I2C0 interrupt row demands.
        EXPECT_EQ(w.header, function + (c.handlerPrototype ? c.handlerPrototype : ""));
    }
}
