// TQ6E55x generation: the four files of a new project and of a configured one compared with
// golden files written by hand, and the rules of its Init_GPIO, Init_ADC, Init_SPI<n>,
// Init_CRC and Init_DMAC<n> case by case.
#include <gtest/gtest.h>

#include "Tq6b50Fixture.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

// Each of the four files gets its own EXPECT, so one run reports all that differ. The argument
// which is the suffix of the golden name: "new" compares Init.c with Init_new.c and Peri.h with
// Peri_new.h. GeneratePeri must have filled dir before this is called.
void ExpectGolden(const TempDir& dir, const char* which)
{
    for (const char* file : {"Init", "Peri", "SystemClock"})
        EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, std::string(file) + ".c"),
                                      GoldenE55(std::string(file) + "_" + which + ".c")));
    EXPECT_TRUE(FileMatchesGolden(GeneratedFile(dir, "Peri.h"), GoldenE55(std::string("Peri_") + which + ".h")));
}

// The pin is looked up by its port name and the two interrupt fields are written straight into it.
// The ASSERT leaves only this helper, so a test whose pin is not found records the failure and
// carries on without that interrupt.
void SetIrq(CDev_Parent& dev, const std::string& port, int mode, int vector)
{
    pinStruct* p = dev.Pin(dev.FindPinByFunc(port, 0));
    ASSERT_NE(p, nullptr) << port;
    p->irqMode = mode;
    p->irqVector = vector;
}

// The lines of Init_GPIO after the port blocks, up to its end.
std::string InterruptPart(const std::string& peri)
{
    const std::string gpio = Section(peri, "Init_GPIO");
    // The search starts at the DBCR line of port F, the last thing written before the interrupt
    // lines, and + 1 steps over its line end. If that marker were absent, npos + 1 would wrap to 0
    // and the text would start at the top of the section.
    const std::size_t from = gpio.find('\n', gpio.find("//PF->DBCR")) + 1;
    // The + 3 keeps the closing brace and the blank line after it, which is why each expected text
    // ends in "}\n\n", even when no interrupt is generated.
    return gpio.substr(from, gpio.find("}\n\n", from) + 3 - from);
}

}  // namespace

TEST(Tq6e55Generate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = E55Device();
    NewProjectPins(*dev);
    Enable(*dev, "OPTION");  // writes nothing into the C files
    // The returned text is not needed here, because ExpectGolden reads the files this call leaves
    // in dir.
    GeneratePeri(*dev, dir);
    ExpectGolden(dir, "new");
}

