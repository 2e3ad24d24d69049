// SPI of the TZ families: the class records, the page with its edit and refresh, the baud fit,
// the pin and rate check and Init_SPI.
#include "kinds/spi_tz/SpiTz.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "CDev_Parent.h"
#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace {

constexpr int kCtrl = 2, kBr = 4, kEnable = 5, kDelays = 6;
constexpr int kRate = 4;
// The rate as typed, kept apart from the fitted one the page shows and the code writes.
constexpr RequestSlots kTyped = TypedValue(kRate, 0);
constexpr std::uint32_t kMinDivider = 3, kMaxDivider = 65536;

// ---- Class records ---------------------------------------------------------------------------

// A two-state item of "Control reg."; an inverted one shows its second text while the bit is
// clear, and its first choice sets the bit.
struct BitItem {
    const char* item;
    int pair;
    int bit;
    bool inverted = false;
};

// The two-state pairs of the page besides Disable/Enable and Low/High.
constexpr int kPairNoYes = 1, kPairNotUseUse = 3, kPairSlaveMaster = 5, kPairEvenOdd = 6, kPairLsbMsb = 7;

constexpr BitItem kPolarity{"Clock polarity", kPairLowHigh, 2, true};
constexpr BitItem kEdge{"Sampling edge", kPairEvenOdd, 3, true};
constexpr BitItem kFirst{"Transmit 1st", kPairLsbMsb, 4};
constexpr BitItem kMaster{"Master/Slave", kPairSlaveMaster, 5};
// The items after those four, in page order; the DMA items last.
#define SPI_SS_AND_IRQ_ITEMS                                                                             \
    {"SS polarity", kPairLowHigh, 8}, {"SS output", kPairDisableEnable, 9},                               \
        {"SS masking", kPairDisableEnable, 10}, {"Loop back mode", kPairDisableEnable, 11},               \
        {"SS port level", kPairLowHigh, 12}, {"SS port use", kPairNotUseUse, 13},                         \
        {"Receive INT.", kPairDisableEnable, 14}, {"Transmit INT.", kPairDisableEnable, 15},              \
        {"SS edge change INT.", kPairDisableEnable, 16}
#define SPI_DMA_ITEMS {"DMA Rx INT.", kPairDisableEnable, 17}, {"DMA Tx INT.", kPairDisableEnable, 18}

constexpr BitItem kItems6136[] = {kPolarity, kEdge, kFirst, kMaster, SPI_SS_AND_IRQ_ITEMS, SPI_DMA_ITEMS};
constexpr BitItem kItems2072[] = {kPolarity, kEdge, kMaster, kFirst, SPI_SS_AND_IRQ_ITEMS, SPI_DMA_ITEMS};
constexpr BitItem kItems4472[] = {kPolarity, kEdge, kMaster, kFirst, SPI_SS_AND_IRQ_ITEMS};
#undef SPI_SS_AND_IRQ_ITEMS
#undef SPI_DMA_ITEMS

// A signal of the pin check. A missing one that fails blames the class's entry for the instance;
// one that only notes leaves the check passing and its blame as it was.
struct Signal {
    const char* name;
    bool missingFails = true;
    bool duplicateTest = false;
};

constexpr Signal kSignals6136[] = {{"SS"}, {"SCK"}, {"MOSI", true, true}, {"MISO", true, true}};
constexpr Signal kSignals2072[] = {{"SS0", false}, {"SS1", false}, {"SS2", false}, {"SS3", false},
                                   {"SCK0"},       {"MOSI0"},      {"MISO0"}};
constexpr Signal kSignals4472[] = {{"SS", true, true}, {"SCK", true, true}, {"MOSI", true, true}, {"MISO", true, true}};

constexpr const char* kPortsOfSpi0AndSpi1[] = {"GPIO-A", "GPIO-D"};
constexpr const char* kPortD[] = {"GPIO-D"};

struct SpiForm {
    std::span<const BitItem> items;  // "Control reg." after "Tx/Rx bit count"
    std::span<const Signal> signals;
    bool numberedSignals;            // the signals take the instance number ("SCK" + "1")
    std::span<const char* const> missingBlames;  // per instance; none: the SPI entry itself
    int duplicateInstances;          // the instances below it get the duplicate-pin test
    bool numbered;                   // Init_SPI%d, SP%d and SPI%d_IRQn, else Init_SPI, SP, SPI_IRQn
    const char* baudLine;            // with BR + baudAdd and the achieved rate
    std::uint32_t baudAdd;
    const char* init;                // the calls of Init_SPI, each with the port first
    const char* intConfig;
    const char* delay;
    const char* enable;
};

