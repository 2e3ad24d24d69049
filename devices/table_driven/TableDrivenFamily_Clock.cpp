// TableDrivenFamily: the clock computation and the clock check of the table-driven families.
#include <cmath>

#include "table_driven/ClockTables.h"
#include "table_driven/TableDrivenFamily.h"

using namespace td;

namespace {

// Derives the clock frequencies from the settings block and checks the result. CalcClockTree works
// downstream, from oscillators through PLL, MCLK, HCLK and PCLK to the clock output and the clock
// items, and each stage reads freq entries written by the one before, so the order matters.
// Frequencies are in Hz in freq, with MHz copies of several put back into the clock block.
// CheckClock reads the computed frequencies along with the raw fields, so it needs a computation
// after the last edit. CDev_TQ8D406 takes its own branches where its sources or dividers differ.
double Pow2(std::uint32_t exponent)
{
    return std::ldexp(1.0, static_cast<int>(exponent));
}

}  // namespace

void TableDrivenFamily::CalcClockTree()
{
    const PropDesc* t = desc_.clockFields;
    auto field = [&](int id) { return GetFieldValue(clock, t, id); };
    const bool tq8d = isTQ8D406();

    freq[kHseXtal] = clock.value[kXtalValue] * 1000000;
    // A switched-off oscillator counts as 0 Hz, and that zero carries through whatever selects it.
    // The nominal value stays untouched, so switching it on again restores the frequency.
    freq[kActLsi] = field(kLsicon) ? freq[kNomLsi] : 0.0;
    freq[kActHsi] = field(kHsicon) ? freq[kNomHsi] : 0.0;
    freq[kActHse] = field(kHsecon) ? freq[kHseXtal] : 0.0;
    if (!tq8d)
        freq[kActLse] = field(kLsecon) ? freq[kNomLse] : 0.0;

    const std::uint32_t pllSel = field(kPllclksel);
    if (tq8d) {
        static constexpr double kPredivFactor[4] = {1, 0.5, 0.25, 0.125};
        const double in = pllSel == 0 ? freq[kActHsi] : pllSel == 1 ? freq[kActHse] : 0.0;
        const std::uint32_t pre = field(kPllprediv);
        freq[kPllIn] = in * (pre < 4 ? kPredivFactor[pre] : 0.0);
    } else {
        // The HSI enters the PLL divided by 4, so 32 MHz becomes 8 MHz, while the HSE enters
        // undivided. Other selector values give no input.
        freq[kPllIn] = pllSel == 0 ? freq[kActHsi] * 0.25 : pllSel == 1 ? freq[kActHse] : 0.0;
    }
    // Each field holds its factor minus one, so no divisor can be zero. For example, 8 MHz in with
    // POSTDIV1 = 23, PREDIV = 1 and POSTDIV2 = 1 gives 24 * 8 / 2 / 2 = 48 MHz.
    const double vco = (field(kPostdiv1) + 1.0) * freq[kPllIn] / (field(kPrediv) + 1.0) / (field(kPostdiv2) + 1.0);
    freq[kPllOut] = vco / (field(kOutdiv) + 1.0);
    clock.value[kVcoValue] = vco / 1000000;
    clock.value[kPllOutValue] = freq[kPllOut] / 1000000;

    const std::uint32_t mclkSel = field(kMclksel);
    if (tq8d) {
        const double sources[4] = {freq[kActLsi], freq[kActHsi], freq[kActHse], freq[kPllOut]};
        freq[kMclk] = mclkSel < 4 ? sources[mclkSel] : 0.0;
    } else {
        // The position in the array is the selector value, so the order is fixed. The LSE entry
        // shifts the later ones: HSE is 3 here but 2 for CDev_TQ8D406.
        const double sources[5] = {freq[kActLsi], freq[kActLse], freq[kActHsi], freq[kActHse], freq[kPllOut]};
        freq[kMclk] = mclkSel < 5 ? sources[mclkSel] : 0.0;
    }
    // These fields are exponents: MCLK 32 MHz with HCLKDIV 2 and PCLKDIV 1 gives HCLK 8 MHz and
    // PCLK 4 MHz.
    freq[kHclk] = freq[kMclk] / Pow2(field(kHclkdiv));
    freq[kPclk] = freq[kHclk] / Pow2(field(kPclkdiv));
    clock.value[kHclkValue] = freq[kHclk] / 1000000;
    clock.value[kPclkValue] = freq[kPclk] / 1000000;
    // Every family keeps MCLK here: SystemClock_Config reads it for cfg.mclk_hz.
    clock.value[kMclkValue] = freq[kMclk] / 1000000;

    double clko = 0.0;
    const std::uint32_t div = field(kClkodiv);
    const std::uint32_t in = field(kClkoinsel);
    if (tq8d) {
        const double sources[5] = {freq[kActLsi], freq[kMclk], freq[kActHsi], freq[kActHse], freq[kPllOut]};
        const double src = in < 5 ? sources[in] : 0.0;
        // Here 0 turns the output off, 1 passes the source, and from 2 on the divisor is 2, 4, 6
        // and so on. Handling 0 first keeps the unsigned div - 1 from wrapping.
        clko = div == 0 ? 0.0 : div == 1 ? src : src / (2.0 * (div - 1));
    } else if (field(kClkoen)) {
        const double sources[6] = {freq[kActLsi], freq[kActLse], freq[kMclk], freq[kActHsi], freq[kActHse], freq[kPllOut]};
        const double src = in < 6 ? sources[in] : 0.0;
        // In these families CLKOEN does the switching, so 0 means undivided, and 3 divides by 6.
        clko = div > 0 ? src / (2.0 * div) : src;
    }
    clock.value[kClkoValue] = clko / 1000000;

    CalcClockItems();
    // Runs after CalcClockItems so that a selector pair on this item could not overwrite it. Only
    // the frequency is set: MCLK 32 MHz gives 16 MHz.
    if (tq8d && desc_.uartClockItem >= 0 && desc_.uartClockItem < static_cast<int>(clockItems.size()))
        clockItems[static_cast<std::size_t>(desc_.uartClockItem)].freq = freq[kMclk] * 0.5;
}

