// The programmable-gain amplifiers of CDev_TQ4D20x: one page for PGA0 to PGA2 (amplifier k in
// word k, its fields numbered 10k + 1 to 10k + 4), a check that reports nothing, and Init_PGA0,
// tables row for row.
#include "kinds/pga_td/PgaTd.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Describes three amplifiers as rows of data and turns their settings into start-up code. The page
// rows in kFields and the code rows in kBody meet only through field ids, so an id must name the
// same setting in both. The generated function reuses one cfg variable: each enabled amplifier
// sets all three members before its HAL_PGA_Init call, so nothing carries over from the amplifier
// before. The HAL_PGA_Start calls come in a second pass, after the configuration of every enabled
// amplifier. kPgaTd hands the tables and the two functions to the frame.
enum PgaField { kAmpen = 1, kUgainen = 2, kGainsel = 3, kAmpisel = 4 };
// Steps of ten keep the ids of the amplifiers apart: GAINSEL of amplifier 2 is 10 * 2 + 3 = 23. A
// field number above 10 would run into the next amplifier's ids.
constexpr int Field(int amplifier, PgaField field) { return 10 * amplifier + field; }

// The row number is the value the field holds, so rows must not be sorted or inserted freely.
// "x2.000" is row 8: it is held as 8 and printed as "cfg.gain = PGA_GAINSEL_2_000;".
constexpr TextCode kGains[] = {
    {"x1.200", "PGA_GAINSEL_1_200"}, {"x1.304", "PGA_GAINSEL_1_304"}, {"x1.404", "PGA_GAINSEL_1_404"},
    {"x1.500", "PGA_GAINSEL_1_500"}, {"x1.600", "PGA_GAINSEL_1_600"}, {"x1.702", "PGA_GAINSEL_1_702"},
    {"x1.805", "PGA_GAINSEL_1_805"}, {"x1.905", "PGA_GAINSEL_1_905"}, {"x2.000", "PGA_GAINSEL_2_000"},
    {"x2.182", "PGA_GAINSEL_2_182"}, {"x2.330", "PGA_GAINSEL_2_330"}, {"x2.500", "PGA_GAINSEL_2_500"},
    {"x2.667", "PGA_GAINSEL_2_667"}, {"x2.927", "PGA_GAINSEL_2_927"}, {"x3.000", "PGA_GAINSEL_3_000"},
    {"x3.158", "PGA_GAINSEL_3_158"}, {"x3.478", "PGA_GAINSEL_3_478"}, {"x3.871", "PGA_GAINSEL_3_871"},
    {"x4.000", "PGA_GAINSEL_4_000"}, {"x4.364", "PGA_GAINSEL_4_364"}, {"x5.000", "PGA_GAINSEL_5_000"},
    {"x5.854", "PGA_GAINSEL_5_854"}, {"x6.000", "PGA_GAINSEL_6_000"}, {"x6.857", "PGA_GAINSEL_6_857"},
    {"x8.000", "PGA_GAINSEL_8_000"}, {"x8.571", "PGA_GAINSEL_8_571"}, {"x10,00", "PGA_GAINSEL_10_00"},
    {"x12.00", "PGA_GAINSEL_12_00"}, {"x15.00", "PGA_GAINSEL_15_00"}, {"x16.00", "PGA_GAINSEL_16_00"},
};
// Ties the table to the limit of 30 written out in Gain(); a row added or removed stops the build
// here until both are changed.
static_assert(sizeof(kGains) / sizeof(kGains[0]) == 30);

// Ordered by field value and not by size: 0 is "0%", 1 is "+17%", 2 is "-21%" and 3 is "-12%".
constexpr TextCode kCurrents[] = {
    {"0%", "PGA_CR_AMPISEL_0"}, {"+17%", "PGA_CR_AMPISEL_17"},
    {"-21%", "PGA_CR_AMPISEL_21"}, {"-12%", "PGA_CR_AMPISEL_12"},
};

// Indexed by amplifier, 0 to 2. As kFields is constexpr, a row built for an amplifier 3 would read
// past the end and fail to compile.
constexpr const char* kGainHelp[3] = {"PGA0 GAIN selection ", "PGA1 GAIN selection ", "PGA2 GAIN selection "};
constexpr const char* kCurrentHelp[3] = {"PGA0 current setting", "PGA1 current setting", "PGA2 current setting"};

