// TZ SPI: the baud fit (one rule with the PLL families' SPI), a stopped MCLK, the page of each
// class with its edits and refresh, the pin checks of each class and the generated lines that
// follow the settings.
#include <gtest/gtest.h>

#include "EditAcceptance.h"
#include "PllFixture.h"
#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"

using namespace tzkinds;

namespace {

// Returns the low half of word 4, where the fitted divider is stored as divider minus one. So 15
// means MCLK / 16 and 65535 the largest divider, 65536. `n` picks the SPI instance, counted from
// 0, so SPI1 is read with 1.
std::uint32_t Br(CDev_Parent& dev, int n = 0) { return BlockOf(dev, "SPI", n).word[4] & 0xFFFF; }

}  // namespace

// TQ6B60x and the TZ families at the same clock and request reach the same divider.
TEST(TzSpi, OneBaudRuleWithThePllFamilies)
{
    HeadlessContext ctx;
    auto tq = plltest::SampleDevice();
    ASSERT_NE(tq, nullptr);
    // The clock source is set by hand and then derived, because the expected dividers below hold
    // for 16 MHz only. The assertion on `clock` stops the test before a different clock could make
    // the rows fail for the wrong reason.
    plltest::Pll(*tq).oscEnable |= plltest::kHsiOn;
    plltest::Pll(*tq).pllInSel = 1;
    plltest::Pll(*tq).mclkSel = 6;  // the PLL input, 16 MHz
    tq->RecalcDerived();
    const double clock = plltest::Pll(*tq).BlockClockHz(*plltest::Pll(*tq).SpecOf("SPI"));
    ASSERT_DOUBLE_EQ(clock, 16e6);

    // `br` is the divider minus one that both devices must reach for `request` at 16 MHz.
    struct Row {
        std::int32_t request;
        std::uint32_t br;
    };
    // The fit takes the nearest rate, not the nearest quotient. For 3600000 the quotient is 4.44,
    // but divider 4 gives 4.0 MHz and divider 5 gives 3.2 MHz, both 0.4 MHz away, and the tie goes
    // to the larger divider, so BR is 4. For 123457, divider 130 (123077) is closer than 129
    // (124031), so BR is 129. A request of 244 or 0 ends at the largest divider, 65536.
    const Row rows[] = {
        {1000000, 15}, {2000000, 7},  {2285714, 6}, {2133333, 7},  {5000000, 2},   {3600000, 4},
        {300000, 52},  {244, 65535}, {0, 65535},   {123457, 129}, {4000000, 3},
    };
    for (const Row& r : rows) {
        // The TZ block is built anew for each row because its `value[4]` holds the request before
        // the fit and the reached rate after it. The other device keeps its request in `word[7]`
        // and the reached rate in `value[8]`, so one instance serves all rows.
        auto tz = SampleTz(k4472);
        MclkFromXin(*tz, clock);
        BlockOf(*tz, "SPI").value[4] = r.request;
        plltest::Block(*tq, "SPI").word[7] = static_cast<std::uint32_t>(r.request);
        tz->RecalcDerived();
        tq->RecalcDerived();
        EXPECT_EQ(Br(*tz), r.br) << r.request;
        EXPECT_EQ(plltest::Block(*tq, "SPI").word[4] & 0xFFFF, r.br) << r.request;
        // Equal BR is not enough: the reached rate written back must agree too. For 5000000 both
        // must hold 16 MHz / 3, not the request.
        EXPECT_DOUBLE_EQ(BlockOf(*tz, "SPI").value[4], plltest::Block(*tq, "SPI").value[8]) << r.request;
    }
}