constexpr SpiForm kForm6136{
    .items = kItems6136, .signals = kSignals6136, .numberedSignals = true, .missingBlames = kPortsOfSpi0AndSpi1,
    .duplicateInstances = 1, .numbered = true, .baudLine = "SP_config.BaudRate = %d;\t// baudrate = %s", .baudAdd = 0,
    .init = "SPI_Init", .intConfig = "SPI_IntConfig", .delay = "SPI_DelayConfig", .enable = "SPI_Cmd",
};
constexpr SpiForm kForm2072{
    .items = kItems2072, .signals = kSignals2072, .numberedSignals = false, .missingBlames = kPortD,
    .duplicateInstances = 0, .numbered = true, .baudLine = "SP_config.BaudRate = %d - 1;\t// baudrate = %s",
    .baudAdd = 1, .init = "HAL_SPI_Init", .intConfig = "HAL_SPI_ConfigInterrupt", .delay = "HAL_SPI_DelayConfig",
    .enable = "HAL_SPI_Enable",
};
constexpr SpiForm kForm4472{
    .items = kItems4472, .signals = kSignals4472, .numberedSignals = false, .missingBlames = {},
    .duplicateInstances = 1, .numbered = false, .baudLine = "SP_config.BaudRate = %d - 1;\t// baudrate = %s",
    .baudAdd = 1, .init = "HAL_SPI_Init", .intConfig = "HAL_SPI_ConfigInterrupt", .delay = "HAL_SPI_ConfigDelay",
    .enable = "HAL_SPI_Enable",
};

// ---- Page ----------------------------------------------------------------------------------------

constexpr const char* kControl = "Control reg.";
constexpr const char* kBaudGroup = "Baudrate, Enable";
constexpr const char* kDelayGroup = "Delay reg.";
constexpr const char* kBitCounts[] = {"8", "9", "16", "17", nullptr};
constexpr const char* kDelayItems[] = {"Start length", "Burst length", "Stop length"};

std::string DelayText(const RegImage& b, int k) { return Sprintf("0x%02X", Field(b.word[kDelays], 8 * k, 8)); }

bool BuildSpi(const SpiForm& form, PropertyGrid* grid, const RegImage& b)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group(kControl);
    page.Choice("Tx/Rx bit count", kBitCounts, Field(w, 0, 2), "Select Tx/Rx bit count");
    for (const BitItem& item : form.items)
        page.TwoState(item.item, item.pair, Bit(w, item.bit) != item.inverted);
    page.Group(kBaudGroup);
    page.Number("Baudrate", "Specifies baudrate");
    page.TwoState("Enable SPI", kPairNoYes, Bit(b.word[kEnable], 0));
    page.Group(kDelayGroup);
    for (int k = 0; k < 3; ++k)
        page.Hex(kDelayItems[k], DelayText(b, k), "Specifies delay length value");
    return true;
}

// ---- Edit ------------------------------------------------------------------------------------------

bool ChangeSpi(const SpiForm& form, RegImage& b, const PageEdit& e)
{
    if (EqualsNoCase(e.group, kControl)) {
        if (EqualsNoCase(e.item, "Tx/Rx bit count"))
            SetField(b.word[kCtrl], 0, 2, static_cast<std::uint32_t>(e.choice));
        for (const BitItem& item : form.items)
            if (EqualsNoCase(e.item, item.item))
                SetField(b.word[kCtrl], item.bit, 1, (e.choice != 0) != item.inverted);
    } else if (EqualsNoCase(e.group, kBaudGroup)) {
        if (EqualsNoCase(e.item, "Baudrate") && e.read)
            KeepRequest(b, kTyped, e.number);
        else if (EqualsNoCase(e.item, "Enable SPI"))
            SetField(b.word[kEnable], 0, 1, e.choice != 0);
    } else if (EqualsNoCase(e.group, kDelayGroup)) {
        for (int k = 0; k < 3; ++k)
            if (EqualsNoCase(e.item, kDelayItems[k]) && e.read)
                SetField(b.word[kDelays], 8 * k, 8, static_cast<std::uint32_t>(e.number));
    }
    return true;
}

bool RefreshSpi(PropertyGrid* grid, const RegImage& b)
{
    SetGroupItem(grid, kBaudGroup, 0, CDev_Parent::FormatValue3(false, nullptr, b.value[kRate]));
    for (int k = 0; k < 3; ++k)
        SetGroupItem(grid, kDelayGroup, k, DelayText(b, k));
    return true;
}

