// Init_TIMER1<n> and Init_TIMER2<n> of the PLL families from their texts.
#include "kinds/shared_tq6b60/TimerCode.h"

#include <string>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b50/TimerParts.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace pages;
using namespace tq6b50;
using pll_code::NameOf;
using pll_code::Unsigned;

namespace pll_timers {

namespace {

using L = TimerLine;

// Writes one timer's Init_ function from a TimerCode, which holds the driver's texts and a list of
// lines for each mode. Write looks up the list for the mode in the control word and passes its
// entries to Line, which fills each text from the block. Interrupt lines, the counter clear and
// the start follow, and the handler comes after the function is closed. The writer keeps
// references to its arguments, so it must not outlive them; WriteTimerInit uses it as a temporary.
class Writer {
public:
    Writer(FamilyFrame& family, const RegImage& b, int n, const TimerCode& c)
        : f_(family), b_(b), n_(n), c_(c), w_(b.word[kTimerCtrl])
    {
    }

    void Line(TimerLine line) const
    {
        const bool external = Bit(w_, kTimerExtClockBit);
        switch (line) {
        case L::Declaration: f_.WritePeriLine("%s", c_.declarations[Mode()]); break;
        case L::Blank: f_.WritePeriLine(""); break;
        case L::Clock:
            // The comparison picks the rule: under FirstInstance only instance 0 writes the line,
            // even with an external clock; otherwise an instance writes it when its external-clock
            // bit is clear.
            if (c_.clockWhen == ClockLineWhen::FirstInstance ? n_ == 0 : !external)
                f_.WritePeriLine(c_.clock, c_.clockNames[ClockSourceOf(b_) != 0]);
            break;
        case L::Memset: f_.WritePeriLine("%s", c_.memset); break;
        case L::CaptureSource:
            // A later instance writes nothing here, even if its mode lists the line.
            if (n_ == 0)
                f_.WritePeriLine(c_.captureSource, NameOf(c_.captureSourceNames, Field(w_, 9, 2)));
            break;
        case L::ClockSelect: f_.WritePeriLine(c_.clockSelect, c_.clockSelectNames[external]); break;
        case L::Prescaler: f_.WritePeriLine(c_.prescaler, Unsigned(b_.word[kTimerDivisor])); break;
        case L::ACount: f_.WritePeriLine(c_.aCount, Unsigned(b_.word[kTimerPeriodCount])); break;
        case L::BCount: f_.WritePeriLine(c_.bCount, Unsigned(b_.word[kTimerDutyCount])); break;
        // The bit is the index: clear takes the first name (high), set the second (low).
        case L::StartLevel: f_.WritePeriLine(c_.startLevel, c_.startLevelNames[Bit(w_, kTimerStartLowBit)]); break;
        case L::CaptureEdge: f_.WritePeriLine(c_.captureEdge, NameOf(c_.captureEdgeNames, Field(w_, 6, 2))); break;
        case L::ClearCapture: f_.WritePeriLine(c_.clearCapture, n_); break;
        case L::Init: f_.WritePeriLine(c_.inits[Mode()], n_); break;
        }
    }

    void Write() const
    {
        f_.BeginInitFunction(c_.function, n_);
        for (TimerLine line : c_.modes[Mode()])
            Line(line);
        const bool match = Bit(w_, kTimerMatchIrqBit), capture = Bit(w_, kTimerCaptureIrqBit);
        // One interrupt is enough for the NVIC lines, which are written once even when both are
        // set. The same condition guards the handler below.
        if (match || capture) {
            f_.WritePeriLine("");
            if (match)
                f_.WritePeriLine(c_.interrupts[0], n_);
            if (capture)
                f_.WritePeriLine(c_.interrupts[1], n_);
            pages::WriteNvicLines(f_, Sprintf(c_.irq, n_), c_.priority, false);
        }
        // Clear and start are written last, so the timer starts with its configuration and
        // interrupts already set up.
        f_.WritePeriLine(c_.clearCounter, n_);
        f_.WritePeriLine(c_.start, n_);
        f_.EndInitFunction("");
        if (match || capture)
            f_.WriteHandlerTemplate(c_.handler, n_);
    }

private:
    // Two bits give 0 to 3, so indexing the four-entry arrays of TimerCode stays in range.
    std::uint32_t Mode() const { return Field(w_, 12, 2); }

    FamilyFrame& f_;
    const RegImage& b_;
    const int n_;
    const TimerCode& c_;
    const std::uint32_t w_;
};

}  // namespace

std::uint32_t ClockSourceOf(const RegImage& block)
{
    constexpr int kSourceWord = 6;
    // The whole word is compared, so a stored 7 becomes 0, the selector.
    return block.word[kSourceWord] < 3 ? block.word[kSourceWord] : 0;
}

void WriteTimerInit(FamilyFrame& family, const RegImage& block, int n, const TimerCode& code)
{
    Writer(family, block, n, code).Write();
}

}  // namespace pll_timers
