// The steps every group's kinds are made of: the check loop over a kind's instances with the pin,
// pin-pair and time tests, the note of a value the generated code cannot carry, the marks a time
// gets without a clock, the fractional baud divisor, the clock divided by a register word, the
// Init_ writer with its tail, and the OPTION define list.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/FamilyFrame.h"

// ---- The check loop ---------------------------------------------------------------------------

// A test of one listed and enabled instance: logs its problems, sets `blame` to the entry its
// last failing problem blames, and returns false when one failed.
using InstanceCheck =
    std::function<bool(const std::string& entry, const RegImage& block, int instance, int& blame)>;

// For every instance whose entry is listed and enabled, `test` with a blame of -1 to start from;
// the blame it ends with is stored in the entry. TRUE when every instance passed.
bool CheckEachInstance(FamilyFrame& family, const BlockSpec& blockSpec, const InstanceCheck& test);

// A kind's test of one instance after its pins: logs its problem, sets `blame` and returns
// false, or returns true without a message.
using InstanceTest = bool (*)(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame);

// The common check form: for every listed and enabled instance the pin test with `rule`, then
// `further` (may be nullptr). TRUE when no instance failed.
bool CheckInstances(FamilyFrame& family, const BlockSpec& blockSpec, const FamilyFrame::PinRule& rule,
                    InstanceTest further);

// The pin rule of the checks that test no pins of their entry: CheckInstances then only runs
// the kind's own test.
inline constexpr FamilyFrame::PinRule kNoPinTest{false, false, false, FamilyFrame::Blame::None, nullptr};

// ---- Pin tests ----------------------------------------------------------------------------------

// Logs "%s : %s is not selected" for each of `functions` no pin has selected and blames the
// entry; false when one was missing. A function that starts with '_' follows the entry's name
// ("USART10" + "_TXD").
bool PinsSelected(FamilyFrame& family, const std::string& entry, const std::vector<std::string>& functions,
                  int& blame);
// The names of `pins` with the instance number after each ("SCK" gives "SCK0").
std::vector<std::string> NumberedPins(std::initializer_list<const char*> pins, int instance);

// The check of kinds whose required pins follow their settings: for every listed and enabled
// instance each function `pins` names for its block and number must be selected (blame: the
// entry), then, when `rateWrong` holds, TimeSettingWrong (blame: "Clock", the entry noted).
bool CheckPinsAndRate(FamilyFrame& family, const BlockSpec& blockSpec,
                      const std::function<std::vector<std::string>(const RegImage& block, int instance)>& pins,
                      const std::function<bool(const RegImage& block)>& rateWrong);

// The two signals of an I2C pin pair, each under up to two spellings ("SCL0" and "I2C0_SCL").
struct PinPair {
    const char* scl = nullptr;
    const char* sda = nullptr;
    const char* sclAlias = nullptr;
    const char* sdaAlias = nullptr;
};
// Exactly one pin for each signal of one of the pairs and none for the other (an alternative
// without names is no pair). Two SCL pins and no SDA pin would leave the bus without its data line.
bool PinPairSelected(const FamilyFrame& family, const PinPair& pair, const PinPair& alternative = {});
// Whether a pin of the device can carry a signal of the pair under one of its spellings. A pair
// message names an alternative pair only where the device has it.
bool PairOnPins(const FamilyFrame& family, const PinPair& pair);
// "%s : SCL clock frequency is too low." (0 kHz or less) or "... too high." (above 1000 kHz);
// neither fails a check nor moves its blame.
void ReportI2cSpeed(FamilyFrame& family, const std::string& entry, std::int32_t khz);

// ---- Times ----------------------------------------------------------------------------------------

// Whether a rate or time that the generated code carries was computed: above 0 and finite. The
// code writes any other as the page shows it ("Error").
bool Computed(double value);
// A divisor word that divides nothing: below 1 taken as a signed number, as in a timer never
// edited, whose generated prescaler would read "0 - 1".
bool DivisorUnset(std::uint32_t divisorWord);

// Logs "%s : Time setting is wrong" for the entry and blames the entry `blamed`; false. Alone, the
// message of a rate the kind computed but warns of (held at its limit).
bool TimeSettingMessage(FamilyFrame& family, const std::string& entry, const std::string& blamed, int& blame);
// A rate or time of the entry that its settings cannot give, so that the generated code carries
// it as the page shows it: the time message blaming the entry `blamed` ("Clock" when no clock
// drives it, the entry itself when its own divisor divides nothing), and the entry noted as not
// computable for the generation; false.
bool NotComputable(FamilyFrame& family, const std::string& entry, const std::string& blamed, int& blame);
// NotComputable blaming the "Clock" entry.
bool TimeSettingWrong(FamilyFrame& family, const std::string& entry, int& blame);

