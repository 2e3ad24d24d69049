// The TQ6B50x clock: its kind records, the computation, the check, the clock page and
// SystemClock_Config.
#include "kinds/clock_tq6b50/ClockTq6b50.h"

#include <cmath>

#include "frame/KindSteps.h"
#include "kinds/clock_tq6b50/ClockTq6b50Parts.h"
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"

using namespace tq6b50clock;

namespace {

// In MHz, the unit in which the XTAL item is stored; CalcClockTree multiplies it by 1000000.
constexpr double kDefaultXtalMhz = 8.0;

}  // namespace

// Until the first derivation the bus clocks read as the undivided nominal HIRC, which is also the
// source that MCLKSEL 0 selects. Both oscillator sets start out equal; later, current follows the
// enable bits.
ClockTq6b50::ClockTq6b50(const ClockTq6b50Desc& desc) : nominal(desc.nominal), current(desc.nominal), clockDesc_(desc)
{
    mclkHz = hclkHz = pclkHz = desc.nominal.hirc;
}

// Answers with the frequencies of the last derivation, taking oscillators from current, so a
// disabled one reads 0 Hz. A clock not listed also gives 0, and a caller cannot tell the two
// apart.
double ClockTq6b50::RunningHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return mclkHz;
    case Clock::Hclk: return hclkHz;
    case Clock::Pclk: return pclkHz;
    case Clock::Hsi: return current.hirc;
    case Clock::Hse: return current.xmosc;
    case Clock::Lse: return current.xsosc;
    case Clock::Lsi: return current.wdtrc;
    default: return 0.0;
    }
}

// Places are fixed numbers: 1 to 4 nominal oscillators, 7 to 10 the same four as they run, 12 to
// 14 the bus clocks. The gaps 5, 6 and 11 and anything outside give 0.
double ClockTq6b50::SlotHz(int place) const
{
    switch (place) {
    case 1: return nominal.hirc;
    case 2: return nominal.xmosc;
    case 3: return nominal.xsosc;
    case 4: return nominal.wdtrc;
    case 7: return current.hirc;
    case 8: return current.xmosc;
    case 9: return current.xsosc;
    case 10: return current.wdtrc;
    case 12: return mclkHz;
    case 13: return hclkHz;
    case 14: return pclkHz;
    default: return 0.0;
    }
}

// Gives the clock block with its tables, or an empty result if the block, its kind or its fields
// are missing. Callers therefore need to test only block before using fields; code may still be
// null, as a kind without a body is accepted.
ClockTq6b50Block ClockTq6b50Block::Of(FamilyFrame& family)
{
    const BlockSpec* blockSpec = family.SpecOf("Clock");
    RegImage* block = family.Block("Clock", 0);
    if (!blockSpec || !blockSpec->kind || !blockSpec->kind->fields || !block)
        return {};
    return {block, blockSpec->kind->fields, blockSpec->kind->body};
}