TEST(Tq6e55Generate, ConfiguredProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = E55Device();
    NewProjectPins(*dev);
    for (const char* f : {"AVREF", "SCL1", "SDA1", "XIN", "XOUT", "CLKO", "SCK1", "MISO1", "MOSI1"})
        UsePin(*dev, f);
    dev->Pin(dev->FindPinByFunc("PB9", 0))->attr = 0x2A;  // open drain, pull-up, debounce
    SetIrq(*dev, "PF3", 5, 2);  // edge Rising on EINT2
    SetIrq(*dev, "PC4", 3, 0);  // "No Level" on EINT0
    SetIrq(*dev, "PA1", 4, 1);  // port A takes no pin interrupts

    const std::pair<int, std::uint32_t> clock[] = {
        {kHircen, 1}, {kHircsel, 1}, {kXmoscen, 1}, {kXmfrng, 2}, {kHclkdiv, 4}, {kPclkdiv, 1},
        {kClkoen, 1}, {kClkos, 2},   {kClkodiv, 2},
    };
    for (const auto& [id, value] : clock)
        SetClock(*dev, id, value);

    for (const char* e : {"ADC", "USART11", "SPI1", "CRC", "DMAC0", "DMAC1"})
        Enable(*dev, e);
    dev->Block("ADC", 0)->word[2] = 1;
    // Enable takes the name USART11 while the register image is found by block name and index,
    // here USART and 1. The reference writes into the device itself, so the words below have to be
    // set before GeneratePeri.
    RegImage& usart = *dev->Block("USART", 1);
    usart.word[0] = 0x603;   // asynchronous, 8 bits, transmitter and receiver on
    usart.word[1] = 0x44;    // two stop bits, loop-back
    usart.word[2] = 0x682;   // time-out and character detection with the character interrupt, divider /64
    usart.word[6] = 0x20;
    usart.word[7] = 0x0D;
    RegImage& spi = *dev->Block("SPI", 1);
    spi.word[0] = 0xA9;      // enabled, master, interrupt, set-up on the leading edge
    spi.word[1] = 0x1;       // slave select
    spi.value[5] = 1e6;
    RegImage& crc = *dev->Block("CRC", 0);
    crc.word[0] = 0xA2;      // auto mode, checksum, LSB first
    crc.word[1] = 0x12345678;
    crc.word[2] = 0xFFFF;
    crc.word[3] = 0x1000;
    crc.word[4] = 0x1FFF;
    RegImage& dmac0 = *dev->Block("DMAC", 0);
    // The upper half of the word is the transfer count: 0x0010050A >> 16 is 0x10, which is 16.
    dmac0.word[0] = 0x0010050A;  // 16 transfers, USART10 Rx, 16 bit, peripheral to memory
    dmac0.word[1] = 1u << 4;
    dmac0.word[2] = 0x1F;
    dmac0.word[3] = 0x100;
    // Channel 0 has bit 4 set and channel 1 bit 5. Either bit alone is enough to bring in the
    // handler both channels share, as TheSharedDmaHandlerIsWrittenOnce checks.
    dev->Block("DMAC", 1)->word[1] = 1u << 5;

    GeneratePeri(*dev, dir);
    // The two frequencies are checked apart from the golden files, so a mistake in the clock tree
    // shows up as a number and not only as a text difference. PCLK comes out at half of MCLK.
    EXPECT_DOUBLE_EQ(dev->MclkHz(), 16e6);
    EXPECT_DOUBLE_EQ(dev->PclkHz(), 8e6);
    ExpectGolden(dir, "set");
}

TEST(Tq6e55Generate, ExternalInterruptsOfPortsBCEAndF)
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
        // Counts the handler bodies in the whole generated text, not only those in Init_GPIO.
        int handlers;
    };
    const std::string head = "\t\n\t//\n\t// EINT0~3 Initialization Block\n\t//\n";
    // With two pins of one port the block is written once for each pin, and each block repeats the
    // EIntCfg lines of both. PC2 and PC5 on EINT0 therefore give two SetReg lines and four EIntCfg
    // lines, but a single NVIC_EnableIRQ and one handler, since those belong to the vector.
    const Row rows[] = {
        {"edge Rising on PF3, EINT2", {{"PF3", 5, 2}},
         head + "\tHAL_INT_EIntPx_SetReg( PORTF, 3, ITRIGx_Edge, INTCTLx_RisingEdge );\n"
                "\tHAL_INT_EIntCfg( EINT2, CONFx_PF, 3);\n\tHAL_INT_EIntPF_ClearIntStatus(0xFFF);\n"
                "\t\n\tNVIC_EnableIRQ(EINT2_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_EINT2);\n}\n\n", 1},
        {"level Low and edge Both on port C, both EINT0", {{"PC2", 1, 0}, {"PC5", 6, 0}},
         head + "\tHAL_INT_EIntPx_SetReg( PORTC, 2, ITRIGx_Level, INTCTLx_LowLevel );\n"
                "\tHAL_INT_EIntCfg( EINT0, CONFx_PC, 2);\n\tHAL_INT_EIntCfg( EINT0, CONFx_PC, 5);\n"
                "\tHAL_INT_EIntPC_ClearIntStatus(0xFFF);\n"
                "\tHAL_INT_EIntPx_SetReg( PORTC, 5, ITRIGx_Edge, INTCTLx_BothEdge );\n"
                "\tHAL_INT_EIntCfg( EINT0, CONFx_PC, 2);\n\tHAL_INT_EIntCfg( EINT0, CONFx_PC, 5);\n"
                "\tHAL_INT_EIntPC_ClearIntStatus(0xFFF);\n"
                "\t\n\tNVIC_EnableIRQ(EINT0_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_EINT0);\n}\n\n", 1},
        {"No Level is a level trigger on both", {{"PE8", 3, 3}},
         head + "\tHAL_INT_EIntPx_SetReg( PORTE, 8, ITRIGx_Level, INTCTLx_BothEdge );\n"
                "\tHAL_INT_EIntCfg( EINT3, CONFx_PE, 8);\n\tHAL_INT_EIntPE_ClearIntStatus(0xFFF);\n"
                "\t\n\tNVIC_EnableIRQ(EINT3_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_EINT3);\n}\n\n", 1},
        {"ports A and D are not generated", {{"PA1", 4, 0}, {"PD2", 5, 1}}, "}\n\n", 0},
    };
    for (const Row& r : rows) {
        TempDir dir;
        // A fresh device for each row keeps the interrupts of earlier rows out of the expected
        // text.
        auto dev = E55Device();
        for (const Pin& p : r.pins)
            SetIrq(*dev, p.port, p.mode, p.vector);
        const std::string peri = GeneratePeri(*dev, dir);
        EXPECT_EQ(InterruptPart(peri), r.expected) << r.name;
        std::size_t handlers = 0;
        // The opening brace in the search text limits the count to definitions; a prototype or a
        // call does not match. Each search resumes one character after the last hit.
        for (std::size_t at = peri.find("_Handler(void)\n{"); at != std::string::npos;
             at = peri.find("_Handler(void)\n{", at + 1))
            ++handlers;
        EXPECT_EQ(handlers, static_cast<std::size_t>(r.handlers)) << r.name;
    }
}

