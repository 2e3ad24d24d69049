// TQ6B50x generation: the four files of a new project and of a configured one compared with
// golden files written by hand, and the rules of Init_GPIO and Init_ADC case by case.
#include <gtest/gtest.h>

#include "Tq6b50Fixture.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

struct GoldenSet {
    const char* init;
    const char* peri;
    const char* periH;
    const char* clock;
};

void ExpectGolden(const TempDir& dir, const GoldenSet& g)
{
    EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, "Init.c"), Golden(g.init)));
    EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, "Peri.c"), Golden(g.peri)));
    EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, "Peri.h"), Golden(g.periH)));
    EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, "SystemClock.c"), Golden(g.clock)));
}

void SetPin(CDev_Parent& dev, const std::string& port, int attr, int irqMode, int vector)
{
    pinStruct* p = dev.Pin(dev.FindPinByFunc(port, 0));
    ASSERT_NE(p, nullptr) << port;
    p->attr = attr;
    p->irqMode = irqMode;
    p->irqVector = vector;
}

}  // namespace

TEST(Tq6b50Generate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = Device();
    NewProjectPins(*dev);
    Enable(*dev, "OPTION");  // writes nothing into the C files
    Enable(*dev, "UART0");   // its defaults: 9600 bit/s, 8 data bits, no interrupt
    GeneratePeri(*dev, dir);
    EXPECT_FALSE(dev->AnyCodeFileOpen());
    ExpectGolden(dir, {"Init_new.c", "Peri_new.c", "Peri_new.h", "SystemClock_new.c"});
}

TEST(Tq6b50Generate, ConfiguredProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = Device();
    NewProjectPins(*dev);
    for (const char* f : {"SDA0", "SCL0", "SDA1", "SCL1", "AVREF", "AN3", "PWM30AA", "PWM30AB", "T10OUT", "XIN", "XOUT"})
        UsePin(*dev, f, -1, 0);
    SetPin(*dev, "PB1", 0x09, 5, 1);   // push-pull with pull-up, edge Rising on EINT1
    SetPin(*dev, "PC2", 0x14, 1, 0);   // input with pull-down, level Low on EINT0
    SetPin(*dev, "PC5", 0x22, 6, 0);   // open drain with debounce, edge Both on EINT0
    SetPin(*dev, "PB13", 0x04, 4, 2);  // edge Falling on EINT2: no set-up line of its own

    const std::pair<int, std::uint32_t> clock[] = {
        {kHircen, 1}, {kHircsel, 1}, {kXmoscen, 1}, {kXmfrng, 2}, {kWdtrcen, 1}, {kHclkdiv, 4}, {kPclkdiv, 1},
        {kMonen, 1},  {kMacts, 1},   {kMoncs, 1},   {kClkoen, 1}, {kClkos, 2},   {kPolsel, 1},  {kClkodiv, 2},
        {kWldiv, 1},  {kSystdiv, 1},
    };
    for (const auto& [id, value] : clock)
        SetClock(*dev, id, value);

    for (const char* e : {"ADC", "I2C0", "I2C1", "TIMER10", "TIMER20", "TIMER30_PWM", "WakeupTimer", "WatchTimer",
                          "WDT", "UART0", "USART10", "USART11"})
        Enable(*dev, e);
    RegImage& adc = *dev->Block("ADC", 0);
    adc.word[0] = (1u << 11) | (1u << 5);
    adc.word[2] = 3;
    RegImage& i2c1 = *dev->Block("I2C", 1);
    i2c1.word[4] = 0x11;  // master, interrupt
    i2c1.word[9] = 2;
    i2c1.word[8] = 400;
    RegImage& t10 = *dev->Block("TIMER1", 0);
    t10.word[0] = (3u << 12) | (1u << 8) | (1u << 5);
    t10.word[4] = 10;
    t10.value[1] = 1.0;
    t10.value[2] = 0.25;
    RegImage& t20 = *dev->Block("TIMER2", 0);
    t20.word[4] = 1;
    t20.value[1] = 1000.0;
    RegImage& t30 = *dev->Block("TIMER30", 0);
    t30.word[0] = 1u << 9;
    t30.word[6] = 20;
    t30.word[8] = 1u << 14;
    t30.word[10] = 1u << 3;
    t30.word[13] = 1u << 3;
    t30.value[1] = 1.0;
    t30.value[2] = 0.5;
    t30.value[9] = 0.01;
    t30.value[14] = 0.1;
    RegImage& uart0 = *dev->Block("UART", 0);
    uart0.word[2] = 0x9;        // transmit empty and receive data interrupts
    uart0.word[4] = 0x1F;       // 8 data bits, 2 stop bits, parity code 3 (even)
    uart0.word[5] = 1u << 3;    // Rx inverted
    uart0.word[10] = 115200;
    RegImage& usart10 = *dev->Block("USART", 0);
    usart10.word[0] = 0x260B;   // asynchronous, odd parity, 8 bits, Rx complete interrupt, Tx and Rx on
    usart10.word[1] = 0x142;    // double speed, loop-back, ninth transmit bit
    usart10.value[3] = 19200.0;
    RegImage& usart11 = *dev->Block("USART", 1);
    usart11.word[0] = 0x8782;   // SPI, 8 bits, MSB first, transmit on falling, Tx on
    usart11.word[1] = 0xB8;     // master, clock in frames only, slave select, MOSI/MISO exchange
    usart11.value[3] = 1000000.0;
    RegImage& wut = *dev->Block("WakeupTimer", 0);
    wut.word[0] = 1u << 7;
    wut.value[1] = 10.0;
    dev->Block("WatchTimer", 0)->word[0] = 1u << 4;
    RegImage& wdt = *dev->Block("WDT", 0);
    wdt.word[6] = 1;
    wdt.word[0] = (1u << 10) | (1u << 2);
    wdt.value[2] = 100.0;

    GeneratePeri(*dev, dir);
    EXPECT_DOUBLE_EQ(dev->MclkHz(), 20e6);
    EXPECT_DOUBLE_EQ(dev->PclkHz(), 10e6);
    ExpectGolden(dir, {"Init_set.c", "Peri_set.c", "Peri_set.h", "SystemClock_set.c"});
}

