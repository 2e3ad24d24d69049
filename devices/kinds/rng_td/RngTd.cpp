// The random number generator of the TQ4D families: its page and Init_RNG. It has no check
// and nothing derived.
#include "kinds/rng_td/RngTd.h"

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Describes the RNG page as a table of register fields and turns a block's register image into the
// text of Init_RNG. The enum ids tie the two tables together: kFields gives an id its place in the
// image, and kBody names the same id where its value is printed or tested. GenInitRng, reached
// through kRngTd, opens the function, runs both tables over the image, and closes it with or
// without a callback.
enum RngField { kEn = 1, kRdyie = 2, kErrie = 3, kLcs = 4, kCcs = 5, kGcp = 6, kPriority = 7, kSeed = 11 };

constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};

// Braces after the kind are word, lowest bit and width, then a range whose end is excluded:
// priority {0, 16} accepts 0 to 15. A word 0 of 0x00AB4000 reads as GCP 0xAB and LCS 1, so the
// code gets cfg.gcp = 0x000000AB and cfg.lfsr = RNG_CLK_LSIHSI.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kEn, "EN", kFieldChoice, {0, 0, 1}, {0, 2}, {{"No effec", "DISABLE"}, {"Init RNG value", "ENABLE"}},
           "Enable RNG block"),
    Choice(kRdyie, "RDYIE", kFieldChoiceIrq, {0, 8, 1}, {0, 4}, kOnOff, "Enable RNGD ready interrupt"),
    Choice(kErrie, "ERRIE", kFieldChoiceIrq, {0, 9, 1}, {0, 2}, kOnOff, "Enable the error interrupt"),
    Choice(kLcs, "LCS", kFieldChoice, {0, 14, 1}, {0, 2}, {{"RNG OSC1", "RNG_CLK_OSC"}, {"LSI", "RNG_CLK_LSIHSI"}},
           "LFSR clock selection"),
    Choice(kCcs, "CCS", kFieldChoice, {0, 15, 1}, {0, 2}, {{"RNG OSC2", "RNG_CLK_OSC"}, {"HSI", "RNG_CLK_LSIHSI"}},
           "CASR clock selection"),
    Number(kGcp, "GCP", kFieldInt, {0, 16, 16}, {0, 65535}, "%04X", "%X", "Generation Counter Parameter"),
    Number(kPriority, "IRQ Priority", kFieldInt, {4, 0, 4}, {0, 16}, "%d", "%d", "RNG Interrupt Priority(0..15)"),
    Group("RNG Seed reg."),
    Number(kSeed, "SEED", kFieldInt, {1, 0, 32}, {0, 4294967295u}, "%x", "%x", "RNG seed value"),
    EndOfTable(),
};

// Exactly one Init call, by the raw "RDYIE"; the generate example follows the second one.
constexpr CodeLine kBody[] = {
    Write("struct rng_cfg cfg;"),                                                    // 0
    Write(""),
    Write("/* initialize RNG */"),
    IntLine(kGcp, "cfg.gcp = 0x%08X;"),
    ChoiceLine(kCcs, "cfg.casr = %s;"),
    ChoiceLine(kLcs, "cfg.lfsr = %s;"),                                              // 5
    IntLine(kSeed, "cfg.seed = 0x%08X;"),
    IntLine(kPriority, "cfg.irq_prio = %d;"),
    Open(kRdyie, 0, 0, "HAL_RNG_Init(&cfg, NULL, NULL);"),
    Open(kRdyie, 1, 1, "HAL_RNG_Init(&cfg, RNG_IRQ_Callback, NULL);"),
    Write("/* request to generate a random number */"),                             // 10
    Write("//HAL_RNG_Generate(&value, RNG_IO_TYPE_NON_BLOCK);"),
    EndOfCode(),
};

// With an interrupt enabled, an empty RNG_IRQ_Callback follows the function.
void GenInitRng(FamilyFrame& family, const RegImage& block, int)
{
    family.PutBeginInitFunction("Init_RNG");
    // The result decides how the function is closed, so the table has to be emitted before
    // PutEndInitFunction.
    const bool interrupt = family.EmitCodeTable(block, 0, kFields, kBody, false);
    family.PutEndInitFunction(interrupt ? "RNG_IRQ_Callback(uint32_t event, void *context)" : "");
}

}  // namespace

const Kind kRngTd{.fields = kFields, .generate = GenInitRng};