// Each family clock item with a selector pair: source, divisor and the divided source
// frequency; a divisor of 0 gives no clock.
void TableDrivenFamily::CalcClockItems()
{
    const double sources[6] = {freq[kActLsi], freq[kActLse], freq[kMclk], freq[kActHsi], freq[kActHse], freq[kPllOut]};
    for (std::size_t i = 0; i < desc_.clockItems.size() && i < clockItems.size(); ++i) {
        const TdClockItemSpec& block = desc_.clockItems[i];
        // Items without a selector keep their previous contents.
        if (block.selectorId == 0)
            continue;
        const std::uint32_t src = GetFieldValue(clock, desc_.clockFields, block.selectorId);
        const std::uint32_t div = GetFieldValue(clock, desc_.clockFields, block.dividerId);
        ClockItem& item = clockItems[i];
        item.source = static_cast<std::int32_t>(src);
        item.divisor = static_cast<std::int32_t>(div);
        // Both guards are needed: one against dividing by zero, the other against reading past the
        // six sources. Selector 3 (HSI, 32 MHz) with divider 4 gives 8 MHz.
        item.freq = (div == 0 || src > 5) ? 0.0 : sources[src] / div;
    }
}

// ---- Clock check -----------------------------------------------------------------------------

namespace {

struct OscPinTest {
    const char* function;
    const char* selectMessage;
    const char* analogMessage;
};

constexpr OscPinTest kXin{"XIN", "Clock : Select XIN(PC12) port", "Clock : Set Xin(PC12) as Analog port"};
constexpr OscPinTest kXout{"XOUT", "Clock : Select XOUT(PC13) port", "Clock : Set XOUT(PC13) as Analog port"};
constexpr OscPinTest kSxin{"SXIN", "Clock : Select SXIN(PD0) port", "Clock : Set SXIN(PD0) as Analog port"};
constexpr OscPinTest kSxout{"SXOUT", "Clock : Select SXOUT(PD1) port", "Clock : Set SXOUT(PD1) as Analog port"};

// A mask for the attr word, not a bit number.
constexpr int kAnalogBit = 8;

// An oscillator pin must be selected, and in analog mode.
void TestOscPin(CDev_Parent& dev, const OscPinTest& test, const char* port, int& blame)
{
    const int pin = dev.FindLastPinUsing(test.function);
    const pinStruct* p = dev.Pin(pin);
    if (!p) {
        blame = dev.FindPeri(port);
        dev.LogMessage("%s", test.selectMessage);
    } else if (!(p->attr & kAnalogBit)) {
        blame = dev.FindPeri(port);
        dev.LogMessage("%s", test.analogMessage);
    }
}

}  // namespace

bool TableDrivenFamily::CheckClock()
{
    const PropDesc* t = desc_.clockFields;
    auto field = [&](int id) { return GetFieldValue(clock, t, id); };
    const int clockEntry = FindPeri("Clock");
    // Holds one entry only, so a later finding replaces an earlier one and the clock entry wins
    // over a port. Every finding is still logged.
    int blame = -1;

    if (field(kHsecon)) {
        if (freq[kActHse] == 0)
            LogMessage("%s", "Clock : Set XTAL value error");
        TestOscPin(*this, kXin, "GPIO-C", blame);
        TestOscPin(*this, kXout, "GPIO-C", blame);
    }
    if (!isTQ8D406() && freq[kActLse] != 0) {
        TestOscPin(*this, kSxin, "GPIO-D", blame);
        TestOscPin(*this, kSxout, "GPIO-D", blame);
    }
    const double hse = freq[kActHse];
    // The crystal range matters only while the HSE feeds MCLK or the PLL. A selected but
    // switched-off HSE reads 0 Hz and is reported too.
    if (desc_.hseRangeCheck && TdHseOutOfRange(hse) && (field(kMclksel) == 3 || field(kPllclksel) == 1)) {
        LogMessage("%s", "Clock : HSE range over - must be set 4MHz ~ 16MHz");
        blame = clockEntry;
    }
    // The bounds are inclusive: a 32 MHz HSI input with all PLL fields at 0 gives exactly 8 MHz
    // and passes.
    if (desc_.pllRangeCheck && TdPllOutOfRange(freq[kPllOut])) {
        LogMessage("%s", "Clock : PLL clock output frequency range over - must be between 8MHz and 140MHz ");
        blame = clockEntry;
    }
    if (freq[kMclk] > desc_.mclkLimitHz) {
        blame = clockEntry;
        LogMessage("%s", desc_.mclkMessage);
    }
    SetBlame(clockEntry, blame);
    // Findings do not change the return value; they are reported through the log and the blame
    // entry.
    return true;
}
