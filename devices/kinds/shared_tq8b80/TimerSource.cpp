// The timers' clock source and the page steps on it.
#include "kinds/shared_tq8b80/TimerSource.h"

#include "frame/PageParts.h"

namespace shared_tq8b80 {

namespace {

// Reads and writes the 3-bit source code in word 0, folds its eight codes into six page choices,
// and blanks the times on the page while the pin is the clock.
constexpr int kSourceShift = 4, kSourceWidth = 3;

}  // namespace

std::uint32_t TimerSource(const RegImage& block) { return pages::Field(block.word[kTimerCtrl], kSourceShift, kSourceWidth); }

bool TimerPinClock(const RegImage& block) { return TimerSource(block) >= kPinSource; }

std::uint32_t TimerSourceChoice(std::uint32_t code)
{
    // Codes 5 and 7 share a choice with 4 and 6: 5 gives choice 4, 7 gives choice 5.
    return code < kExternalSource ? code : code < kPinSource ? 4 : 5;
}

void SetTimerSource(RegImage& block, int choice)
{
    // Choice 4 is stored as code 4, so picking a choice again turns code 5 into 4 and 7 into 6.
    if (choice >= 0 && choice <= 5)
        pages::SetField(block.word[kTimerCtrl], kSourceShift, kSourceWidth,
                        choice == 5 ? kPinSource : static_cast<std::uint32_t>(choice));
}

void ShowTimerTimes(PropertyGrid* grid, const char* group, const RegImage& block, std::span<const int> times)
{
    const bool pinClock = TimerPinClock(block);
    for (std::size_t i = 0; i < times.size(); ++i)
        pages::SetGroupItem(grid, group, static_cast<int>(i), pinClock ? "-" : pages::TimeText(block.value[times[i]]));
}

}  // namespace shared_tq8b80
