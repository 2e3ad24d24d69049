// Records shared by every device family: pins, peripheral-list entries, settings blocks,
// clock selections, and the rows of the register-field and code-template tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One package pin.
struct pinStruct {
    int side = 0;            // 0 top, 1 left, 2 bottom, 3 right
    int pos = 0;             // 0-based position along that side
    int func = -1;           // selected function index, -1 none
    std::string names;       // "/"-separated function names, port name first; at most 127 characters
    std::string comment;     // user comment, at most 127 characters
    int caps = 0;            // capability bits
    int attr = 0;            // attribute bits: mode, pull-up, pull-down, debounce
    int irqMode = 0;         // external interrupt trigger choice
    int irqVector = 0;       // external interrupt line choice
    int reserved1 = 0;
    int reserved2 = 0;
};

constexpr std::size_t kMaxPinText = 127;
constexpr std::size_t kMaxPeriName = 15;
constexpr std::size_t kMaxPeriPins = 80;

// One peripheral-list entry.
struct peri_pin_struct {
    std::string name;               // at most 15 characters
    std::vector<std::string> pins;  // pin-function names in definition order, at most 80 of 15 characters
    bool enabled = false;           // always set for "Clock" and names beginning with "GPIO"
    int errTarget = -1;             // entry blamed by the last failing check, -1 none
};

constexpr int kRegWords = 44;

// Settings block of one peripheral instance or of the clock. Saved byte for byte.
struct RegImage {
    std::uint32_t word[kRegWords];
    double value[kRegWords];
};
static_assert(sizeof(RegImage) == kRegWords * 4 + kRegWords * 8, "RegImage layout is part of the file format");

// One clock selection. Saved as its 16 bytes.
struct ClockItem {
    std::int32_t source;
    std::int32_t divisor;   // 0 means undivided
    double freq;            // Hz
};
static_assert(sizeof(ClockItem) == 16, "ClockItem layout is part of the file format");

constexpr int kTableTexts = 32;

// Kinds of register-field records (PropDesc::kind). Any kind not named here is a hidden field:
// it shows no item but is read and written by id like any other.
enum FieldKind : int {
    kFieldEnd = 0,
    kFieldHidden = 3,
    kFieldGroup = 6,
    kFieldChoice = 7,
    kFieldChoiceIrq = 8,    // a choice that counts as an interrupt enable
    kFieldChoiceGrey = 9,
    kFieldInt = 12,
    kFieldIntIrq = 13,      // an integer that counts as an interrupt enable
    kFieldHiddenIrq = 14,   // a hidden interrupt enable
    kFieldIntGrey = 15,
    kFieldDouble = 16,
    kFieldDouble2 = 17,
    kFieldDoubleGrey = 18,
};

// Kinds of code-template rows (CodeLine::kind). "Irq" rows run only when some interrupt-enable
// field of the page is set.
enum CodeKind : int {
    kCodeEnd = 0,
    kCodeWrite = 4,         // the text when the field's held value (or the instance) lies in lo..hi
    kCodeWriteIrq = 5,
    kCodeString = 7,        // the text with the value's code string
    kCodeStringIrq = 8,
    kCodeString9 = 9,
    kCodeString10 = 10,
    kCodeStringIrq11 = 11,
    kCodeInt = 12,          // the text with the field's held value
    kCodeIntIrq = 13,
    kCodeIntIrq14 = 14,
    kCodeInt15 = 15,
    kCodeDouble = 16,       // the text with the field's double
    kCodeDoubleIrq = 17,
    kCodeDouble18 = 18,
    kCodeOpenA = 19,        // level A: open when the field's raw value lies in lo..hi
    kCodeCloseA = 20,
    kCodeOpenB = 21,        // level B, independent of level A
    kCodeCloseB = 22,
};

// One record of a register-field table; a table ends with kind 0.
struct PropDesc {
    int id;
    int kind;
    const char* name;
    const char* help;
    int word;
    int shift;
    int width;
    std::uint32_t min;
    std::uint32_t count;
    const char* text[kTableTexts];
    const char* code[kTableTexts];
    const char* reserved;
};

// One row of a code-template table; a table ends with kind 0.
struct CodeLine {
    int kind;
    int lo;
    int hi;
    int id;
    const char* text;
    const char* arg[kTableTexts];
};

// One entry of a port's alternate-function list; a negative pin ends the list.
struct AltFuncEntry {
    int pin;
    int func;
    const char* name;
};