TEST(TzSpi, BaudFit)
{
    // `shown` is the text of the page, the reached rate with three decimals, and `br` the stored
    // divider minus one.
    struct Row {
        const char* what;
        double mclk;
        double request;
        std::uint32_t br;
        const char* shown;
    };
    // Each row is one edge of the fit. 48 MHz / 65536 is 732.422, the slowest rate at that clock.
    // 30 Mbit/s would need a divider below 3, so it is held at 48 / 3 = 16 MHz. 3.5 Mbit/s at 12
    // MHz lies midway between 4 MHz (divider 3) and 3 MHz (divider 4), and the larger divider
    // wins. Taking a negative request by its magnitude is also what lets a request negated by a
    // stopped clock be fitted again later.
    const Row rows[] = {
        {"40 MHz, 1 Mbit/s: divider 40", 40e6, 1e6, 39, "1000000.000"},
        {"a request of 0 gives the slowest rate", 48e6, 0, 65535, "732.422"},
        {"above MCLK / 3 gives divider 3", 48e6, 30e6, 2, "16000000.000"},
        {"a negative request is taken by its magnitude", 40e6, -1e6, 39, "1000000.000"},
        {"a tie takes the larger divider", 12e6, 3.5e6, 3, "3000000.000"},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, k6136, "SPI1", r.mclk);
        // The request is written past the grid, so values the page would refuse, such as 0 or a
        // negative one, can reach the fit. The `Select` that follows makes the fit and the page
        // take it up.
        BlockOf(*dev, "SPI", 1).value[4] = r.request;
        Select(*dev, ctx.grid, "SPI1");
        EXPECT_EQ(Br(*dev, 1), r.br) << r.what;
        EXPECT_EQ(Value(ctx.grid, "Baudrate, Enable", "Baudrate"), r.shown) << r.what;
    }
}

// MCLK 0: the request is kept negated (a request of 0 becomes a mark below 0), BR stays, the page
// and the generated comment show "Error" and the check reports it; a clock restores the request.
TEST(TzSpi, AStoppedMclk)
{
    // Two requests are needed because negating 0 gives no value below 0. A plain sign change would
    // pass with 250000 and lose the stopped state with 0.
    for (const double request : {250000.0, 0.0}) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, k2072, "SPI", 8e6);
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate, Enable", "Baudrate", "250000"));
        // 8 MHz / 250000 is divider 32, stored as 31. This is the BR that must survive the stop in
        // both passes.
        EXPECT_EQ(Br(*dev), 31u);
        // Written after the edit and with no fit in between, so in the second pass the block holds
        // request 0 while BR still belongs to 250000. That shows BR is left alone while the clock
        // is stopped.
        BlockOf(*dev, "SPI").value[4] = request;
        Tz(*dev).oscEnables = 0;
        Select(*dev, ctx.grid, "SPI");
        EXPECT_LT(BlockOf(*dev, "SPI").value[4], 0.0) << request;
        EXPECT_EQ(Br(*dev), 31u);
        EXPECT_EQ(Value(ctx.grid, "Baudrate, Enable", "Baudrate"), "Error");
        // No pin is selected in this test, so the missing signals are reported as well, ahead of
        // the clock message.
        EXPECT_EQ(KindMessages(*dev, ctx),
                  (std::vector<std::string>{"SPI : SS0 is not selected", "SPI : SS1 is not selected",
                                            "SPI : SS2 is not selected", "SPI : SS3 is not selected",
                                            "SPI : SCK0 is not selected", "SPI : MOSI0 is not selected",
                                            "SPI : MISO0 is not selected", "SPI : MCLK frequency is 0Hz, set MainOSC Use : x1"}));
        // The stopped clock decides which peripheral is blamed, even though pins are missing too.
        EXPECT_EQ(BlameOf(*dev, "SPI"), dev->FindPeri("Clock"));
        TempDir dir;
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        const std::string peri = ReadFileBytes(timingtest::Generated(dir, "Peri.c"));
        // Generation still succeeds with a stopped clock. The divider comes from the kept BR, 31 +
        // 1 = 32, and only the comment tells of the error.
        EXPECT_NE(peri.find("\tSP_config.BaudRate = 32 - 1;\t// baudrate = Error\n"), std::string::npos) << peri;

        MclkFromXin(*dev, 8e6);
        // The kept request is fitted again at 8 MHz: 250000 returns to divider 32, while the mark
        // left by a request of 0 leads to the slowest rate, BR 65535.
        EXPECT_EQ(Br(*dev), request > 0 ? 31u : 65535u);
    }
}

