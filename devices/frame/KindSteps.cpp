// The steps every group's kinds are made of.
#include "frame/KindSteps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CDev_Parent.h"
#include "TextUtil.h"
#include "frame/PageParts.h"
#include "frame/TimerFit.h"

// ---- The check loop ---------------------------------------------------------------------------

bool CheckEachInstance(FamilyFrame& family, const BlockSpec& blockSpec, const InstanceCheck& test)
{
    const auto blocks = family.Blocks(blockSpec.id);
    bool ok = true;
    // Both bounds hold: a description that counts more instances than the family has blocks stops
    // at the last block instead of reading past it.
    for (int n = 0; n < blockSpec.count && n < static_cast<int>(blocks.size()); ++n) {
        const std::string name = FamilyFrame::InstanceName(blockSpec, n);
        const int entry = family.EnabledEntry(name);
        // An entry that is skipped keeps the blame it already had; only tested ones are written
        // below.
        if (entry < 0)
            continue;
        int blame = -1;
        const bool good = test(name, blocks[static_cast<std::size_t>(n)], n, blame);
        // Stored after a pass too, so the -1 set above replaces a blame left by an earlier check.
        family.SetBlame(entry, blame);
        // The test has already run by now, so one failing instance does not keep the later ones
        // from being tested and logged.
        ok = ok && good;
    }
    return ok;
}

bool CheckInstances(FamilyFrame& family, const BlockSpec& blockSpec, const FamilyFrame::PinRule& rule,
                    InstanceTest further)
{
    // The unnamed parameter is the instance number, which neither test below takes.
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& block, int, int& blame) {
        bool good = family.CheckEntryPins(entry, rule, blame);
        // Runs even after a failed pin test, so both problems are logged in one check; a blame it
        // sets replaces the one from the pins.
        if (further && !further(family, entry, block, blame))
            good = false;
        return good;
    });
}

// ---- Pin tests ----------------------------------------------------------------------------------

bool PinsSelected(FamilyFrame& family, const std::string& entry, const std::vector<std::string>& functions,
                  int& blame)
{
    bool ok = true;
    for (const std::string& name : functions) {
        // The empty test comes first because name[0] is only worth comparing where there is a
        // character.
        const std::string function = !name.empty() && name[0] == '_' ? entry + name : name;
        if (family.CountPinsUsing(function) != 0)
            continue;
        family.LogMessage("%s : %s is not selected", entry, function);
        blame = family.FindPeri(entry);
        ok = false;
    }
    return ok;
}

std::vector<std::string> NumberedPins(std::initializer_list<const char*> pins, int instance)
{
    std::vector<std::string> names;
    for (const char* pin : pins)
        names.push_back(pin + std::to_string(instance));
    return names;
}

bool CheckPinsAndRate(FamilyFrame& family, const BlockSpec& blockSpec,
                      const std::function<std::vector<std::string>(const RegImage& block, int instance)>& pins,
                      const std::function<bool(const RegImage& block)>& rateWrong)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& block, int n, int& blame) {
        bool good = PinsSelected(family, entry, pins(block, n), blame);
        // Tested whether or not a pin was missing. When both fail, TimeSettingWrong overwrites the
        // entry's blame with the one for "Clock".
        if (rateWrong && rateWrong(block))
            good = TimeSettingWrong(family, entry, blame);
        return good;
    });
}

namespace {

int Used(const FamilyFrame& family, const char* function)
{
    // A spelling left at nullptr counts no pins, so a pair may go without aliases.
    return function ? family.CountPinsUsing(function) : 0;
}

int Signal(const FamilyFrame& family, const char* name, const char* alias)
{
    // The spellings are summed, so a signal selected once under each of them counts 2 and fails
    // the test for exactly one pin.
    return Used(family, name) + Used(family, alias);
}

bool OnlyPair(const FamilyFrame& family, const PinPair& pair, const PinPair& other)
{
    // The test of pair.scl keeps a pair without names from being selected, while as `other` such a
    // pair counts 0 everywhere and blocks nothing.
    return pair.scl && Signal(family, pair.scl, pair.sclAlias) == 1 && Signal(family, pair.sda, pair.sdaAlias) == 1 &&
           Signal(family, other.scl, other.sclAlias) == 0 && Signal(family, other.sda, other.sdaAlias) == 0;
}

}  // namespace

