// TIMER30 of the PLL families: the records on the TQ6B50x-variant page and their Init_TIMER30.
#include "kinds/timer30_tq6b60/Timer30Tq6b60.h"

#include <cstdint>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b50/TimerParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/timer30_tq6b50/Timer30Page.h"

using namespace pages;
using namespace timer30_tq6b50;
using pll_code::NameOf;
using pll_code::OnOff;
using pll_code::Unsigned;

namespace {

constexpr const char* kSources[] = {"MCCR2", "PCLK", "EC30", nullptr};
constexpr std::uint32_t kSourcePclk = 1, kSourceEc30 = 2;

// A stored source past the three choices, which no page sets, is the first: shown, counted,
// written and checked as MCCR2.
std::uint32_t SourceOf(const RegImage& b) { return b.word[kSource] <= kSourceEc30 ? b.word[kSource] : 0; }

using Page = Timer30PageSteps<kSources>;

// Source 0 counts the selector the family binds, any other PCLK; no divisor gives no clock.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double selector = family.BlockClockHz(blockSpec);
    const double pclk = family.ClockHz({Clock::Pclk});
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const bool external = Bit(b.word[kCtrl], kExtClockBit);
        FitTimer30(b, external ? 0.0 : tq6b50::PrescaledClock(SourceOf(b) == 0 ? selector : pclk, b.word[kDivisor]));
    }
}

// The period and duties while the timer is not on its EC30 input and a divisor divides its
// clock (a divisor below 1 is told by the frame, from kTimer30Items); the delay and trigger are
// not checked.
bool TimesWrong(const RegImage& b)
{
    return SourceOf(b) != kSourceEc30 && !DivisorUnset(b.word[kDivisor]) && AnyTimeMarked(b, {kPeriod, 2, 3, 4});
}

// The clock selection bit of PPCLKSR: set for PCLK, cleared for the selector and EC30.
void WriteClockSelection(FamilyFrame& family, const RegImage& b)
{
    family.WritePeriLine(b.word[kSource] == kSourcePclk ? "SCU->PPCLKSR |= (1 << 17);" : "SCU->PPCLKSR &= ~(1 << 17);");
}

// What the families' Init_TIMER30 differ in.
struct Timer30Code {
    void (*configure)(FamilyFrame& family, const RegImage& block);  // up to the OUTCR line
    const char* clearStatus;
    const char* start;
    const char* handler;
};

// The register form of TQ6B60x and TQ6B70x: peripheral and clock enables, the clock selection,
// the driver's init and every register the block images.
template <const char* Comment, const char* Init>
void ConfigureRegisters(FamilyFrame& family, const RegImage& b)
{
    family.WritePeriLine("%s", Comment);
    family.WritePeriLine("");
    family.WritePeriLine("SCU->PER1 |= (1 << 24);");
    family.WritePeriLine("SCU->PCER1 |= (1 << 24);");
    WriteClockSelection(family, b);
    family.WritePeriLine("");
    family.WritePeriLine("%s", Init);
    WriteTimer30Registers(family, b);
}

constexpr const char* kModeNames[] = {"TIMER3n_MODE_INTERVAL", "TIMER3n_MODE_CAPTURE", "TIMER3n_MODE_BACKTOBACK"};
constexpr const char* kEdgeNames[] = {"TIMER3n_EXT_CLOCK_EDGE_FALLING", "TIMER3n_EXT_CLOCK_EDGE_RISING"};
constexpr const char* kOutputModeNames[] = {"TIMER3n_OUTPUT_MODE_6_CHANNEL", "TIMER3n_OUTPUT_MODE_FORCE_A_CHANNEL"};
constexpr const char* kPositionNames[] = {"TIMER3n_DELAY_POSITION_FRONT", "TIMER3n_DELAY_POSITION_BACK"};
constexpr const char* kCaptureEdgeNames[] = {"TIMER3n_CAPTURE_POLARITY_FALLING", "TIMER3n_CAPTURE_POLARITY_RISING",
                                             "TIMER3n_CAPTURE_POLARITY_BOTH"};