// For every listed and enabled instance: when `unset` holds for its block (a divisor of its
// internal clock that divides nothing) "Time setting is wrong" blaming the instance itself, else
// when `wrong` holds the same blaming "Clock"; both noted as not computable. TRUE when nothing
// was logged.
bool CheckTimes(FamilyFrame& family, const BlockSpec& blockSpec, const std::function<bool(const RegImage&)>& wrong,
                const std::function<bool(const RegImage&)>& unset = {});
template <bool (*Wrong)(const RegImage&)>
bool CheckTimes(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckTimes(family, blockSpec, Wrong);
}
template <bool (*Wrong)(const RegImage&), bool (*Unset)(const RegImage&)>
bool CheckTimes(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckTimes(family, blockSpec, Wrong, Unset);
}

// Whether one of the block's doubles `values` is marked wrong (below 0).
bool AnyTimeMarked(const RegImage& block, std::initializer_list<int> values);

// What a time or rate of 0 (one never typed) or of no number (a damaged project file) becomes
// without a clock: below 0, so that the page shows "Error" and the check reports it, and so
// small that the first fit with a clock holds it to its least, as from 0.
inline constexpr double kNoClockMark = -1e-9;
// A time or rate no clock gives is kept negated (0 and no number as kNoClockMark), so the page
// shows "Error" and the check reports it until a clock comes.
void MarkWithoutClock(double& time);
// The same for an entry that is no time of its own (a share of a period, a point within it):
// one of 0 stays 0 and one of no number becomes 0; the period marked beside it is what the
// check tells.
void MarkShareWithoutClock(double& value);
// Without a clock a counter can count (CountingClock) `time` is marked (MarkWithoutClock) and
// nothing is fitted; true when that is the case.
bool KeptWithoutClock(double hz, double& time);

// ---- Values a counter holds ------------------------------------------------------------------

// A value typed into a page that a fit turns into what a counter or divider gives is declared
// by its kind's items (ItemSpec) and told by the frame when the fit holds it; a fit's step says
// how far from what was typed it may lie.

// How far the rate `clockHz / divider` moves at the next divider, `divider + unit` (1 for a
// whole divider, 1/256 for one in 256ths): the step of a fitted rate. A fit that
// truncates its divider instead of taking the nearest lies up to one such step from what was
// asked, so it passes twice the step. 0 without a clock or a divider.
double DividerStep(double clockHz, double divider, double unit);

// ---- Clocks and divisors --------------------------------------------------------------------------

// An entry's clock that does not run (`runs` says whether it does at the settings at hand):
// "<entry> : its clock is 0Hz, set <setting>" with the settings of its page, else of the Clock
// page, that each start it (FamilyFrame::SettingsWhere), is logged and the entry noted as not
// computable; false. The caller blames. `same` names what `runs` tests where several entries
// test it (SettingsWhere).
bool ClockZeroTold(FamilyFrame& family, const std::string& entry, const std::function<bool()>& runs,
                   const std::string& same = {});

// A clock an entry needs: true while `clock` runs (above 0); else "<entry> : <name> frequency is
// 0Hz, set <setting>" (the settings that start it, as ClockZeroTold finds them) is logged, the
// entry is noted as not computable (what it derives from the clock cannot be), the blame goes to
// the entry `blamed` ("Clock" or the entry itself) and the result is false.
bool ClockRuns(FamilyFrame& family, ClockRef clock, const std::string& entry, const char* name, const std::string& blamed,
               int& blame);
// `clock` divided by `divisor`; 0 for a divisor below 1 or a clock that is 0, negative or not
// finite, so that a block still at its reset values shows "Error" instead of an unbounded rate.
double DividedClock(double clock, std::uint32_t divisor);
// The period in ms of `counts` ticks of `clock` Hz; 0 (shown as "Error") without a clock.
double CountsToMs(std::uint32_t counts, double clock);