// The four rows of amplifier k; every "AMPEN" keeps the help of amplifier 0.
constexpr PropDesc AmpEnable(int k)
{
    // Bit 0 of word k. Its value 1, the row "Enable", is what the Open rows of kBody test, once
    // for the configuration and once for the start; at 0 the amplifier gets neither.
    return Choice(Field(k, kAmpen), "AMPEN", kFieldChoice, {k, 0, 1}, {0, 2},
                  {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}}, "Enable Programmable Gain AMP #0");
}
constexpr PropDesc UnitGain(int k)
{
    return Choice(Field(k, kUgainen), "UGAINEN", kFieldChoice, {k, 1, 1}, {0, 2},
                  {{"Disable", "PGA_UGAIN_DISABLE"}, {"Enable", "PGA_UGAIN_ENABLE"}}, "Enable Unit Gain");
}
constexpr PropDesc Gain(int k)
{
    // Five bits from bit 8 could hold 0 to 31, but only 0 to 29 have a row. Row 8 puts 8 << 8 =
    // 0x800 into the word.
    return Choice(Field(k, kGainsel), "GAINSEL", kFieldChoice, {k, 8, 5}, {0, 30}, kGains, kGainHelp[k]);
}
constexpr PropDesc Current(int k)
{
    // Bits 16 and 17; the four rows use up all values of the two bits.
    return Choice(Field(k, kAmpisel), "AMPISEL", kFieldChoice, {k, 16, 2}, {0, 4}, kCurrents, kCurrentHelp[k]);
}

// The third group is titled "PGA3".
constexpr PropDesc kFields[] = {
    Group("PGA0 Control reg."), AmpEnable(0), UnitGain(0), Gain(0), Current(0),
    Group("PGA1 Control reg."), AmpEnable(1), UnitGain(1), Gain(1), Current(1),
    Group("PGA3 Control reg."), AmpEnable(2), UnitGain(2), Gain(2), Current(2),
    EndOfTable(),
};

// Rows 3 to 17: each enabled amplifier's configuration, opened by a line of one blank.
constexpr CodeLine kBody[] = {
    Write("struct pga_cfg cfg;\n\t(void)cfg;\t// no amplifier enabled leaves it unused"),
    Write(""),
    Write("/* initialize PGA */"),
    Open(Field(0, kAmpen), 1, 1, " "),
    ChoiceLine(Field(0, kAmpisel), "cfg.ampi = %s;"),
    ChoiceLine(Field(0, kGainsel), "cfg.gain = %s;"),                                // 5
    ChoiceLine(Field(0, kUgainen), "cfg.ugain = %s;"),
    Write("HAL_PGA_Init(PGA_ID_0, &cfg);"),
    Open(Field(1, kAmpen), 1, 1, " "),
    ChoiceLine(Field(1, kAmpisel), "cfg.ampi = %s;"),
    ChoiceLine(Field(1, kGainsel), "cfg.gain = %s;"),                                // 10
    ChoiceLine(Field(1, kUgainen), "cfg.ugain = %s;"),
    Write("HAL_PGA_Init(PGA_ID_1, &cfg);"),
    Open(Field(2, kAmpen), 1, 1, " "),
    ChoiceLine(Field(2, kAmpisel), "cfg.ampi = %s;"),
    ChoiceLine(Field(2, kGainsel), "cfg.gain = %s;"),                                // 15
    ChoiceLine(Field(2, kUgainen), "cfg.ugain = %s;"),
    Write("HAL_PGA_Init(PGA_ID_2, &cfg);"),
    Line(kCodeCloseA, 0, 0, 0, " "),
    Write("/* Enable PGA  */"),
    Open(Field(0, kAmpen), 1, 1),                                                    // 20
    Write("HAL_PGA_Start(PGA_ID_0); "),
    Open(Field(1, kAmpen), 1, 1),
    Write("HAL_PGA_Start(PGA_ID_1); "),
    Open(Field(2, kAmpen), 1, 1),
    Write("HAL_PGA_Start(PGA_ID_2); "),                                              // 25
    EndOfCode(),
};

// The pins of "PGA" are counted, never reported: the entry never blames anything.
constexpr FamilyFrame::PinRule kCountOnly{false, false, false, FamilyFrame::Blame::None, nullptr};

bool CheckPga(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The result is dropped and no message callback is passed, so the outcome of the count cannot
    // change what the check returns.
    CheckInstances(family, blockSpec, kCountOnly, nullptr);
    return true;
}

void GeneratePga(FamilyFrame& family, const RegImage& block, int)
{
    // The instance number is ignored and 0 passed instead, which fixes the name as Init_PGA0; the
    // one function covers all three amplifiers, whose words lie in the same block. There is no
    // handler table, hence the null pointer and InitTail::None.
    WriteInit(family, block, 0, {kFields, kBody, nullptr, nullptr}, {"Init_PGA%d", InitTail::None});
}

}  // namespace

// constinit demands that the record be set up at compile time, so it does not depend on the order
// in which source files are initialized.
constinit const Kind kPgaTd{.fields = kFields, .check = CheckPga, .generate = GeneratePga, .body = kBody};