constexpr const char* kReloadNames[] = {"TIMER3n_DATA_RELOAD_TIME_WRITING", "TIMER3n_DATA_RELOAD_TIME_MATCH",
                                        "TIMER3n_DATA_RELOAD_TIME_BOTTOM"};

// The configuration form of TQ6B65x: every control field by name, the four counts, the prescaler
// and the dead time. The divisor is written whole: 4096 would be 0 in twelve bits.
void ConfigureStructure(FamilyFrame& family, const RegImage& b)
{
    const std::uint32_t w = b.word[kCtrl];
    family.WritePeriLine("TIMER3n_CFG_Type TIMER30_Config;");
    family.WritePeriLine("");
    WriteClockSelection(family, b);
    family.WritePeriLine("");
    family.WritePeriLine("memset((void*)&TIMER30_Config, 0, sizeof(TIMER30_Config));");
    family.WritePeriLine("TIMER30_Config.ExtClock = %s;", OnOff(Bit(w, kExtClockBit)));
    family.WritePeriLine("TIMER30_Config.Mode = %s;", NameOf(kModeNames, Field(w, 12, 2)));
    family.WritePeriLine("TIMER30_Config.ExtClockEdge = %s;", kEdgeNames[Bit(w, 11)]);
    family.WritePeriLine("TIMER30_Config.OutputMode = %s;", kOutputModeNames[Bit(w, 10)]);
    family.WritePeriLine("TIMER30_Config.DelayInsertion = %s;", OnOff(Bit(w, 9)));
    family.WritePeriLine("TIMER30_Config.DelayPosition = %s;", kPositionNames[Bit(w, 8)]);
    family.WritePeriLine("TIMER30_Config.CapturePolarity = %s;", NameOf(kCaptureEdgeNames, Field(w, 6, 2)));
    family.WritePeriLine("TIMER30_Config.ReloadTime = %s;", NameOf(kReloadNames, Field(w, 4, 2)));
    family.WritePeriLine("TIMER30_Config.MatchIntInterval = TIMER3n_MATCH_INT_INTERVAL_%d;", Field(w, 1, 3) + 1);
    static constexpr std::pair<const char*, int> kCounts[] = {{"PData", 1}, {"AData", 2}, {"BData", 3}, {"CData", 4}};
    for (const auto& [field, word] : kCounts)
        family.WritePeriLine("TIMER30_Config.%s = %d;", field, Field(b.word[word], 0, 16));
    family.WritePeriLine("TIMER30_Config.PrescalerData = %d - 1;", Unsigned(b.word[kDivisor]));
    family.WritePeriLine("TIMER30_Config.DelayData = %d;", Field(b.word[kDelayCount], 0, 10));
    family.WritePeriLine("HAL_TIMER3n_Init(TIMER30, &TIMER30_Config);");
}

template <const Timer30Code& C>
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const bool irq = b.word[kIrq] != 0;
    family.BeginInitFunction("Init_TIMER30");
    C.configure(family, b);
    family.WritePeriLine("TIMER30->OUTCR = 0x%08X;", Timer30OutputControl(family, b));
    if (irq) {
        family.WritePeriLine("");
        family.WritePeriLine("TIMER30->INTCR = 0x%08X;", b.word[kIrq]);
        family.WritePeriLine("NVIC_EnableIRQ(TIMER30_IRQn);");
    }
    family.WritePeriLine("%s", C.clearStatus);
    family.WritePeriLine("%s", C.start);
    family.EndInitFunction("");
    if (irq)
        family.WriteHandlerTemplate(C.handler, 0);
}