// A baud divisor in 1/256 steps and the rate it gives.
struct FractionalDivisor {
    std::uint32_t whole = 0;     // 1 .. 65535
    std::uint32_t fraction = 0;  // 0 .. 255
    double achieved = 0.0;
};
// The divisor of `clockHz` (already divided down, e.g. PCLK / 32) for `rate`: clockHz / rate held
// to 1 .. 65535 + 255/256, so a rate of 0 or below the slowest gives the largest divisor and one
// above the clock gives 1. A clock that is 0, negative or not finite, or a rate that is not a
// number, gives 0 / 0 and an achieved rate of 0; nothing is divided by zero.
FractionalDivisor FractionalBaudDivisor(double clockHz, double rate);
// The step of a rate a fit gave by truncating the divider of `clockHz` to a multiple of
// `unit` (1, or 1/256), from `minDivider` to `maxDivider`: never slower than asked, it lies within
// one step of the rate typed (twice the step is passed); at an end of the range, with no divider
// on that side, a rate beyond what that end gives (by more than 10 millionths) is held.
double TruncatedRateStep(double typed, double achieved, double clockHz, double divider, double unit, double minDivider,
                         double maxDivider);
// The TruncatedRateStep of a rate FractionalBaudDivisor fitted to `whole` + `fraction`/256,
// giving `achieved`, from 1 to `largestWhole` + 255/256.
double FractionalBaudStep(double typed, std::uint32_t whole, std::uint32_t fraction, double achieved,
                          std::uint32_t largestWhole = 65535);

// The step of a rate a nearest fit gave by the whole `divider` (of `minDivider` to
// `maxDivider`) of `clockHz`: its step is the one to the next divider on the side of the rate
// typed, so that inside the range the fit lies within half of it; at an end of the range, with
// no divider on that side, a rate beyond what that end gives (by more than 10 millionths) is held.
double NearestRateStep(double typed, double achieved, double clockHz, double divider, double minDivider,
                       double maxDivider);

// The divider d in [minDivider, maxDivider] whose clock / d is nearest to `rate` (held to the
// rates those give first); of two as near the larger divider. 0 without a clock (0, negative or
// not finite) or a rate that is not a number.
std::uint32_t NearestRateDivider(double clockHz, double rate, std::uint32_t minDivider, std::uint32_t maxDivider);

// Fits the rate value[index] (Hz) to the divider q in [minDivider, maxDivider] whose
// clockHz / q is nearest (NearestRateDivider: a tie takes the larger divider; the rate is held
// to the rates those give first, so 0 gives the slowest); the low `width` bits of word[index]
// take q - 1 and value[index] the rate q gives. A negative rate is fitted by its magnitude, one
// that is no number as 0. Without a clock (0, negative or not finite) a positive rate is kept
// negated and the word left alone.
void FitRateDivider(RegImage& block, int index, int width, double clockHz, std::uint32_t minDivider,
                    std::uint32_t maxDivider);

// ---- Init_ functions ------------------------------------------------------------------------------

// What follows an Init_ function.
enum class InitTail {
    None,
    TemplateAlways,   // the handler template (its prototype in Peri.h), whatever the interrupts
    TemplateWhenIrq,  // the same when an interrupt field is set
    TableAlways,      // the handler table run into Peri.c (no prototype), whatever the interrupts
    TableWhenIrq,     // the same when an interrupt field is set
    StubAlways,       // the function closes on an empty handler named `stub`
    StubWhenIrq,      // the same, only when an interrupt field is set
};

struct InitForm {
    const char* function;  // name; "%d" or "$i" take the instance
    InitTail tail = InitTail::None;
    const char* stub = nullptr;    // head of the empty handler; "$i" takes the instance
    const char* buffer = nullptr;  // a line written before the function, followed by an empty line
};

struct InitTables {
    const PropDesc* fields;
    const CodeLine* body;
    const CodeLine* handler = nullptr;  // handler table (InitTail::Table*)
    const char* callback = nullptr;     // handler template (InitTail::Template*)
};

// The Init_ function of one instance: its call in Init.c, head in Peri.c and prototype in Peri.h,
// the body from the code table with the instance's number, then the tail. Nothing without a body.
void WriteInit(FamilyFrame& family, const RegImage& block, int instance, const InitTables& tables, const InitForm& form);
// The same from a kind's own tables.
void WriteInit(FamilyFrame& family, const RegImage& block, int instance, const Kind& kind, const InitForm& form);
// The tail that writes the kind's own handler, whatever the interrupts: its table when it has one,
// else its template.
InitTail HandlerOf(const Kind& kind);

// ---- OPTION ---------------------------------------------------------------------------------------

// The define list of an OPTION page: `head` followed by the code string of every option's held
// value in table order (groups and empty strings skipped, at most 255 rows), joined by commas.
std::string OptionDefineList(const std::string& head, const PropDesc* table, const RegImage& block);