TEST(Tq6b50Generate, Tq6b40xWritesNoSecondAfsrLine)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = Tq6b40Device();
    NewProjectPins(*dev);
    GeneratePeri(*dev, dir);
    EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, "Peri.c"), Golden("Peri_TQ6B40x_new.c")));
}

TEST(Tq6b50Generate, PortModeRegister)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        int attr;         // of every present port B pin, -1: as InitPinCaps left it
        bool portFunction;  // every pin on its port function (else nothing selected)
        const char* mod;
    };
    const Row rows[] = {
        {"inputs, nothing selected", -1, false, "PB->MOD = 0x00000000;"},
        {"outputs on the port function", 0x01, true, "PB->MOD = 0x55555555;"},
        {"open-drain outputs", 0x02, true, "PB->MOD = 0x55555555;"},
    };
    for (const Row& r : rows) {
        TempDir dir;
        auto dev = Device();
        for (int bit = 0; bit < 16; ++bit) {
            pinStruct* p = dev->Pin(dev->FindPinByFunc(Sprintf("PB%d", bit), 0));
            if (r.attr >= 0)
                p->attr = r.attr;
            p->func = r.portFunction ? 0 : -1;
        }
        const std::string peri = GeneratePeri(*dev, dir);
        EXPECT_NE(peri.find(r.mod), std::string::npos) << r.name;
    }
    // Pins 11 to 15 of port A are absent: each counts as an output.
    TempDir dir;
    auto dev = Device();
    for (int bit = 0; bit <= 10; ++bit)
        dev->Pin(dev->FindPinByFunc(Sprintf("PA%d", bit), 0))->attr = 0x01;
    EXPECT_NE(GeneratePeri(*dev, dir).find("PA->MOD = 0x55555555;"), std::string::npos);
}

