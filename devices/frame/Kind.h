// A peripheral kind as the family frame runs it: its page (from a field table or built in code),
// its edit, its block defaults, its check, its derived values and its generator. A kind lives
// once in devices/kinds/<kind>_<variant>/ and every family that shares the variant lists the
// same record; a member left empty means "not built" (an empty page, no check, nothing derived,
// nothing generated).
#pragma once

#include <string>

#include "Records.h"
#include "frame/ItemSpec.h"

class FamilyFrame;
class PropertyGrid;

// One edit of a page as the dispatch hands it on: the group (empty for a top-level item), the
// item, the value text, the index of the value among the item's choices and, for an item whose
// declaration takes a number, the number the frame read (it hands on no edit it refuses).
struct PageEdit {
    std::string group;
    std::string item;
    std::string value;
    int choice = 0;
    double number = 0;
    bool read = false;  // `number` is what the item's declaration read
};

struct BlockSpec;

// The clocks a kind counts with, by name. A family binds each of its blocks to one of them in
// its description (BlockSpec::clock) and answers for every name it has through
// FamilyFrame::ClockHz; a name the family lacks is 0 Hz.
enum class Clock : unsigned char {
    None,
    Mclk,
    Hclk,
    Pclk,
    // Oscillator outputs as they run (0 while stopped): the low-speed internal oscillator, the
    // sub crystal, the high-speed internal oscillator, the main crystal, the PLL.
    Lsi,
    Lse,
    Hsi,
    Hse,
    Pll,
    // Output `index` of the family's peripheral clock selectors (MCCR registers, clock items).
    Selector,
    // External clock input `index` of the family's counters.
    External,
};

struct ClockRef {
    Clock name = Clock::None;
    int index = 0;
};

struct Kind {
    // Field table of the page; also the table a code-template body reads.
    const PropDesc* fields = nullptr;
    // What each editable item of the page takes (a field's row of `fields` says it for its item)
    // and, for a time, rate, frequency, share or divisor, that quantity and where what was asked
    // and what the code gets are.
    ItemSpecs items{};
    // Page built in code; nullptr: the field engine over `fields`.
    bool (*build)(FamilyFrame& family, PropertyGrid* grid, RegImage& block, int instance) = nullptr;
    // On<Kind>PropChanged; nullptr: ApplyFieldEdit over `fields`.
    bool (*change)(FamilyFrame& family, RegImage& block, const PageEdit& edit, int instance) = nullptr;
    // The page's refresh; nullptr: the field engine over `fields`.
    bool (*refresh)(FamilyFrame& family, PropertyGrid* grid, RegImage& block, int instance) = nullptr;
    // Defaults of one block after it was zeroed.
    void (*reset)(RegImage& block, int instance) = nullptr;
    // Check<Kind> over every instance: logs through LogMessage, sets blames; TRUE when it logged nothing.
    bool (*check)(FamilyFrame& family, const BlockSpec& blocks) = nullptr;
    // The kind's step of the recomputation, over every instance.
    void (*derive)(FamilyFrame& family, const BlockSpec& blocks) = nullptr;
    // GenInit<Kind> for one enabled instance.
    void (*generate)(FamilyFrame& family, const RegImage& block, int instance) = nullptr;
    // Tables of an Init_ function that the family's generation writes itself (GenForm::Inline):
    // the body, then a handler table run after the function or a handler template.
    const CodeLine* body = nullptr;
    const CodeLine* handler = nullptr;
    const char* callback = nullptr;
};

// The settings blocks of one kind in a family.
struct BlockSpec {
    const char* id;           // the family's name for these blocks ("UART", "TIMER1", "WDT")
    int count;                // instances
    const char* entry;        // entry name ("WDT") or its format ("UART%d"); nullptr: no list entry, no page
    char key;                 // key character of the project data file; 0: not saved
    const Kind* kind;
    ClockRef clock{};         // the clock the family binds these blocks to
    const char* const* names = nullptr;  // entry names per instance, where no format fits
};