// ---- Baud fit ----------------------------------------------------------------------------------------

// BR of the divider (3 to 65536) whose rate is nearest the request, a tie to the slower; the
// achieved rate is shown, and the request kept apart for the next fit. Without a clock the
// request is kept negated (a request of 0 becomes a mark below 0) and BR stays.
void DeriveSpi(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        // The rate and BR share index 4.
        FitFromRequest(b, kTyped, [&] {
            if (!KeptWithoutClock(clock, b.value[kRate]))
                FitRateDivider(b, kRate, 16, clock, kMinDivider, kMaxDivider);
        });
    }
}

// ---- Check ---------------------------------------------------------------------------------------------

// What the page's items take: a rate above 0 (what the code gets is the rate BR gives, whose
// step is the next divider's toward what was typed; at an end of the dividers none comes
// nearer), and each delay a byte.
double RateStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    const double typed = RequestOf(b, kTyped), achieved = b.value[kRate];
    const double divider = Field(b.word[kBr], 0, 16) + 1.0;
    if (typed > achieved ? divider <= kMinDivider : divider >= kMaxDivider)
        return 0.0;
    return DividerStep(p.family.BlockClockHz(*p.blocks), typed > achieved ? divider - 1 : divider, 1);
}

constexpr ItemSpec kItems[] = {
    {.group = kBaudGroup, .item = "Baudrate", .takes = NumberAbove(0), .quantity = Quantity::Rate, .request = kTyped,
     .codeValue = kRate, .step = RateStep},
    {.group = kDelayGroup, .item = kDelayItems[0], .takes = HexBits(8)},
    {.group = kDelayGroup, .item = kDelayItems[1], .takes = HexBits(8)},
    {.group = kDelayGroup, .item = kDelayItems[2], .takes = HexBits(8)},
};

// The signals, then a rate no clock gives.
bool CheckSpi(const SpiForm& form, FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        const int self = family.FindPeri(entry);
        const auto signal = [&](const Signal& s) { return form.numberedSignals ? s.name + std::to_string(n) : s.name; };
        const bool ownBlame = n >= static_cast<int>(form.missingBlames.size());
        const int missingBlame = ownBlame ? self : family.FindPeri(form.missingBlames[static_cast<std::size_t>(n)]);
        bool good = true;
        for (const Signal& s : form.signals) {
            if (family.CountPinsUsing(signal(s)) != 0)
                continue;
            family.LogMessage("%s : %s is not selected", entry, signal(s));
            if (s.missingFails) {
                blame = missingBlame;
                good = false;
            }
        }
        for (const Signal& s : form.signals) {
            if (n < form.duplicateInstances && s.duplicateTest && family.CountPinsUsing(signal(s)) > 1) {
                family.LogMessage("%s : %s is selected more than 1 pin", entry, signal(s));
                blame = self;
                good = false;
            }
        }
        if (b.value[kRate] < 0)
            return TimeSettingWrong(family, entry, blame);
        return good;
    });
}

// ---- Init_SPI --------------------------------------------------------------------------------------------

constexpr const char* kHandler =
    "void SPI$i_IRQHandler(void)\n"
    "{\n"
    "\t//TO DO: Add your code from here.\n"
    "\t//uint32_t status;\n"
    "\t//\n"
    "\t//status = HAL_SPI_GetStatus(SPI$i);\n"
    "\t//\n"
    "\t//if ((status & SPI_STAT_RXBUF_READY) && (HAL_SPI_GetControl(SPI$i) & SPI_INTCFG_RXIE)) { // rx buffer full\n"
    "\t//\trxdata[cntrx] = SPI$i->RDR;\n"
    "\t//\tcntrx++;\n"
    "\t//\tif (cntrx == 10) {\n"
    "\t//\t\tfflag = 1;\n"
    "\t//\t}\n"
    "\t//}\n"
    "\t//if ((status & SPI_STAT_TXBUF_EMPTY) && (HAL_SPI_GetControl(SPI$i) & SPI_INTCFG_TXIE)) { // tx buffer empty\n"
    "\t//\tif ((status & SPI_STAT_IDLE))\n"
    "\t//\t{\n"
    "\t//\t\tHAL_SPI_Enable(SPI$i, DISABLE);  // SPI disable \t\n"
    "\t//\t\tHAL_SPI_TransmitData(SPI$i, txdata[cnt]); cnt++;\n"
    "\t//\t\tHAL_SPI_Enable(SPI$i, ENABLE);  // SPI enable\t\t\n"
    "\t//\t}\n"
    "\t//\telse {\n"
    "\t//\t\tHAL_SPI_TransmitData(SPI$i, txdata[cnt]); cnt++;\n"
    "\t//\t}\n"
    "\t//\t\n"
    "\t//\tif (cnt == 10) {\n"
    "\t//\t\tHAL_SPI_ConfigInterrupt(SPI$i, SPI_INTCFG_TXIE, DISABLE); //TXIE disable\n"
    "\t//\t}\n"
    "\t//}\n"
    "}\n";