TEST(Tq6b50Generate, ExternalInterrupts)
{
    HeadlessContext ctx;
    struct Pin {
        const char* port;
        int mode;
        int vector;
    };
    struct Row {
        const char* name;
        std::vector<Pin> pins;
        std::string expected;  // the lines after the port blocks up to the end of Init_GPIO
        int handlers;          // EINT handlers written after it
    };
    const std::string head = "\t\n\t//\n\t// EINT0~3 Initialization Block\n\t//\n";
    const Row rows[] = {
        {"edge Rising on PB3, EINT1", {{"PB3", 5, 1}},
         head + "\tHAL_INT_EIntPx_SetReg( PORTB, 3, ITRIGx_Edge, INTCTLx_RisingEdge );\n"
                "\tHAL_INT_EIntCfg(EINT1, CONFx_PB, 3);\n\tHAL_INT_EIntPB_ClearIntStatus(0xFFF);\n"
                "\t\n\tNVIC_EnableIRQ(EINT1_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_EINT1);\n}\n\n", 1},
        {"level Both gives the reserved control text", {{"PE2", 3, 3}},
         head + "\tHAL_INT_EIntPx_SetReg( PORTE, 2, ITRIGx_Level, Reserved );\n"
                "\tHAL_INT_EIntCfg(EINT3, CONFx_PE, 2);\n\tHAL_INT_EIntPE_ClearIntStatus(0xFFF);\n"
                "\t\n\tNVIC_EnableIRQ(EINT3_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_EINT3);\n}\n\n", 1},
        {"PB13 alone gets no set-up line", {{"PB13", 5, 0}}, "}\n\n", 0},
        {"ports A, D and F are not generated", {{"PA1", 4, 0}, {"PD2", 4, 1}, {"PF3", 4, 2}}, "}\n\n", 0},
        {"a trigger outside the list is disabled", {{"PC1", 9, 0}}, "}\n\n", 0},
        {"high level and falling edge on two vectors", {{"PC3", 2, 2}, {"PE0", 4, 0}},
         head + "\tHAL_INT_EIntPx_SetReg( PORTC, 3, ITRIGx_Level, INTCTLx_HighLevel );\n"
                "\tHAL_INT_EIntCfg(EINT2, CONFx_PC, 3);\n\tHAL_INT_EIntPC_ClearIntStatus(0xFFF);\n"
                "\tHAL_INT_EIntPx_SetReg( PORTE, 0, ITRIGx_Edge, INTCTLx_FallingEdge );\n"
                "\tHAL_INT_EIntCfg(EINT0, CONFx_PE, 0);\n\tHAL_INT_EIntPE_ClearIntStatus(0xFFF);\n"
                "\t\n\tNVIC_EnableIRQ(EINT0_IRQn);\n\tNVIC_EnableIRQ(EINT2_IRQn);\n"
                "\tHAL_INT_EInt_MaskDisable(MSK_EINT0 | MSK_EINT2);\n}\n\n", 2},
    };
    for (const Row& r : rows) {
        TempDir dir;
        auto dev = Device();
        for (const Pin& p : r.pins) {
            pinStruct* pin = dev->Pin(dev->FindPinByFunc(p.port, 0));
            pin->irqMode = p.mode;
            pin->irqVector = p.vector;
        }
        const std::string gpio = Section(GeneratePeri(*dev, dir), "Init_GPIO");
        const std::string lastPort = "\t//PF->DBCR |= 0x??;\t// bit18~16=Debounce finter\n";
        const std::size_t at = gpio.find(lastPort);
        ASSERT_NE(at, std::string::npos) << r.name;
        const std::string tail = gpio.substr(at + lastPort.size());
        EXPECT_EQ(tail.substr(0, r.expected.size()), r.expected) << r.name;
        // One handler per used vector, each testing the groups PB, PC and PE.
        int handlers = 0;
        for (std::size_t h = tail.find("_Handler(void)\n{"); h != std::string::npos; h = tail.find("_Handler(void)\n{", h + 1))
            ++handlers;
        EXPECT_EQ(handlers, r.handlers) << r.name;
        EXPECT_EQ(tail.find("HAL_INT_EIntPF"), std::string::npos) << r.name;
    }
}

TEST(Tq6b50Generate, SmallPackageHasNoPortEBlock)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = Device("TQ6B501");
    dev->Pin(dev->FindPinByFunc("PC0", 0))->irqMode = 4;
    const std::string gpio = Section(GeneratePeri(*dev, dir), "Init_GPIO");
    EXPECT_EQ(gpio.find("GPIO-E"), std::string::npos);
    EXPECT_NE(gpio.find("// GPIO-F"), std::string::npos);
    EXPECT_NE(gpio.find("HAL_INT_EIntPx_SetReg( PORTC, 0, ITRIGx_Edge, INTCTLx_FallingEdge );"), std::string::npos);
}

TEST(Tq6b50Generate, AdcReferenceAndTrigger)
{
    HeadlessContext ctx;
    struct Row {
        const char* pa7;       // function selected on PA7
        std::uint32_t trigger;  // word 0 bits 11-13
        const char* refLine;
        const char* trgLine;
    };
    const Row rows[] = {
        {"AVREF", 4, "AD_config.RefSel = ADC_REF_AVREF;", "AD_config.TrgSel = ADC_TRIGGER_TIMER30;"},
        {"PA7", 3, "AD_config.RefSel = ADC_REF_VDD;", "AD_config.TrgSel = ADC_TRIGGER_TIMER12;"},
        {"AN7", 6, "AD_config.RefSel = ADC_REF_VDD;", "AD_config.TrgSel = ADC_TRIGGER_DISABLE;"},
    };
    for (const Row& r : rows) {
        TempDir dir;
        auto dev = Device();
        UsePin(*dev, r.pa7);
        Enable(*dev, "ADC");
        dev->Block("ADC", 0)->word[0] = r.trigger << 11;
        const std::string adc = Section(GeneratePeri(*dev, dir), "Init_ADC");
        EXPECT_NE(adc.find(std::string("\t") + r.refLine + "\n"), std::string::npos) << r.pa7;
        EXPECT_NE(adc.find(std::string("\t") + r.trgLine + "\n"), std::string::npos) << r.pa7;
        // Without the interrupt the function ends after the init call and has no handler.
        EXPECT_NE(adc.find("\tHAL_ADC_Init(ADC, &AD_config);\n}\n\n"), std::string::npos) << r.pa7;
        EXPECT_EQ(adc.find("ADC_Handler"), std::string::npos);
    }
}