TEST(TzSpi, PagesOfTheThreeClasses)
{
    // Item lines start with two spaces and group lines with none. These lines are shared by the
    // three classes; what differs is passed to `page`.
    const std::vector<std::string> tail = {
        "  SS polarity = Low",         "  SS output = Disable",     "  SS masking = Disable",
        "  Loop back mode = Disable",  "  SS port level = Low",     "  SS port use = Not use",
        "  Receive INT. = Disable",    "  Transmit INT. = Disable", "  SS edge change INT. = Disable",
    };
    const std::vector<std::string> dma = {"  DMA Rx INT. = Disable", "  DMA Tx INT. = Disable"};
    const std::vector<std::string> groups = {
        "Baudrate, Enable", "  Baudrate = 15.259",      "  Enable SPI = No",       "Delay reg.",
        "  Start length = 0x01", "  Burst length = 0x01", "  Stop length = 0x01",
    };
    // Builds the expected page in display order. `control` carries the two items whose order
    // differs between the classes, and `withDma` adds the DMA items at the end of the control
    // group, before the next group starts.
    auto page = [&](std::vector<std::string> control, bool withDma) {
        std::vector<std::string> lines = {"Control reg.", "  Tx/Rx bit count = 8", "  Clock polarity = High",
                                          "  Sampling edge = Odd"};
        lines.insert(lines.end(), control.begin(), control.end());
        lines.insert(lines.end(), tail.begin(), tail.end());
        if (withDma)
            lines.insert(lines.end(), dma.begin(), dma.end());
        lines.insert(lines.end(), groups.begin(), groups.end());
        return lines;
    };
    struct Row {
        Sample sample;
        const char* entry;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {k6136, "SPI1", page({"  Transmit 1st = LSB", "  Master/Slave = Slave"}, true)},
        {k2072, "SPI", page({"  Master/Slave = Slave", "  Transmit 1st = LSB"}, true)},
        {k4472, "SPI", page({"  Master/Slave = Slave", "  Transmit 1st = LSB"}, false)},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, r.sample, r.entry);
        // The slowest rate of MCLK 1 MHz on the TZ73 classes, 400 kHz on TZ70D4472.
        std::vector<std::string> lines = r.lines;
        // `groups` has seven lines and ends the page, so the sixth line from the end is its second
        // one, the rate. Lines added to or taken from `groups` shift this index. 400 kHz / 65536
        // is 6.104, against 15.259 at 1 MHz.
        if (r.sample.family == k4472.family)
            lines[lines.size() - 6] = "  Baudrate = 6.104";
        EXPECT_EQ(PageLines(ctx.grid), lines) << r.sample.family;
        EXPECT_EQ(ctx.grid.findItem("Control reg.", "Tx/Rx bit count")->description(), "Select Tx/Rx bit count");
        EXPECT_EQ(ctx.grid.findItem("Baudrate, Enable", "Baudrate")->description(), "Specifies baudrate");
        EXPECT_EQ(ctx.grid.findItem("Delay reg.", "Stop length")->description(), "Specifies delay length value");
    }
}

TEST(TzSpi, EditsOfEachItem)
{
    // From the defaults: word 2 0, word 5 0, word 6 0x00010101.
    const EditedWord rows[] = {
        {"Control reg.", "Tx/Rx bit count", "17", 2, 3},
        {"Control reg.", "Clock polarity", "Low", 2, 1 << 2},
        {"Control reg.", "Clock polarity", "High", 2, 0},
        {"Control reg.", "Sampling edge", "Even", 2, 1 << 3},
        {"Control reg.", "Transmit 1st", "MSB", 2, 1 << 4},
        {"Control reg.", "Master/Slave", "Master", 2, 1 << 5},
        {"Control reg.", "SS polarity", "High", 2, 1 << 8},
        {"Control reg.", "SS port use", "Use", 2, 1 << 13},
        {"Control reg.", "DMA Tx INT.", "Enable", 2, 1 << 18},
        {"Baudrate, Enable", "Enable SPI", "Yes", 5, 1},
        {"Delay reg.", "Start length", "ff", 6, 0x000101FF},
        {"Delay reg.", "Burst length", "0x10", 6, 0x00011001},
        {"Delay reg.", "Stop length", "10", 6, 0x00100101},
        // A length takes a byte: past it, a sign or no number is refused and changes nothing.
        {"Delay reg.", "Stop length", "zz", 6, 0x00010101},
        {"Delay reg.", "Start length", "1ff", 6, 0x00010101},
        {"Delay reg.", "Start length", "80000000", 6, 0x00010101},
        {"Delay reg.", "Burst length", "-5", 6, 0x00010101},
        {"Delay reg.", "Burst length", "-1", 6, 0x00010101},
    };
    for (const EditedWord& r : rows) {
        // A new context and device for each row keep edits from adding up, since the expected
        // words count from the defaults.
        HeadlessContext ctx;
        auto dev = Selected(ctx, k6136, "SPI0", 8e6);
        // `Edit` returns true for refused text too, so this does not show that the value was
        // taken. The stored word below does.
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(BlockOf(*dev, "SPI").word[r.word], r.stored) << r.item << " " << r.value;
    }
    // The refresh shows each delay byte; a length refused is told with what it takes.
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "SPI0");
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Delay reg.", "Start length"), "-1"),
              "Start length takes a hexadecimal number from 0 to FF.");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Delay reg.", "Burst length", "FF"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Delay reg.", "Stop length", "a"));
    EXPECT_EQ(Value(ctx.grid, "Delay reg.", "Start length"), "0x01");
    EXPECT_EQ(Value(ctx.grid, "Delay reg.", "Burst length"), "0xFF");
    EXPECT_EQ(Value(ctx.grid, "Delay reg.", "Stop length"), "0x0A");
}