// The interrupt bits, from the last to the first.
struct IrqLine {
    int bit;
    const char* code;
};
constexpr IrqLine kIrqLines[] = {
    {18, "SPI_INTCFG_TXDIE"}, {17, "SPI_INTCFG_RXDIE"}, {16, "SPI_INTCFG_SSCIE"},
    {15, "SPI_INTCFG_TXIE"},  {14, "SPI_INTCFG_RXIE"},
};

bool HasItem(const SpiForm& form, int bit)
{
    for (const BitItem& item : form.items)
        if (item.bit == bit)
            return true;
    return false;
}

void GenerateSpi(const SpiForm& form, FamilyFrame& family, const RegImage& b, int n)
{
    static constexpr int kBits[] = {8, 9, 16, 17};
    const std::uint32_t w = b.word[kCtrl];
    const std::string port = form.numbered ? Sprintf("SP%d", n) : "SP";
    family.PutBeginInitFunction(form.numbered ? Sprintf("Init_SPI%d", n) : "Init_SPI");
    family.WritePeriLine("SPI_CFG_Type SP_config;");
    family.WritePeriLine("");
    family.WritePeriLine("SP_config.Databit = SPI_DS_%dBITS;", kBits[Field(w, 0, 2)]);
    family.WritePeriLine("SP_config.CPHA = %s;", Bit(w, 3) ? "SPI_CPHA_HI" : "SPI_CPHA_LO");
    family.WritePeriLine("SP_config.CPOL = %s;", Bit(w, 2) ? "SPI_CPOL_HI" : "SPI_CPOL_LO");
    family.WritePeriLine("SP_config.DataDir = %s;", Bit(w, 4) ? "SPI_MSB_FIRST" : "SPI_LSB_FIRST");
    family.WritePeriLine("SP_config.Mode = %s;", Bit(w, 5) ? "SPI_MASTER_MODE" : "SPI_SLAVE_MODE");
    family.WritePeriLine(form.baudLine, Field(b.word[kBr], 0, 16) + form.baudAdd,
                         CDev_Parent::FormatValue("%.3lf", false, nullptr, b.value[kRate]));
    family.WritePeriLine("%s(%s, &SP_config);", form.init, port);
    // Only the interrupts the class's page offers count.
    const bool irq = tz::WriteIrqEnables(family, form.intConfig, port, kIrqLines,
                                         [&](const IrqLine& line) { return Bit(w, line.bit) && HasItem(form, line.bit); });
    family.WritePeriLine("%s(%s, 0x%02X, 0x%02X, 0x%02X);", form.delay, port, Field(b.word[kDelays], 0, 8),
                         Field(b.word[kDelays], 8, 8), Field(b.word[kDelays], 16, 8));
    if (Bit(b.word[kEnable], 0))
        family.WritePeriLine("%s(%s, ENABLE);", form.enable, port);
    if (irq) {
        family.WritePeriLine("");
        tz::WriteNvicLines(family, form.numbered ? Sprintf("SPI%d", n) : "SPI");
    }
    family.EndInitFunction("");
    if (irq)
        family.WriteHandlerTemplate(kHandler, n);
}

// Divider 3 and the three delays at 1.
void Reset(RegImage& spi, int)
{
    spi.word[kBr] = 2;
    spi.word[kDelays] = 0x00010101;
}

template <const SpiForm* F>
struct Ops {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return BuildSpi(*F, grid, b); }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int) { return ChangeSpi(*F, b, e); }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return RefreshSpi(grid, b); }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckSpi(*F, family, blockSpec); }
    static void Generate(FamilyFrame& family, const RegImage& b, int n) { GenerateSpi(*F, family, b, n); }
    static constexpr Kind Make()
    {
        return Kind{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .reset = Reset, .check = Check,
                    .derive = DeriveSpi, .generate = Generate};
    }
};

}  // namespace

const Kind kSpiTz = Ops<&kForm6136>::Make();
const Kind kSpiTz73d2072 = Ops<&kForm2072>::Make();
const Kind kSpiTz70d4472 = Ops<&kForm4472>::Make();