bool PinPairSelected(const FamilyFrame& family, const PinPair& pair, const PinPair& alternative)
{
    // Asked both ways round. With pins of both pairs selected neither side holds, since each wants
    // the other at 0.
    return OnlyPair(family, pair, alternative) || OnlyPair(family, alternative, pair);
}

bool PairOnPins(const FamilyFrame& family, const PinPair& pair)
{
    // Spellings without a name are passed over, and a result of 0 or less from the search counts
    // as no pin.
    for (const char* name : {pair.scl, pair.sda, pair.sclAlias, pair.sdaAlias})
        if (name && family.FindPinByFunc(name, 0) > 0)
            return true;
    return false;
}

void ReportI2cSpeed(FamilyFrame& family, const std::string& entry, std::int32_t khz)
{
    if (khz <= 0)
        family.LogMessage("%s : SCL clock frequency is too low.", entry);
    else if (khz > 1000)
        family.LogMessage("%s : SCL clock frequency is too high.", entry);
}

// ---- Times ----------------------------------------------------------------------------------------

bool Computed(double value) { return value > 0 && std::isfinite(value); }

// The cast makes the upper half of the range negative: 0 and 0xFFFFFFFF (-1) are unset, 1 is a
// divisor.
bool DivisorUnset(std::uint32_t divisorWord) { return static_cast<std::int32_t>(divisorWord) < 1; }

bool TimeSettingMessage(FamilyFrame& family, const std::string& entry, const std::string& blamed, int& blame)
{
    // The result is the constant false, so that a check can log, blame and fail in one return
    // statement. The entry is not noted as not computable here; NotComputable adds that.
    family.LogMessage("%s : Time setting is wrong", entry);
    blame = family.FindPeri(blamed);
    return false;
}

bool NotComputable(FamilyFrame& family, const std::string& entry, const std::string& blamed, int& blame)
{
    family.NoteNotComputable(entry);
    return TimeSettingMessage(family, entry, blamed, blame);
}

namespace {

// "set A or B" of the settings that start a clock, "" where none does alone.
std::string WhatStarts(FamilyFrame& family, const std::string& entry, const std::function<bool()>& runs,
                       const std::string& same)
{
    // `runs` is handed on as a function, not as its result, so that it can be asked again for each
    // setting tried.
    return FamilyFrame::SetText(family.SettingsWhere(entry, runs, same));
}

}  // namespace

bool ClockZeroTold(FamilyFrame& family, const std::string& entry, const std::function<bool()>& runs,
                   const std::string& same)
{
    family.PutLogMessageWhole(entry + " : its clock is 0Hz", ", ", WhatStarts(family, entry, runs, same));
    family.NoteNotComputable(entry);
    return false;
}

bool ClockRuns(FamilyFrame& family, ClockRef clock, const std::string& entry, const char* name, const std::string& blamed,
               int& blame)
{
    // Holds the clock by value and reads its frequency anew at each call, as WhatStarts needs the
    // test itself and not one answer.
    const auto runs = [&family, clock] { return family.ClockHz(clock) > 0; };
    if (runs())
        return true;
    // The key is the clock's number and index, so entries on one clock share it: Pclk gives "clock
    // 3.0", while selector outputs 0 and 1 give "clock 9.0" and "clock 9.1" and stay apart.
    const std::string same = Sprintf("clock %d.%d", static_cast<int>(clock.name), clock.index);
    family.PutLogMessageWhole(Sprintf("%s : %s frequency is 0Hz", entry, name), ", ", WhatStarts(family, entry, runs, same));
    family.NoteNotComputable(entry);
    blame = family.FindPeri(blamed);
    return false;
}

