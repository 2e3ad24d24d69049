// I2C of the TQ8B80x variant: the field table made from the TQ6B50x-variant descriptor, the init
// and handler tables row for row, the defaults, the SCL step, the check and Init_I2C.
#include "kinds/i2c_tq8b80/I2cTq8b80.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "CDev_Parent.h"
#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/i2c_tq6b50/I2cBody.h"

namespace i2c_tq8b80 {

using namespace rows;

namespace {

constexpr int kSclWordLow = 5, kSclWordHigh = 6, kRateWord = 8;

// The TQ6B50x-variant rows with an INTDEL choice, one own address ("SVAD(Hex)") without the
// second, no priority, and the SCL and SDA counts after the rate.
constexpr RowEdit<PropDesc> kEdits[] = {
    InsertAfter(ById(kMode), Choice(kIntdel, "INTDEL", kFieldChoice, {4, 8, 2}, {0, 4},
                                    {{"1xSCLL", nullptr}, {"2xSCLL", nullptr}, {"3xSCLL", nullptr}, {"4xSCLL", nullptr}},
                                    "Internal delay between address and data transfers ")),
    Replace(ByName("Slave address reg.#1"), Group("Slave address reg")),
    Replace(ById(i2c_tq6b50::kSar1),
            Number(kSvad, "SVAD(Hex)", kFieldInt, {2, 1, 7}, {0, 127}, "%x", "%x", "7-bit Slave address")),
    Drop<PropDesc>(ByName("Slave address reg.#2")),
    Drop<PropDesc>(ById(i2c_tq6b50::kSar2)),
    Drop<PropDesc>(ById(i2c_tq6b50::kGcen2)),
    Drop<PropDesc>(ById(i2c_tq6b50::kPriority)),
    InsertAfter(ById(kBaudrate),
                Number(kScll, "SCLL", kFieldIntGrey, {kSclWordLow, 0, 0}, {0, 65535}, "%d", "%d",
                       "SCL low duration value\nSCLL = PCLK * (4 * SCLL[15:0] + 2)\nDefault value : 0xFFFF")),
    InsertAfter(ById(kBaudrate),
                Number(kSclh, "SCLH", kFieldIntGrey, {kSclWordHigh, 0, 0}, {0, 65535}, "%d", "%d",
                       "SCL high duration value\nSCLH = PCLK * (4 * SCLL[15:0] + 2)\nDefault value : 0xFFFF")),
    InsertAfter(ById(kBaudrate),
                Number(kSdh, "SDH", kFieldInt, {7, 0, 16}, {0, 65535}, "%d", "%d",
                       "SDA hold time value\nSDH = PCLK * (SDH[14:0]) + 2)\nDefault value : 0x7FFF.")),
};
constexpr auto kFieldRows = Edited<EditedSize(i2c_tq6b50::kI2cFields, kEdits)>(i2c_tq6b50::kI2cFields, kEdits);
static_assert(kFieldRows.size() == 14, "13 rows and the end row");

constexpr const char* kGeneralCall[] = {"I2C_GENERAL_CALL_DISABLE", "I2C_GENERAL_CALL_ENABLE"};
constexpr const char* kModes[] = {"I2C_SLAVE", "I2C_MASTER"};

}  // namespace

const PropDesc* const kI2cFields = kFieldRows.data();

// With INTEN the driver's own set-up call, without it the register-block one.
constexpr CodeLine kI2cInit[] = {
    Write("I2C_CONFIG\ti2c_config;"),                                                 // 0
    Write(""),
    IntLine(kSvad, "i2c_config.slave_addr = 0x%02X;"),
    WithOwnStrings(ChoiceLine(kGcen, "i2c_config.general_call = %s;"), kGeneralCall),
    Write(""),
    IntLine(kScll, "i2c_config.scl_low_duration = %d;"),                              // 5
    IntLine(kSclh, "i2c_config.scl_high_duration = %d;"),
    IntLine(kSdh, "i2c_config.sda_hold_duration = %d;"),
    IntLine(kIntdel, "i2c_config.interval = 0x%02X;"),
    Open(kInten, 1, 1),
    WithOwnStrings(ChoiceLine(kMode, "_I2C_Init($i, %s, &i2c_config);"), kModes),    // 10
    Open(kInten, 0, 0),
    WithOwnStrings(ChoiceLine(kMode, "I2C_Init(I2C$i, %s, &i2c_config);"), kModes),
    Close(),
    EndOfCode(),
};

constexpr CodeLine kI2cHandler[] = {
    WriteIf(0, 0, 1, "-void\tI2C$i_Handler(void)\n{"),
    WriteIf(0, 2, 99, "-void\tI2C$i_Handler(void)\n{"),
    WriteIf(kMode, 1, 1,
            "/* Master Mode */\n\tI2C$i_Master_Transmit_Receive_ISR();\n"
            "\t//I2C$i_Master_Transmit_Receive_ISR2(); \t// RESTART supported"),
    WriteIf(kMode, 0, 0,
            "/* Slave Mode */\n\tI2C$i_Slave_Transmit_Receive_ISR();\n"
            "\t//I2C$i_Slave_Transmit_Receive_ISR2(); \t// RESTART supported"),
    Write("-}\n"),
    EndOfCode(),
};

std::uint32_t FitI2cScl(double mclkHz, std::int32_t rateKHz)
{
    const std::int64_t r = std::int64_t{rateKHz} * 1000;
    if (r <= 0)
        return 0;
    constexpr double kInt64Max = 9.2e18;  // below the int64 limit, exactly representable
    const double quarter = std::isfinite(mclkHz) && mclkHz > 0 ? std::trunc(mclkHz / 4) : 0.0;
    const auto clock = static_cast<std::int64_t>(quarter < kInt64Max ? quarter : kInt64Max);
    const std::int64_t counts = clock / r - 2;
    if (counts < 0)
        return 0;
    return counts > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                               : static_cast<std::uint32_t>(counts);
}

namespace {

void FitI2cSclSteps(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& i2c : family.Blocks(blockSpec.id)) {
        const std::uint32_t counts = FitI2cScl(mclk, static_cast<std::int32_t>(i2c.word[kRateWord]));
        i2c.word[kSclWordLow] = counts;
        i2c.word[kSclWordHigh] = counts;
    }
}

bool CountInRange(std::uint32_t word) { return word >= 1 && word <= 65535; }

// Advice on the rate and the counts, which neither fails the check nor moves its blame.
bool AdviseRateAndCounts(FamilyFrame& family, const std::string& entry, const RegImage& block, int&)
{
    ReportI2cSpeed(family, entry, static_cast<std::int32_t>(block.word[kRateWord]));
    if (!CountInRange(block.word[kSclWordLow]) || !CountInRange(block.word[kSclWordHigh]))
        family.LogMessage("%s : SCLL/SCLH values are wrong.", entry);
    return true;
}

// "SDAn" and "SCLn" each on exactly one pin; a problem blames the port itself.
constexpr FamilyFrame::PinRule kOwnPins{true, true, true, FamilyFrame::Blame::Self, nullptr};

bool CheckI2c(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kOwnPins, AdviseRateAndCounts);
}

void GenInitI2c(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, InitTables{kI2cFields, kI2cInit, kI2cHandler},
              InitForm{"Init_I2C%d", InitTail::TableWhenIrq});
}

// The rate the SCL counts give at the blocks' clock, in kHz as the page asks it: the fit's
// (MCLK / 4) / (counts + 2); none without a clock.
std::optional<double> SclRate(const ItemPlace& place)
{
    const double mclk = place.family.BlockClockHz(*place.blocks);
    const double quarter = std::isfinite(mclk) && mclk > 0 ? std::trunc(mclk / 4) : 0.0;
    if (!(quarter > 0))
        return std::nullopt;
    return quarter / (place.block->word[kSclWordLow] + 2.0) / 1000;
}

constexpr ItemSpec kItems[] = {i2c_tq6b50::I2cRateItem(SclRate)};

}  // namespace

}  // namespace i2c_tq8b80

using namespace i2c_tq8b80;

const Kind kI2cTq8b80{
    .fields = kI2cFields,
    .items = kItems,
    .reset = i2c_tq6b50::ResetI2c,  // word 3 has no page item
    .check = CheckI2c,
    .derive = FitI2cSclSteps,
    .generate = GenInitI2c,
};