// A rate that does not read as a number, or is not above 0, changes nothing; TZ70D4472 knows no
// DMA items.
TEST(TzSpi, EditsOfTheRateAndTheItemsAClassLacks)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k4472, "SPI", 8e6);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate, Enable", "Baudrate", "500000"));
    // The edits start from 500000, a rate that 8 MHz reaches exactly with divider 16, so any
    // change made by a refused text would show in `value[4]`.
    for (const char* text : {"fast", "", "nan", "-2000000", "0", "1e6bps"}) {
        EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Baudrate, Enable", "Baudrate"), text),
                  "Baudrate takes a number above 0 up to 1000000000000.") << text;
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate, Enable", "Baudrate", text));
    }
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "SPI").value[4], 500000.0);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate, Enable", "Baudrate", "2000000"));
    // After the refusals a valid rate is still accepted: 8 MHz / 2 MHz is divider 4, stored as 3.
    EXPECT_EQ(Br(*dev), 3u);
    EXPECT_EQ(Value(ctx.grid, "Baudrate, Enable", "Baudrate"), "2000000.000");

    const Kind& kind = *Tz(*dev).SpecOf("SPI")->kind;
    // The handler is called directly because the page of this class offers no DMA item to edit.
    // The second call pairs a real item with the wrong group. Both must leave the words at 0, so
    // an item is matched by its group as well as its name.
    RegImage& b = BlockOf(*dev, "SPI");
    kind.change(Tz(*dev), b, {"Control reg.", "DMA Rx INT.", "Enable", 1}, 0);
    kind.change(Tz(*dev), b, {"Delay reg.", "Enable SPI", "Yes", 1}, 0);
    EXPECT_EQ(b.word[2], 0u);
    EXPECT_EQ(b.word[5], 0u);
    // Bits 17 and 18 from a project file have no effect on its code.
    b.word[2] = 3u << 17;
    Enable(*dev, "SPI");
    TempDir dir;
    ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
    const std::string peri = ReadFileBytes(timingtest::Generated(dir, "Peri.c"));
    EXPECT_EQ(peri.find("ConfigInterrupt"), std::string::npos) << peri;
    EXPECT_EQ(peri.find("IRQHandler"), std::string::npos) << peri;
}

