// TzFamily: SystemClock_Config in the form of the family's TzSystemClockStyle: the flash access
// time, the oscillators, the PLL, the MCLK source, the clock variables, the flash access time
// for the new clock, and the peripheral clock items.
#include <climits>
#include <cmath>

#include "TextUtil.h"
#include "register_style/TzSystemClock.h"

namespace {

// The whole part of a frequency as the C int the generated line holds.
int WholeHz(double hz)
{
    // NaN, infinities, zero and negative values all become 0, since converting NaN or an infinity
    // to int is undefined.
    if (!std::isfinite(hz) || hz <= 0)
        return 0;
    // The limit is tested before the cast because a double beyond int's range cannot be converted;
    // fractions are cut, so 47999999.9 gives 47999999.
    return hz >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(hz);
}

// Field 0 gives STOP, 1 gives EN and 2 gives EN_DIV2; any other value falls back to STOP.
const char* EnableWord(int field)
{
    static constexpr const char* kWords[] = {"STOP", "EN", "EN_DIV2"};
    return field >= 0 && field < 3 ? kWords[field] : kWords[0];
}

// GenSystemClock calls this twice, before the clock changes with accessFirst and after them with
// accessSecond. accessLine is a format that receives the write key as an int. The two modeEntry
// values must be written in this order, and the access line must stand between them and the return
// to mode 0.
void WriteFlashBlock(TzFamily& tz, const TzSystemClockStyle& s, const char* accessLine)
{
    const int first = s.modeEntry[0];
    const int second = s.modeEntry[1];
    tz.PutClockLine("// Flash memory controller");
    tz.PutClockLine(Sprintf("FM->MR = 0x%02X;\t// after changing 0x%02X -> 0x%02X in FMMR reg, flash access timing "
                            "will be able to be set.",
                            first, first, second));
    tz.PutClockLine(Sprintf("FM->MR = 0x%02X;\t// enter flash access timing changing mode", second));
    tz.PutClockLine(Sprintf(accessLine, static_cast<int>(s.writeKey)));
    for (const char* note : s.accessNotes)
        tz.PutClockLine(note);
    tz.PutClockLine("FM->MR = 0;\t// exit flash access timing --> normal mode");
    tz.PutClockLine("");
}

// The MCLK choice, the first one for a stored choice beyond the list.
const TzMclkChoice& MclkChoice(const TzFamily& tz)
{
    const std::span<const TzMclkChoice> mclk = tz.ClockDesc().mclk;
    // A choice out of range falls back to entry 0, so the family's mclk list must never be empty.
    const bool listed = tz.mclkSel >= 0 && tz.mclkSel < static_cast<int>(mclk.size());
    return mclk[listed ? static_cast<std::size_t>(tz.mclkSel) : 0];
}

// An oscillator the family does not list yields 0, which the callers treat as stopped.
int OscFieldOf(const TzFamily& tz, TzSource osc)
{
    for (const TzOscField& field : tz.ClockDesc().oscillators)
        if (field.osc == osc)
            return tz.OscField(field.shift);
    return 0;
}

void WriteOscillators(TzFamily& tz, const TzSystemClockStyle& s)
{
    const TzMclkChoice& mclk = MclkChoice(tz);
    for (const TzOscLine& line : s.oscillators) {
        int field = OscFieldOf(tz, line.osc);
        // In this style a stopped oscillator gets no line, and the stored field only tells whether
        // it runs. The halving comes from the MCLK choice instead: a choice on this oscillator
        // with factor 0.5 gives 2 (EN_DIV2), while a stored 2 on an oscillator that MCLK does not
        // use is written as EN.
        if (s.onlyRunningOscillators) {
            if (field == 0)
                continue;
            field = mclk.source == line.osc && mclk.factor < 1.0 ? 2 : 1;
        } else if (field > 2) {
            // A two-bit field can also hold 3, which has no word; setting it to 0 writes STOP and
            // also keeps the whenOn line out.
            field = 0;
        }
        tz.PutClockLine(Sprintf(line.format, EnableWord(field)));
        if (field != 0 && line.whenOn)
            tz.PutClockLine(line.whenOn);
    }
    if (!s.onlyRunningOscillators)
        tz.PutClockLine("");
}

void WritePll(TzFamily& tz, const TzSystemClockStyle& s)
{
    // An empty pllNotes list switches the whole PLL block off for a style, even when the PLL is in
    // use.
    if (s.pllNotes.empty() || !tz.PllUsed())
        return;
    for (const char* note : s.pllNotes)
        tz.PutClockLine(note);
    tz.PutClockLine("// PLL frequency is " + CDev_Parent::FormatValue("%.3lf", false, nullptr, tz.pllHz));
    // Any nonzero pllInput selects the second code, so the two-entry table is never overrun; the
    // MCLK code in GenSystemClock is picked the same way.
    tz.PutClockLine(Sprintf(s.pllChange, s.pllInputCodes[tz.pllInput == 0 ? 0 : 1]));
    tz.PutClockLine(Sprintf(s.pllConfig, tz.pllPreDiv, tz.pllM, tz.pllN));
    tz.PutClockLine("");
}

void WriteClockItems(TzFamily& tz, const TzSystemClockStyle& s)
{
    const std::span<const TzSourceDesc> sources = tz.ClockDesc().sources;
    // Lines follow mccrOrder, not the order of the page's items; a clock without a description or
    // an item is passed over.
    for (const TzClock clock : tz.ClockDesc().mccrOrder) {
        const TzClockItemDesc* row = tz.ItemDesc(clock);
        const ClockItem* item = tz.Item(clock);
        if (!row || !item)
            continue;
        // As with MCLK, a source outside the list is written as the first one, so sources must not
        // be empty.
        const bool listed = item->source >= 0 && item->source < static_cast<int>(sources.size());
        const TzSourceDesc& source = sources[listed ? static_cast<std::size_t>(item->source) : 0];
        tz.PutClockLine(Sprintf(s.itemLine, row->mccrType, source.code, item->divisor));
    }
}

}  // namespace

// Writes nothing for a family without a system clock style. Otherwise the order matters: flash
// timing is set first, oscillators and PLL are started before MCLK is switched to them, and flash
// timing is set again for the new clock before the clock items.
void TzFamily::GenSystemClock()
{
    const TzSystemClockStyle* style = clock_.systemClock;
    if (!style)
        return;
    const TzSystemClockStyle& s = *style;
    PutClockLine("+void\tSystemClock_Config(void)\n{\n");
    WriteFlashBlock(*this, s, s.accessFirst);
    for (const char* line : s.preamble)
        PutClockLine(line);
    WriteOscillators(*this, s);
    WritePll(*this, s);
    PutClockLine(Sprintf(s.mclkChange, MclkChoice(*this).code[pllInput == 0 ? 0 : 1]));
    PutClockLine(Sprintf("SystemCoreClock = %d;\t// Lib. using this value", WholeHz(mclkHz)));
    PutClockLine(Sprintf("SystemPeriClock = %d;\t// Lib. using this value", WholeHz(mclkHz)));
    // Placed after the MCLK change, so the ring oscillator is not stopped before the switch to the
    // chosen source.
    if (s.ringStopLine && !OscOn(TzSource::Ring))
        PutClockLine(s.ringStopLine);
    PutClockLine("");
    WriteFlashBlock(*this, s, s.accessSecond);
    WriteClockItems(*this, s);
}