TEST(Tq6e55Generate, AlternateFunctionsOfEachPort)
{
    HeadlessContext ctx;
    struct Row {
        const char* function;
        // Complete register lines expected in Init_GPIO once the function is set on top of the new
        // project pins. AVREF on PA0, for example, puts code 1 in the lowest digit of AFSR1. For
        // TXD1 the code goes to AFSR2, and AFSR1 is expected to stay 0. For XIN the AFSR1 line
        // cannot show the change, so the MOD line has to.
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"SDA1", {"PB->MOD = 0x55000008;", "PB->AFSR1 = 0x00000050;"}},
        {"AVREF", {"PA->AFSR1 = 0x00000001;"}},
        {"TXD1", {"PA->AFSR2 = 0x00000040;", "PA->AFSR1 = 0x00000000;"}},
        {"SS11", {"PC->AFSR2 = 0x00000300;"}},
        {"SDA2", {"PD->AFSR1 = 0x05000000;"}},
        {"XIN", {"PF->MOD = 0x5555480A;", "PF->AFSR1 = 0x00000000;"}},  // code 0, but an alternate function
    };
    for (const Row& r : rows) {
        auto dev = E55Device();
        NewProjectPins(*dev);
        UsePin(*dev, r.function);
        TempDir dir;
        const std::string gpio = Section(GeneratePeri(*dev, dir), "Init_GPIO");
        // The leading tab and the line end make this a match of the whole line, so a commented-out
        // line or one with more text after the value does not count.
        for (const std::string& line : r.lines)
            EXPECT_NE(gpio.find("\t" + line + "\n"), std::string::npos) << r.function << ": " << line;
    }
}

TEST(Tq6e55Generate, AdcReferenceIsTheAvrefOfPa0)
{
    HeadlessContext ctx;
    // No ADC register is written in either pass: the reference follows from the pin function
    // alone. The pass without AVREF shows that VDD is the fallback.
    for (const bool avref : {true, false}) {
        auto dev = E55Device();
        NewProjectPins(*dev);
        if (avref)
            UsePin(*dev, "AVREF");
        Enable(*dev, "ADC");
        const std::string f = GeneratedFunction(*dev, "Init_ADC");
        EXPECT_NE(f.find(avref ? "\tAD_config.RefSel = ADC_REF_AVREF;\n" : "\tAD_config.RefSel = ADC_REF_VDD;\n"),
                  std::string::npos);
    }
}