// The handler of the register form: one status test, then the status cleared.
#define TIMER30_HANDLER(getStatus, clearStatus)                                                               \
    "void TIMER30_IRQHandler(void)\n{\n\tuint32_t status = " getStatus "((TIMER3n_Type*)TIMER30);\n\tif (status)\n" \
    "\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n\t}\n\t\n\t" clearStatus "((TIMER3n_Type*)TIMER30, 0x7F);\n}\n"

// One block of the TQ6B65x handler: the comment naming the source, its test and a to-do.
#define TIMER30_TEST(comment, test)                                                                        \
    "\t\t" comment "\n\t\t" test "\n\t\t{\n\t\t\t//TO DO: Add your code from here.\n\t\t}\n\t\t\n"

constexpr char kCommentTq6b60[] = "//TIMER3n_Type TIMER30_Config;";
constexpr char kInitTq6b60[] = "HAL_TIMER3n_Init(TIMER30);";
constexpr char kCommentTq6b70[] = "//TIMER3n_Type T3n_Config;";
constexpr char kInitTq6b70[] = "Timer30_Init(TIMER30);";

constexpr Timer30Code kCodeTq6b60{
    ConfigureRegisters<kCommentTq6b60, kInitTq6b60>,
    "HAL_TIMER3n_ClearStatus_IT(TIMER30, 0x7F);",
    "HAL_TIMER3n_Start(TIMER30, TIMER30_ENABLE);",
    TIMER30_HANDLER("HAL_TIMER3n_GetStatus_IT", "HAL_TIMER3n_ClearStatus_IT"),
};
constexpr Timer30Code kCodeTq6b65{
    ConfigureStructure,
    "HAL_TIMER3n_ClearStatus(TIMER30, (TIMER3n_STATUS_Type)0x7F);",
    "HAL_TIMER3n_Start(TIMER30);",
    "void TIMER30_IRQHandler(void)\n{\n\tuint32_t status = HAL_TIMER3n_GetStatus((TIMER3n_Type*)TIMER30);\n"
    "\tif (status)\n\t{\n"
    TIMER30_TEST("// TIMER30 C channel Match Interrupt", "if (status & TIMER3n_STATUS_CMATCH_INT) ")
    TIMER30_TEST("// TIMER30 B channel Match Interrupt", "if (status & TIMER3n_STATUS_BMATCH_INT) ")
    TIMER30_TEST("// TIMER30 A channel Match Interrupt", "if (status & TIMER3n_STATUS_AMATCH_INT)")
    TIMER30_TEST("// Period Match Interrupt", "if (status & TIMER3n_STATUS_PMATCH_INT)")
    TIMER30_TEST("// TIMER30 High-Impedence Interrupt", "if (status & TIMER3n_STATUS_HIZ_INT)")
    "\t\t//TO DO: Add your code from here.\n\t\t\n"
    "\t\tHAL_TIMER3n_ClearStatus((TIMER3n_Type*)TIMER30, (TIMER3n_STATUS_Type)status);\n\t}\n}\n",
};
constexpr Timer30Code kCodeTq6b70{
    ConfigureRegisters<kCommentTq6b70, kInitTq6b70>,
    "T30_ClearStatus(TIMER30, 0x7F);",
    "T30_Start(TIMER30, T30_ENABLE);",
    TIMER30_HANDLER("T30_GetStatus", "T30_ClearStatus"),
};

#undef TIMER30_HANDLER
#undef TIMER30_TEST

template <const Timer30Code& C>
constexpr Kind MakeTimer30()
{
    return Kind{.items = kTimer30Items, .build = Page::Build, .change = Page::Change, .refresh = Page::Refresh,
                .check = CheckTimes<TimesWrong>, .derive = Derive, .generate = Generate<C>};
}

}  // namespace

const Kind kTimer30Tq6b60 = MakeTimer30<kCodeTq6b60>();
const Kind kTimer30Tq6b65 = MakeTimer30<kCodeTq6b65>();
const Kind kTimer30Tq6b70 = MakeTimer30<kCodeTq6b70>();