namespace {

// Recomputes the whole tree from the block, from oscillators to MCLK, HCLK, PCLK and then the
// outputs. Each step reads results of the one before, so the order must stay. Results go both to
// the state, for other blocks, and to the block's display items.
void CalcClockTree(ClockTq6b50& state, RegImage& clock, const PropDesc* t)
{
    auto field = [&](int id) { return CDev_Parent::GetFieldValue(clock, t, id); };
    Oscillators& current = state.current;
    Oscillators& nominal = state.nominal;

    // HIRCSEL is a power of two: a nominal 40 MHz with the value 2 runs at 10 MHz.
    current.hirc = field(kHircen) ? nominal.hirc / static_cast<double>(1u << field(kHircsel)) : 0.0;
    // A crystal setting that gives no positive finite frequency (a negative number typed, a value
    // of a damaged file) leaves XMOSC stopped, so no bus clock is ever negative or infinite.
    const PropDesc* xtal = CDev_Parent::FindField(t, kXtal);
    // Read straight from the value array because the item is a typed decimal number, not a bit
    // field; a table without it counts as 0.
    const double xtalHz = xtal ? clock.value[xtal->word] * 1000000.0 : 0.0;
    // A NaN fails the comparison with 0, and isfinite catches infinity. This has to precede the
    // next line, which copies the nominal value when XMOSC is enabled.
    nominal.xmosc = xtalHz > 0 && std::isfinite(xtalHz) ? xtalHz : 0.0;
    current.xmosc = field(kXmoscen) ? nominal.xmosc : 0.0;
    current.xsosc = field(kXsoscen) ? nominal.xsosc : 0.0;
    current.wdtrc = field(kWdtrcen) ? nominal.wdtrc : 0.0;

    // The order is the coding of MCLKSEL, and the mask below keeps the index within these four
    // entries.
    const double sources[4] = {current.hirc, current.xmosc, current.xsosc, current.wdtrc};
    state.mclkHz = sources[field(kMclksel) & 3];
    // HCLKDIV counts the opposite way to PCLKDIV: 0 divides by 16 and 4 by 1, whereas PCLKDIV 0
    // divides by 1.
    state.hclkHz = state.mclkHz / static_cast<double>(16u >> field(kHclkdiv));
    state.pclkHz = state.hclkHz / static_cast<double>(1u << field(kPclkdiv));
    const double mclk = state.mclkHz, hclk = state.hclkHz, pclk = state.pclkHz;
    CDev_Parent::SetFieldDouble(clock, t, kHclkMhz, hclk / 1000000.0);
    CDev_Parent::SetFieldDouble(clock, t, kPclkMhz, pclk / 1000000.0);
    // The SysTick input divides MCLK, whatever the choice texts say.
    CDev_Parent::SetFieldDouble(clock, t, kSysTickMhz, mclk / static_cast<double>(1u << field(kSystdiv)) / 1000000.0);
    // The fixed factor 64 comes before the selectable one: 16 MHz with WLDIV 1 is divided by 128
    // and shows 125 kHz.
    CDev_Parent::SetFieldDouble(clock, t, kWtLcdKhz, mclk / static_cast<double>(64u << field(kWldiv)) / 1000.0);

    double clko = 0;
    if (field(kClkoen)) {
        // Listed in the order of CLKOS, which differs from that of MCLKSEL; a selection of 5 or
        // more gives 0 instead of reading past the array.
        const double outs[5] = {mclk, current.wdtrc, current.hirc, hclk, pclk};
        const std::uint32_t source = field(kClkos);
        clko = (source < 5 ? outs[source] : 0.0) / static_cast<double>(1u << field(kClkodiv));
    }
    // Written even when the output is disabled, so that the item falls to 0 and does not keep an
    // old frequency.
    CDev_Parent::SetFieldDouble(clock, t, kClkoMhz, clko / 1000000.0);
}

}  // namespace

// MCLKSEL and XTAL(MHz) have the same place in every variant's table.
void ResetClockTq6b50(RegImage& block, int)
{
    CDev_Parent::SetFieldValue(block, kClockFieldsTq6b50, kMclksel, 0);
    CDev_Parent::SetFieldDouble(block, kClockFieldsTq6b50, kXtal, kDefaultXtalMhz);
}

// Updates the state that the check, RunningHz and SlotHz read, so it has to run after a clock
// setting changes and before they are asked. Without a clock block the state stays as it was.
void DeriveClockTq6b50(FamilyFrame& family, const BlockSpec& blocks)
{
    std::span<RegImage> clock = family.Blocks(blocks.id);
    if (!clock.empty() && blocks.kind)
        CalcClockTree(HostOf<ClockTq6b50>(family), clock[0], blocks.kind->fields);
}