TEST(Tq6e55Generate, SpiOfANewChannelAndWithItsInterrupt)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    Enable(*dev, "SPI0");
    RunOnHirc(*dev);  // PCLK 32 MHz
    // The whole function is compared, so every tab and blank line counts. The rate follows from
    // the clock set just before: 32000000 / 2046 = 15640.274.
    EXPECT_EQ(GeneratedFunction(*dev, "Init_SPI0"),
              "void Init_SPI0(void)\n{\n"
              "\tSPIn_CFG_Type     SPIn_Config;\n\t\n\tHAL_SPI_ConfigStructInit( &SPIn_Config );\n"
              "\tSPIn_Config.Baudrate = (int)15640.274;\n\tSPIn_Config.Order = SPIn_MSB_FIRST;\n"
              "\tSPIn_Config.ACK = SPIn_TX_RISING;\n\tSPIn_Config.Edge = SPIn_TX_LEADEDGE_SAMPLE;\n"
              "\tHAL_SPI_Init( (SPIn_Type *)SPI0, &SPIn_Config );\n\t\n"
              "\tHAL_SPI_DataControlConfig( (SPIn_Type*)SPI0, SPIn_CONTROL_SPInMS, DISABLE );\n"
              "\tHAL_SPI_DataControlConfig( (SPIn_Type*)SPI0, SPIn_CONTROL_FXCHn, DISABLE );\n"
              "\tHAL_SPI_DataControlConfig( (SPIn_Type*)SPI0, SPIn_CONTROL_SSnEN, DISABLE );\n\t\n"
              "\tHAL_SPI_ConfigInterrupt((SPIn_Type*)SPI0, SPIn_INTCFG_SPInIEN, DISABLE);\n"
              "\tHAL_SPI_Enable((SPIn_Type*)SPI0, DISABLE);\n}\n\n");

    // With no clock at all the rate is "Error".
    auto stopped = E55Device();
    Enable(*stopped, "SPI0");
    // 0x48 is 0x40 for LSB first plus 0x08 for the interrupt; 0x08 is also the one bit it shares
    // with the 0xA9 of the configured project.
    stopped->Block("SPI", 0)->word[0] = 0x48;  // LSB first, interrupt
    // The word went straight into the register image, so the derived values are recalculated
    // explicitly before the files are generated.
    stopped->RecalcDerived();
    TempDir dir;
    const std::string peri = GeneratePeri(*stopped, dir);
    const std::string f = Section(peri, "Init_SPI0");
    EXPECT_NE(f.find("\tSPIn_Config.Baudrate = (int)Error;\n"), std::string::npos);
    EXPECT_NE(f.find("\tSPIn_Config.Order = SPIn_LSB_FIRST;\n"), std::string::npos);
    // One search text spans the end of Init_SPI0 and the start of the handler, which proves that
    // the handler follows directly. This works because Section returns more than the function
    // itself.
    EXPECT_NE(f.find("\tHAL_INT_EInt_MaskDisable( MSK_SPI0 );\n}\n\nvoid SPI0_Handler(void)\n{\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(GeneratedFile(dir, "Peri.h")).find("void SPI0_Handler(void);\n"), std::string::npos);
}

TEST(Tq6e55Generate, CrcAndDmacOfNewEntries)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    Enable(*dev, "CRC");
    Enable(*dev, "DMAC1");
    TempDir dir;
    const std::string peri = GeneratePeri(*dev, dir);
    const std::string crc = Section(peri, "Init_CRC");
    for (const char* line : {"CRC->INIT = 0x00000000;\t\t\t// CRC Initital data", "\t\t\t| MODS_UserMode\t\t// User/Auto Mode Selection",
                             "\t\t\t| 0\t\t\t\t\t// CRC/Checksum Result Data Register (CRC_RLT) Initialization",
                             "\t\t\t| CRC_CRC\t\t\t// CRC/Checksum Selection", "\t\t\t| CRC_CCITT\t\t\t// Polynomial Selection (CRC only)",
                             "\t\t\t| CRC_NOINC\t\t\t// CRC/Checksum Start Address Auto Increment Control (User mode only)",
                             "\t\t\t| CRC_MSB;\t\t\t// First Shifted-in Selection (CRC only)"})
        EXPECT_NE(crc.find(std::string("\t") + line + "\n"), std::string::npos) << line;
    const std::string dmac = Section(peri, "Init_DMAC1");
    // The NVIC line is expected even though the transfer complete interrupt is 0: it does not
    // depend on the interrupt bits, while the handler checked below does.
    for (const char* line : {"DMAC1->CR_b.PERSEL = PERSEL_Idle;\t\t\t\t// select peripheral: PERSEL",
                             "DMAC1->CR_b.TRANSCNT = 0x000;\t\t\t\t// select count: TRANSCNT - should be greater than 0.",
                             "DMAC1->IESR_b.TRCIENn = 0;\t\t\t\t\t\t// transfer complete interrupt",
                             "\tNVIC_EnableIRQ( DMAC0_1_IRQn );", "DMAC1->CR_b.CHnEN = 1;\t\t\t// Enable DMAC1 channel"})
        EXPECT_NE(dmac.find(std::string("\t") + line + "\n"), std::string::npos) << line;
    EXPECT_EQ(peri.find("SPIDMAC0_1_Handler"), std::string::npos);
    // Init calls them in generation order.
    const std::string init = ReadFileBytes(GeneratedFile(dir, "Init.c"));
    EXPECT_LT(init.find("\tInit_CRC();\n"), init.find("\tInit_DMAC1();\n"));
}

