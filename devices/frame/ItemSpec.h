// What each editable item of a page takes and, for a time, rate, frequency or share, what the
// code gets for it: one declaration per item in its kind's (or family page's) table. The frame
// reads a typed text by it and hands the kind a number, judges what was typed against what the
// code gets, and finds the settings that move the one toward the other by trying them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "EditAcceptance.h"
#include "Records.h"
#include "frame/FitRequest.h"

class FamilyFrame;
struct BlockSpec;

// What a number typed into an item stands for. The frame tells a time, rate, frequency or share
// the code does not give as typed, and a divisor that divides into nothing.
enum class Quantity : std::uint8_t {
    None,        // a count, a word, a choice of its own: what was typed is what the code gets
    Time,
    Rate,        // a synchronous line's or a converter's rate
    SerialRate,  // an asynchronous serial line's rate: both ends together tolerate more
    Frequency,
    Share,       // a duty in percent
    Divisor,
};

// The block an item stands on, as the frame hands it to a declaration's functions: an entry's
// own block with its instance, or, on a family page (the Clock page), none and the page's index.
struct ItemPlace {
    FamilyFrame& family;
    const BlockSpec* blocks = nullptr;
    const RegImage* block = nullptr;
    int instance = 0;
};

// What was asked for, as read off the settings: the number, whether the user typed it (the
// frame's mark of the edit, FamilyFrame::Typed; a declaration sets it false only where the
// place the value is kept in marks it never typed, a request's sign, which the frame reads
// in a file written before its marks) and where it is kept (a setting several entries'
// pages show is told once: under the entry it was typed into, the instance `teller` of the
// page's blocks, while that entry is ticked; -1, or that entry not ticked: the first that shows it).
struct Asked {
    double value = 0;
    bool typed = true;
    const RegImage* block = nullptr;
    int slot = -1;
    int teller = -1;
};

struct ItemSpec {
    const char* group = nullptr;  // nullptr: the item of that name wherever it stands
    const char* item = nullptr;
    Takes takes{};
    // Where what it takes depends on the other settings (a count of ticks of the clock at hand).
    Takes (*takesNow)(const ItemPlace& place) = nullptr;
    Quantity quantity = Quantity::None;

    // What was asked: a request kept apart from what the page shows (FitRequest), a word of the
    // block (read as signed), or elsewhere.
    RequestSlots request{-1, -1, -1};
    int askedWord = -1;
    std::optional<Asked> (*asked)(const ItemPlace& place) = nullptr;

    // What the code gets for it: the block's value[codeValue], or computed; nothing where the
    // code writes none at the settings at hand.
    int codeValue = -1;
    std::optional<double> (*codeGets)(const ItemPlace& place) = nullptr;
    // How far the fit moves at its next count or divider, 0 where none is known: the code gets a
    // value more than half of it away only where it can get no closer.
    double (*step)(const ItemPlace& place) = nullptr;
    // The page shows what was asked, not what the code gets: a default the code cannot give is
    // told too, as the default.
    bool showsRequest = false;
    // The code can get 0 (a point within a period), which is then a value held.
    bool zeroGiven = false;
    // The fit never gets more than was asked (a clocked line's rate, never faster than typed):
    // where nothing moves it nearer, it is the most it gives not above that.
    bool notAbove = false;
    // Whether the item counts at the settings at hand (a divisor of a clock that is not
    // counted, a time of a mode the code does not write); nullptr: always.
    bool (*inForce)(const ItemPlace& place) = nullptr;
    // A choice of what the entry is (its mode: a UART or an SPI): no way to give a value of it
    // otherwise, so never offered as one.
    bool mode = false;
};

using ItemSpecs = std::span<const ItemSpec>;

// Whether a declaration says what the code gets for it.
constexpr bool SaysWhatTheCodeGets(const ItemSpec& spec) { return spec.codeValue >= 0 || spec.codeGets; }
// Whether a declaration says what was asked.
constexpr bool SaysWhatWasAsked(const ItemSpec& spec)
{
    return spec.request.request >= 0 || spec.askedWord >= 0 || spec.asked;
}
// A quantity that is faster or slower rather than larger or smaller.
constexpr bool IsRate(Quantity q) { return q == Quantity::Rate || q == Quantity::SerialRate || q == Quantity::Frequency; }
// The quantities whose miss is told.
constexpr bool IsJudged(Quantity q)
{
    return q == Quantity::Time || q == Quantity::Rate || q == Quantity::SerialRate || q == Quantity::Frequency ||
           q == Quantity::Share;
}
// How far from what was typed the code may get before it is told, as a share of what was typed:
// what both ends of an asynchronous serial line tolerate together, 1 % for the rest.
constexpr double Tolerance(Quantity q) { return q == Quantity::SerialRate ? 0.02 : 0.01; }

// What a declaration asks at the settings at hand (its request, its word, or its own `asked`).
std::optional<Asked> AskedOf(const ItemSpec& spec, const ItemPlace& place);
// The declaration of `item` in `group` among `specs` (names without regard to case; a
// declaration without a group matches any); nullptr when there is none.
const ItemSpec* FindItemSpec(ItemSpecs specs, const std::string& group, const std::string& item);
// What the item takes at the settings at hand.
Takes TakesAt(const ItemSpec& spec, const ItemPlace& place);
// An item named with its range, " (1 to 64)" after its name, once: a name that states the range
// already ("divisor(1~64)") stands alone.
std::string NamedWithRange(const std::string& item, const Takes& takes);