TEST(TzSpi, ChecksOfEachClass)
{
    // `pins` are selected in the order given, `messages` must match in text and order, and
    // `blamed` names the peripheral expected from `BlameOf`, which gives -1 when there is none.
    struct Row {
        const char* what;
        Sample sample;
        const char* entry;
        std::vector<std::pair<int, const char*>> pins;
        std::vector<std::string> messages;
        const char* blamed;  // nullptr: none
    };
    // The classes differ in what they report. A signal on two pins is a message for SPI0 of
    // TZ73D6136 and for TZ70D4472, but not for SPI1 or TZ73D2072. A missing signal can blame a
    // GPIO port, a doubled one blames the SPI itself, and where TZ70D4472 has both, the SPI is
    // blamed. On TZ73D2072 missing SS pins give messages but blame nothing, while a missing SCK0
    // blames GPIO-D.
    const Row rows[] = {
        {"TZ73D6136 SPI0 without pins", k6136, "SPI0", {},
         {"SPI0 : SS0 is not selected", "SPI0 : SCK0 is not selected", "SPI0 : MOSI0 is not selected",
          "SPI0 : MISO0 is not selected"},
         "GPIO-A"},
        {"TZ73D6136 SPI1 without its MISO", k6136, "SPI1", {{59, "SS1"}, {60, "SCK1"}, {61, "MOSI1"}},
         {"SPI1 : MISO1 is not selected"}, "GPIO-D"},
        {"TZ73D6136 SPI0 with MOSI0 on two pins", k6136, "SPI0",
         {{15, "SS0"}, {16, "SCK0"}, {17, "MOSI0"}, {55, "MOSI0"}, {18, "MISO0"}},
         {"SPI0 : MOSI0 is selected more than 1 pin"}, "SPI0"},
        {"TZ73D6136 SPI1 with MOSI1 on two pins", k6136, "SPI1",
         {{59, "SS1"}, {60, "SCK1"}, {61, "MOSI1"}, {73, "MOSI1"}, {62, "MISO1"}}, {}, nullptr},
        {"TZ73D2072 with SS2 only", k2072, "SPI", {{8, "SS2"}, {46, "SCK0"}, {47, "MOSI0"}, {48, "MISO0"}},
         {"SPI : SS0 is not selected", "SPI : SS1 is not selected", "SPI : SS3 is not selected"}, nullptr},
        {"TZ73D2072 without SCK0", k2072, "SPI",
         {{45, "SS0"}, {7, "SS1"}, {8, "SS2"}, {13, "SS3"}, {43, "MOSI0"}, {47, "MOSI0"}, {48, "MISO0"}},
         {"SPI : SCK0 is not selected"}, "GPIO-D"},
        {"TZ70D4472 without MISO and SS on two pins", k4472, "SPI", {{5, "SS"}, {19, "SS"}, {6, "SCK"}, {47, "MOSI"}},
         {"SPI : MISO is not selected", "SPI : SS is selected more than 1 pin"}, "SPI"},
        {"TZ70D4472 with every signal once", k4472, "SPI", {{45, "SS"}, {46, "SCK"}, {47, "MOSI"}, {48, "MISO"}},
         {}, nullptr},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = SampleTz(r.sample);
        // A second MOSI1 pin for the row that needs one: the package of the sample has only PD2.
        if (r.sample.family == k6136.family)
            dev->Pin(73)->names = "PD14/AD2SOC/MOSI1";
        Enable(*dev, r.entry);
        for (const auto& [pin, function] : r.pins)
            ASSERT_TRUE(dev->SelectPinFunc(pin, function)) << r.what << " " << pin;
        dev->RecalcDerived();  // the rate fitted, as before every check
        EXPECT_EQ(KindMessages(*dev, ctx), r.messages) << r.what;
        EXPECT_EQ(BlameOf(*dev, r.entry), r.blamed ? dev->FindPeri(r.blamed) : -1) << r.what;
    }
}

TEST(TzSpi, GeneratedLinesOfTheSettings)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k6136);
    Enable(*dev, "SPI1");
    RegImage& b = BlockOf(*dev, "SPI", 1);
    // The low bits 3 are the code that the 17-bit choice stores, and bits 15 and 16 switch on the
    // two interrupts whose lines are expected below.
    b.word[2] = 3 | 1 << 16 | 1 << 15;
    // Three different bytes make a swapped order visible: start 0xFF, burst 0x0C and stop 0xAB
    // must appear in that order in `SPI_DelayConfig`.
    b.word[6] = 0x00AB0CFF;
    ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
    const std::string peri = ReadFileBytes(timingtest::Generated(dir, "Peri.c"));
    EXPECT_NE(peri.find("\tSP_config.Databit = SPI_DS_17BITS;\n"), std::string::npos) << peri;
    // One long search string fixes the order as well as the text: init first, then the interrupt
    // sources, the delays, and the NVIC lines last, with the handler following the init function.
    // The lines holding only a tab are part of the match.
    EXPECT_NE(peri.find("\tSPI_Init(SP1, &SP_config);\n\t\n\tSPI_IntConfig(SP1, SPI_INTCFG_SSCIE, ENABLE);\n"
                        "\tSPI_IntConfig(SP1, SPI_INTCFG_TXIE, ENABLE);\n\tSPI_DelayConfig(SP1, 0xFF, 0x0C, 0xAB);\n\t\n"
                        "\tNVIC_SetPriority(SPI1_IRQn, ((0x01 << 1) | 0x01));\n\tNVIC_EnableIRQ(SPI1_IRQn);\n}\n\n"
                        "void SPI1_IRQHandler(void)\n"),
              std::string::npos)
        << peri;
    const std::string header = ReadFileBytes(timingtest::Generated(dir, "Peri.h"));
    // The handler is declared right after the init function, so the header has to follow the
    // interrupt settings just as the source does.
    EXPECT_NE(header.find("void Init_SPI1(void);\nvoid SPI1_IRQHandler(void);\n"), std::string::npos) << header;
}