TEST(Tq6e55Generate, TheSharedDmaHandlerIsWrittenOnce)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::uint32_t irq0, irq1;
        bool enable0;
        const char* after;  // the function the handler follows, nullptr: none
    };
    // The handler goes with the first enabled channel that has an interrupt bit set. In the fourth
    // row channel 0 has its bit but is not enabled, so channel 1 takes the handler. Channel 1 has
    // bit 4 there and bit 5 elsewhere, so both bits are tried on it.
    const Row rows[] = {
        {"channel 0 alone", 1u << 4, 0, true, "Init_DMAC0"},
        {"channel 1 alone", 0, 1u << 5, true, "Init_DMAC1"},
        {"both channels", 1u << 4, 1u << 5, true, "Init_DMAC0"},
        {"channel 0 with an interrupt but not enabled", 1u << 4, 1u << 4, false, "Init_DMAC1"},
        {"no interrupt", 0, 0, true, nullptr},
    };
    for (const Row& r : rows) {
        auto dev = E55Device();
        if (r.enable0)
            Enable(*dev, "DMAC0");
        Enable(*dev, "DMAC1");
        // Written even when channel 0 was not enabled, which is the case the fourth row needs.
        dev->Block("DMAC", 0)->word[1] = r.irq0;
        dev->Block("DMAC", 1)->word[1] = r.irq1;
        TempDir dir;
        const std::string peri = GeneratePeri(*dev, dir);
        const std::string init = ReadFileBytes(GeneratedFile(dir, "Init.c"));
        const std::string head = "void SPIDMAC0_1_Handler(void)\n{\n\t{\n\t\t//Do something...\n\t}\n\t\n}\n\n";
        const std::size_t at = peri.find(head);
        // Comparing the two conditions covers both directions: a missing handler fails a row that
        // names a function, and an unwanted one fails the row with nullptr.
        EXPECT_EQ(at == std::string::npos, r.after == nullptr) << r.name;
        // The second search starts just past the first hit, so it finds only a duplicate. With no
        // first hit it starts at 0 and again finds nothing.
        EXPECT_EQ(peri.find(head, at == std::string::npos ? 0 : at + 1), std::string::npos) << r.name;
        // The checks below build strings from r.after, which must not be done with a null pointer.
        if (!r.after)
            continue;
        EXPECT_LT(peri.find(std::string("void ") + r.after + "(void)"), at) << r.name;
        // Init.c must call the handler directly after the init function of the channel it belongs
        // to, with no other call between them.
        EXPECT_NE(init.find(std::string("\t") + r.after + "();\n\tSPIDMAC0_1_Handler();\n"), std::string::npos) << r.name;
    }
}
