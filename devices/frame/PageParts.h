// Pieces of the pages a kind builds in code: a page builder, edits given as tables of rows, the
// refresh of one item per group, the time and clock texts, the lines their generators share and
// the record of a code-built kind. The checks and fits are in frame/KindSteps.h and
// frame/TimerFit.h.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "frame/Kind.h"
#include "frame/KindSteps.h"
#include "frame/TimerFit.h"

class FamilyFrame;
class Property;
class PropertyGrid;

namespace pages {

// Builds a page group by group; each group is expanded and added when the next one opens or
// the builder ends.
class PageBuilder {
public:
    explicit PageBuilder(PropertyGrid* grid);
    ~PageBuilder();
    PageBuilder(const PageBuilder&) = delete;
    PageBuilder& operator=(const PageBuilder&) = delete;

    void Group(const char* name);
    // A choice among `texts` (ended by nullptr); a value outside them shows the first text.
    void Choice(const char* name, const char* const* texts, std::uint32_t value, const char* description);
    // One of the ten two-state pairs; `on` picks the second text.
    void TwoState(const char* name, int pair, bool on);
    void Text(const char* name, const std::string& value, const char* description, bool enabled = true);
    // A text item whose edit reads the value as hexadecimal, and takes what reads so up to
    // `largest`, what its field holds (an item whose edit holds a larger number to its end
    // leaves it at its default: any).
    void Hex(const char* name, const std::string& value, const char* description, std::uint32_t largest = 0xFFFFFFFFu);
    // A text item starting at 0.0 shown as "%.6lf", which the refresh fills: a time, rate or
    // frequency typed, which takes a number above 0 (inside the range it states).
    void Number(const char* name, const char* description, bool enabled = true);
    // A whole rate typed ("Baudrate"), shown as `value`: a whole number above 0.
    void WholeRate(const char* name, const std::string& value, const char* description);
    // A Number whose edit takes a negative number by its magnitude: any number but 0.
    void MagnitudeNumber(const char* name, const char* description);

private:
    void Close();
    PropertyGrid* grid_;
    std::unique_ptr<Property> group_;
};

constexpr int kPairDisableEnable = 0;
constexpr int kPairLowHigh = 4;

enum class EditAction {
    Field,     // the field (word, shift, width) takes the choice index
    Flag,      // bit `shift` of the word set when the choice index is not 0
    LowFlag,   // bit `shift` set by the first choice ("Low"), cleared by any other
    Whole,     // the whole word takes the choice index
    Time,      // value[word] takes the number read ("%lf") when it is greater than 0
    Divisor,   // the whole word takes the number read ("%d") held to 1 .. max
    Hex12,     // the whole word takes the low 12 bits of the number read as hexadecimal
};

struct EditRow {
    const char* group;
    const char* item;
    EditAction action;
    int word;
    int shift = 0;
    int width = 1;
    int max = 4096;  // the largest divisor of a Divisor row
};

// Applies the edit through the first row whose group and item match (no regard to case);
// false when no row matches. A text that is not a number keeps the old value.
bool ApplyEditRows(std::span<const EditRow> rows, RegImage& block, const PageEdit& edit);

void SetField(std::uint32_t& word, int shift, int width, std::uint32_t value);
std::uint32_t Field(std::uint32_t word, int shift, int width);
bool Bit(std::uint32_t word, int bit);

// A group added to the page expanded; a text item added to a group, greyed when not enabled.
void AddGroup(PropertyGrid* grid, std::unique_ptr<Property> group);
Property* AddText(Property* group, const std::string& name, const std::string& value, const char* help,
                  bool enabled = true);
// Sets item `index` of `group`, when it has one, to `text`.
void SetItem(Property* group, int index, const std::string& text);
// Sets item `index` of every top-level group named `group` (no regard to case) to `text`.
void SetGroupItem(PropertyGrid* grid, const char* group, int index, const std::string& text);
// A time in ms with three decimals, "Error" when it is 0 or less.
std::string TimeText(double ms);
// A clock in Hz shown in MHz with three decimals, "Stop" when it is 0 or less.
std::string FreqText(double hz);
// A frequency in Hz as a project file keeps it ("%lf", to the micro-hertz), for one typed in MHz
// or found by a search: the project opened again then computes what this session computes
// (4.1 MHz is 4100000 Hz, not the 4099999.9999999995 its product gives). Values that are not
// finite stay as they are.
double KeptHz(double hz);
// The first line of the watchdog, watch-timer and wake-up-timer functions.
void WriteIntervalComment(FamilyFrame& family, double ms);
// The NVIC priority and enable lines of interrupt `irq` ("TIMER12", "WDT"), then its mask line
// when `maskLine` (the TQ6B50x variant; the PLL families have none).
void WriteNvicLines(FamilyFrame& family, const std::string& irq, int priority, bool maskLine = true);

}  // namespace pages