bool TimeSettingWrong(FamilyFrame& family, const std::string& entry, int& blame)
{
    // A time not computed while the bus clock its block is bound to does not run is told as that
    // clock, with the settings that start it: no time setting of the entry's own makes it right.
    // A selector's or an oscillator's binding may not be the clock the kind counts (a watchdog
    // on its own oscillator), so only a bus clock is told so.
    // The frame's own names are the bus clocks' ("MCLK", "HCLK", "PCLK"); none for the rest.
    const ClockRef clock = family.EntryClock(entry);
    // The qualified name calls FamilyFrame's own function even where a family overrides it, so a
    // name a family adds for another clock does not pass for a bus clock below.
    const std::string bus = family.FamilyFrame::ClockSetting(clock);
    if (!bus.empty() && !(family.ClockHz(clock) > 0))
        return ClockRuns(family, clock, entry, bus.c_str(), "Clock", blame);
    return NotComputable(family, entry, "Clock", blame);
}

bool CheckTimes(FamilyFrame& family, const BlockSpec& blockSpec, const std::function<bool(const RegImage&)>& wrong,
                const std::function<bool(const RegImage&)>& unset)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& block, int, int& blame) {
        // Asked first and returned from, so an entry with both problems logs one message, blaming
        // itself. `unset` may be empty; `wrong` is called without a test and must be given.
        if (unset && unset(block))
            return NotComputable(family, entry, entry, blame);
        return !wrong(block) || TimeSettingWrong(family, entry, blame);
    });
}

bool AnyTimeMarked(const RegImage& block, std::initializer_list<int> values)
{
    // 0 and NaN are not below 0 and would pass here, which is why MarkWithoutClock turns both into
    // kNoClockMark.
    for (int v : values)
        if (block.value[v] < 0)
            return true;
    return false;
}

void MarkWithoutClock(double& time)
{
    // A time already below 0 matches neither branch, so marking twice does not flip it back: 5
    // becomes -5 and stays -5. The magnitude survives for the fit once a clock is there.
    if (!std::isfinite(time) || time == 0)
        time = kNoClockMark;
    else if (time > 0)
        time = -time;
}

void MarkShareWithoutClock(double& value)
{
    // A negative share is left as it is, so repeated marking keeps the mark.
    if (!std::isfinite(value))
        value = 0.0;
    else if (value > 0)
        value = -value;
}

bool KeptWithoutClock(double hz, double& time)
{
    // True tells the caller to stop: the time is marked and there is nothing to divide.
    if (CountingClock(hz) > 0)
        return false;
    MarkWithoutClock(time);
    return true;
}

// ---- Values a counter holds ----------------------------------------------------------------------

double DividerStep(double clockHz, double divider, double unit)
{
    // 0 stands for a step that is not known, as ItemSpec::step has it.
    if (!Computed(clockHz) || !Computed(divider) || !Computed(unit))
        return 0.0;
    // With 1 MHz, a divider of 4 and a unit of 1 this is 250000 - 200000 = 50000 Hz. The step
    // shrinks as the divider grows.
    return clockHz / divider - clockHz / (divider + unit);
}

// ---- Clocks and divisors --------------------------------------------------------------------------

double DividedClock(double clock, std::uint32_t divisor)
{
    // The divisor is unsigned here, so only 0 is refused; a word that DivisorUnset reads as
    // negative would divide as a huge number.
    if (divisor < 1 || !std::isfinite(clock) || clock <= 0)
        return 0.0;
    return clock / divisor;
}

double CountsToMs(std::uint32_t counts, double clock)
{
    if (!std::isfinite(clock) || clock <= 0)
        return 0.0;
    // The factor 1000.0 makes the product a double, so large counts do not overflow 32 bits. 48000
    // counts at 48 MHz give 1 ms.
    return counts * 1000.0 / clock;
}

FractionalDivisor FractionalBaudDivisor(double clockHz, double rate)
{
    constexpr double kLargest = 65535.99609375;  // 65535 + 255/256
    // Written as a negated comparison so that a NaN clock is refused along with 0 and negative
    // ones.
    if (!(clockHz > 0) || !std::isfinite(clockHz) || std::isnan(rate))
        return {};
    // The ends are taken as they are rather than divided through, which would land a hair below
    // the largest divisor and lose its last 1/256.
    const double d = rate <= clockHz / kLargest ? kLargest : rate >= clockHz ? 1.0 : clockHz / rate;
    FractionalDivisor r;
    r.whole = static_cast<std::uint32_t>(std::trunc(d));
    // Truncated, not rounded, so the fraction stays below 256 and needs no carry into `whole`. For
    // 1.5 MHz and 115200 the divisor 13.0208 gives 13 and 5/256, and a rate of about 115211.5, a
    // little above the one asked.
    r.fraction = static_cast<std::uint32_t>(std::trunc((d - r.whole) * 256.0));
    r.achieved = clockHz / (r.whole + r.fraction / 256.0);
    return r;
}

