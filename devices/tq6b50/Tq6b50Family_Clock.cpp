// Tq6b50Family: the clock computation, the clock check and SystemClock_Config.
#include "ClockView.h"
#include "tq6b50/Tq6b50ClockTables.h"
#include "tq6b50/Tq6b50Family.h"

using namespace tq6b50clock;

// Turns the clock fields into frequencies, checks them and writes the set-up code. CalcClockTree
// works from the oscillators down to MCLK, HCLK, PCLK and CLKO, stores the derived values in the
// same block and refreshes the view if there is one. CheckClock judges the mclkHz left by that
// computation, so the computation has to run first. GenSystemClock emits the call, the function
// head and then the code table filled from the block.
void Tq6b50Family::CalcClockTree()
{
    RegImage& clock = ClockBlock();
    const PropDesc* t = desc_.clockFields;
    auto field = [&](int id) { return GetFieldValue(clock, t, id); };

    // The field is a power of two: a value of 2 divides by 4.
    current.hirc = field(kHircen) ? nominal.hirc / static_cast<double>(1u << field(kHircsel)) : 0.0;
    const PropDesc* xtal = FindField(t, kXtal);
    // The crystal field holds MHz, so 12.5 becomes 12500000 Hz. The nominal value is set even
    // while the oscillator is disabled.
    nominal.xmosc = xtal ? clock.value[xtal->word] * 1000000.0 : 0.0;
    current.xmosc = field(kXmoscen) ? nominal.xmosc : 0.0;
    current.xsosc = field(kXsoscen) ? nominal.xsosc : 0.0;
    current.wdtrc = field(kWdtrcen) ? nominal.wdtrc : 0.0;

    // The order is that of the MCLK source field, and a disabled source is 0.0 here.
    const double sources[4] = {current.hirc, current.xmosc, current.xsosc, current.wdtrc};
    mclkHz = sources[field(kMclksel) & 3];
    // The divider runs backwards: 0 gives 16 and 4 gives 1. The field has to stay within 0 to 4,
    // because 16 >> 5 is 0.
    hclkHz = mclkHz / static_cast<double>(16u >> field(kHclkdiv));
    pclkHz = hclkHz / static_cast<double>(1u << field(kPclkdiv));
    SetFieldDouble(clock, t, kHclkMhz, hclkHz / 1000000.0);
    SetFieldDouble(clock, t, kPclkMhz, pclkHz / 1000000.0);
    // The SysTick input divides MCLK, whatever the choice texts say.
    SetFieldDouble(clock, t, kSysTickMhz, mclkHz / static_cast<double>(1u << field(kSystdiv)) / 1000000.0);
    // The divider starts at 64: 40 MHz with a field of 0 gives 625 kHz.
    SetFieldDouble(clock, t, kWtLcdKhz, mclkHz / static_cast<double>(64u << field(kWldiv)) / 1000.0);

    double clko = 0;
    if (field(kClkoen)) {
        const double outs[5] = {mclkHz, current.wdtrc, current.hirc, hclkHz, pclkHz};
        const std::uint32_t source = field(kClkos);
        clko = (source < 5 ? outs[source] : 0.0) / static_cast<double>(1u << field(kClkodiv));
    }
    SetFieldDouble(clock, t, kClkoMhz, clko / 1000000.0);

    if (IClockView* view = Context().clockView) {
        view->invalidate(true);
        ModelToClockDlg(view);
    }
}

bool Tq6b50Family::CheckClock()
{
    const RegImage& clock = ClockBlock();
    auto field = [&](int id) { return GetFieldValue(clock, desc_.clockFields, id); };
    // The last failure found wins, so a 0 Hz clock replaces a blame on GPIO-F.
    int blame = -1;
    auto requirePin = [&](const char* function, const char* message) {
        if (FindLastPinUsing(function) < 1) {
            LogMessage("%s", message);
            blame = FindPeri("GPIO-F");
        }
    };
    if (field(kXmoscen)) {
        requirePin("XIN", desc_.clockPinMessages[0]);
        requirePin("XOUT", desc_.clockPinMessages[1]);
    }
    if (field(kXsoscen)) {
        requirePin("SXIN", desc_.clockPinMessages[2]);
        requirePin("SXOUT", desc_.clockPinMessages[3]);
    }
    // An exact comparison works because a disabled source was set to 0.0, and dividing that keeps
    // it 0.
    if (mclkHz == 0) {
        LogMessage("%s", "Clock : System clock frequency is 0Hz");
        blame = FindPeri("Clock");
    }
    SetBlame(FindPeri("Clock"), blame);
    return blame < 0;
}

void Tq6b50Family::GenSystemClock()
{
    WriteInitLine("%s", "\n\t/* Initialize System Clock */");
    WriteInitLine("%s", "\tSystemClock_Config();\n");
    WriteClockLine("%s", "+void\tSystemClock_Config(void)\n{\n");
    EmitCodeTable(ClockBlock(), 0, desc_.clockFields, desc_.clockCode, true);
}