bool CheckClockTq6b50(FamilyFrame& family, const BlockSpec& blocks)
{
    std::span<RegImage> clock = family.Blocks(blocks.id);
    // A family without a clock block or kind has nothing to check and passes.
    if (clock.empty() || !blocks.kind)
        return true;
    const ClockTq6b50& state = HostOf<ClockTq6b50>(family);
    auto field = [&](int id) { return CDev_Parent::GetFieldValue(clock[0], blocks.kind->fields, id); };
    const char* const* messages = state.ClockDesc().pinMessages;
    int blame = -1;
    // A result below 1 counts as no pin. Each missing pin logs its own message, so both lines of a
    // crystal are reported in one run, and blame is left pointing at the pin entry.
    auto requirePin = [&](const char* function, const char* message) {
        if (family.FindLastPinUsing(function) < 1) {
            family.LogMessage("%s", message);
            blame = family.FindPeri(state.ClockDesc().pinEntry);
        }
    };
    if (field(kXmoscen)) {
        requirePin("XIN", messages[0]);
        requirePin("XOUT", messages[1]);
    }
    if (field(kXsoscen)) {
        requirePin("SXIN", messages[2]);
        requirePin("SXOUT", messages[3]);
    }
    // A stopped MCLK is told with the settings that start it.
    ClockRuns(family, {Clock::Mclk}, "Clock", "System clock", "Clock", blame);
    family.SetBlame(family.FindPeri("Clock"), blame);
    return blame < 0;
}

const Kind kClockTq6b50 = ClockTq6b50Kind(kClockFieldsTq6b50, kClockCodeTq6b50);
// This variant has its own fields but shares the code table of the first record, so a change to
// kClockCodeTq6b50 reaches both, and the ids it uses must exist in both field tables.
const Kind kClockTq6e55 = ClockTq6b50Kind(kClockFieldsTq6e55, kClockCodeTq6b50);
const Kind kClockTq6n = ClockTq6b50Kind(kClockFieldsTq6n, kClockCodeTq6n);
const Kind kClockTq6w90 = ClockTq6b50Kind(kClockFieldsTq6w90, kClockCodeTq6w90);

const PropDesc* ClockTq6b50PageFields(FamilyFrame& family, int) { return ClockTq6b50Block::Of(family).fields; }

// Returns the number as typed, with the block and slot where it is stored, whereas XtalMhz returns
// what the last derivation accepted. A typed -4 is given back here as -4 and there as 0.
std::optional<Asked> AskedXtalMhz(const ItemPlace& place)
{
    const ClockTq6b50Block c = ClockTq6b50Block::Of(place.family);
    const PropDesc* xtal = c.block ? CDev_Parent::FindField(c.fields, kXtal) : nullptr;
    if (!xtal)
        return std::nullopt;
    const double mhz = c.block->value[xtal->word];
    return Asked{.value = mhz, .block = c.block, .slot = xtal->word};
}

std::optional<double> XtalMhz(const ItemPlace& place)
{
    return HostOf<ClockTq6b50>(place.family).nominal.xmosc / 1000000.0;
}

// The test of c.block comes first in all three page functions, because short-circuiting is what
// keeps the null block from being dereferenced; they then return false.
bool BuildClockTq6b50Page(FamilyFrame& family, PropertyGrid* grid, int)
{
    const ClockTq6b50Block c = ClockTq6b50Block::Of(family);
    return c.block && family.BuildFieldGrid(grid, *c.block, c.fields);
}

bool ChangeClockTq6b50Page(FamilyFrame& family, const PageEdit& edit, int)
{
    const ClockTq6b50Block c = ClockTq6b50Block::Of(family);
    return c.block && family.ApplyFieldEdit(edit.group, edit.item, edit.value, *c.block, c.fields, edit.choice);
}

bool RefreshClockTq6b50Page(FamilyFrame& family, PropertyGrid* grid, int)
{
    const ClockTq6b50Block c = ClockTq6b50Block::Of(family);
    return c.block && family.RefreshFieldGrid(grid, *c.block, c.fields);
}

// Writes to two places: the call goes to the initialisation text, the function itself to the clock
// text. The call and the opening line do not depend on the table; only the body needs both a block
// and a code table.
void SystemClockTq6b50(FamilyFrame& family)
{
    family.WriteInitLine("%s", "\n\t/* Initialize System Clock */");
    family.WriteInitLine("%s", "\tSystemClock_Config();\n");
    family.WriteClockLine("%s", "+void\tSystemClock_Config(void)\n{\n");
    const ClockTq6b50Block c = ClockTq6b50Block::Of(family);
    if (c.block && c.code)
        family.EmitCodeTable(*c.block, 0, c.fields, c.code, true);
}