namespace {

// The step of a fit at an end of its range with the rate typed beyond it: 20 millionths of it,
// so that a whole number typed next to the end (166667 for 166666.667) is not held.
double EndStep(double achieved) { return 2e-5 * achieved; }

// Whether a fit at `divider` lies at the end of its range on the side of the rate typed: no
// divider there comes nearer.
bool AtEnd(double typed, double achieved, double divider, double minDivider, double maxDivider)
{
    // A faster rate needs a smaller divider, so the lower bound is the end that counts there, and
    // the upper one for a slower or equal rate.
    return typed > achieved ? divider <= minDivider : divider >= maxDivider;
}

}  // namespace

double TruncatedRateStep(double typed, double achieved, double clockHz, double divider, double unit, double minDivider,
                         double maxDivider)
{
    // Doubled because a miss is judged against half the step. 1 MHz for 260000 truncates 3.85 to 3
    // and gives 333333; the step to 4 is 83333, and the miss of 73333 lies within it.
    return AtEnd(typed, achieved, divider, minDivider, maxDivider) ? EndStep(achieved)
                                                                    : 2 * DividerStep(clockHz, divider, unit);
}

double FractionalBaudStep(double typed, std::uint32_t whole, std::uint32_t fraction, double achieved,
                          std::uint32_t largestWhole)
{
    const double divisor = whole + fraction / 256.0;
    // The rate times its divisor gives back the clock, so the caller need not pass it. For the
    // all-zero result of a fit without a clock the step comes out as 0.
    return TruncatedRateStep(typed, achieved, achieved * divisor, divisor, 1.0 / 256, 1, largestWhole + 255.0 / 256);
}

double NearestRateStep(double typed, double achieved, double clockHz, double divider, double minDivider,
                       double maxDivider)
{
    // For a faster rate the neighbour is the divider below, so the step is measured from there.
    // With 1 MHz at divider 4 and 280000 typed it is 333333 - 250000 = 83333, and the miss of
    // 30000 is under half. AtEnd has already ruled out going below `minDivider`.
    return AtEnd(typed, achieved, divider, minDivider, maxDivider)
               ? EndStep(achieved)
               : DividerStep(clockHz, typed > achieved ? divider - 1 : divider, 1);
}

std::uint32_t NearestRateDivider(double clockHz, double rate, std::uint32_t minDivider, std::uint32_t maxDivider)
{
    // The bounds are tested because a `minDivider` of 0 would divide by zero and reversed bounds
    // are not allowed in std::clamp. 0 is free to mean failure, as real dividers start at 1.
    if (!(clockHz > 0) || !std::isfinite(clockHz) || std::isnan(rate) || minDivider < 1 || maxDivider < minDivider)
        return 0;
    const double t = std::clamp(rate, clockHz / maxDivider, clockHz / minDivider);
    // Held a second time since rounding in the division can put the quotient just outside the
    // bounds.
    const double n = std::clamp(std::trunc(clockHz / t), static_cast<double>(minDivider), static_cast<double>(maxDivider));
    // Compares distances in rate, not in divider. For 1 MHz and 290000 the quotient 3.45 would
    // round to 3, but 333333 misses by 43333 and 250000 by 40000, so 4 is taken.
    if (n < maxDivider && std::fabs(t - clockHz / n) >= std::fabs(t - clockHz / (n + 1)))
        return static_cast<std::uint32_t>(n) + 1;
    return static_cast<std::uint32_t>(n);
}

void FitRateDivider(RegImage& b, int index, int width, double clockHz, std::uint32_t minDivider,
                    std::uint32_t maxDivider)
{
    double& rate = b.value[index];
    if (KeptWithoutClock(clockHz, rate))
        return;
    // The magnitude brings back a rate that was kept negated while no clock ran; kNoClockMark
    // becomes a tiny rate and so takes the largest divider.
    const double asked = std::isnan(rate) ? 0.0 : std::fabs(rate);
    const std::uint32_t q = NearestRateDivider(clockHz, asked, minDivider, maxDivider);
    if (q == 0)
        return;
    // The field holds the divider less one, so `maxDivider` must not exceed 2 to the power
    // `width`: 256 for 8 bits.
    pages::SetField(b.word[index], 0, width, q - 1);
    // From here on the value is the rate given, no longer the one typed, so a later fit starts
    // from this one.
    rate = clockHz / q;
}

// ---- Init_ functions ------------------------------------------------------------------------------

void WriteInit(FamilyFrame& family, const RegImage& block, int instance, const InitTables& tables, const InitForm& form)
{
    if (!tables.body || !form.function)
        return;
    if (form.buffer) {
        family.WritePeriLine("%s", form.buffer);
        family.WritePeriLine("%s", "");
    }
    // Decided from the fields before the body is written, since the declaration comes ahead of the
    // function; `irq` is only known after EmitCodeTable has run.
    const bool templateTail = form.tail == InitTail::TemplateAlways ||
                              (form.tail == InitTail::TemplateWhenIrq && CDev_Parent::InterruptEnabled(block, tables.fields));
    if (templateTail && tables.callback)
        family.DeclareHandlerTemplate(tables.callback, instance);
    // Sprintf fills a "%d" first, then ExpandTemplate a "$i", so a form may use either.
    family.PutBeginInitFunction(CDev_Parent::ExpandTemplate(Sprintf(form.function, instance), instance));
    const bool irq = family.EmitCodeTable(block, instance, tables.fields, tables.body, false);
    // A stub is written as part of the function's end, which is why the stub tails take no part in
    // the tests below.
    const bool stub = form.stub && (form.tail == InitTail::StubAlways || (form.tail == InitTail::StubWhenIrq && irq));
    family.PutEndInitFunction(stub ? CDev_Parent::ExpandTemplate(form.stub, instance) : "");
    const bool always = form.tail == InitTail::TemplateAlways || form.tail == InitTail::TableAlways;
    // InitTail::None and the stub tails can get past this with an interrupt set, but match neither
    // of the tests that follow.
    if (!always && !irq)
        return;
    if ((form.tail == InitTail::TableAlways || form.tail == InitTail::TableWhenIrq) && tables.handler)
        family.EmitCodeTable(block, instance, tables.fields, tables.handler, false);
    if ((form.tail == InitTail::TemplateAlways || form.tail == InitTail::TemplateWhenIrq) && tables.callback)
        family.WriteHandlerTemplate(tables.callback, instance);
}

void WriteInit(FamilyFrame& family, const RegImage& block, int instance, const Kind& kind, const InitForm& form)
{
    WriteInit(family, block, instance, InitTables{kind.fields, kind.body, kind.handler, kind.callback}, form);
}

InitTail HandlerOf(const Kind& kind)
{
    // A kind with neither a table nor a template is given TemplateAlways too, and WriteInit then
    // writes no handler because `callback` is null.
    return kind.handler ? InitTail::TableAlways : InitTail::TemplateAlways;
}

// ---- OPTION ---------------------------------------------------------------------------------------

std::string OptionDefineList(const std::string& head, const PropDesc* table, const RegImage& block)
{
    std::string defines = head;
    // A null table leaves `head` alone, and the row limit ends the walk over a table without an
    // end mark.
    for (int i = 0; table && i < 255 && table[i].kind != kFieldEnd; ++i) {
        if (table[i].id == 0)
            continue;
        const std::uint32_t v = CDev_Parent::HeldValue(block, table[i]);
        // A held value beyond the row's texts is treated as one without code, so it is not used as
        // an index.
        const char* code = v < static_cast<std::uint32_t>(kTableTexts) ? table[i].code[v] : nullptr;
        if (!code || !*code)
            continue;
        // The comma goes before an item and only after something: an empty head with A and B gives
        // "A,B", a head of X gives "X,A,B".
        if (!defines.empty())
            defines += ',';
        defines += code;
    }
    return defines;
}
