// Row builders for the static tables of the table-driven families, so that a table reads
// like its row notation: id, "name", (kind; word:shift:width; min/count), choices, help.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Records.h"

namespace td {

struct Bits {
    int word;
    int shift;
    int width;
};

struct Range {
    std::uint32_t min;
    std::uint32_t count;
};

// A choice text with the string it puts into generated code (nullptr: none).
struct TextCode {
    const char* text;
    const char* code;
};

constexpr PropDesc Blank()
{
    PropDesc d{};
    d.id = 0;
    d.kind = 0;
    d.name = nullptr;
    d.help = nullptr;
    d.word = 0;
    d.shift = 0;
    d.width = 0;
    d.min = 0;
    d.count = 0;
    for (int i = 0; i < kTableTexts; ++i) {
        d.text[i] = nullptr;
        d.code[i] = nullptr;
    }
    d.reserved = nullptr;
    return d;
}

constexpr PropDesc Row(int id, const char* name, int kind, Bits bits, Range range, const char* help)
{
    PropDesc d = Blank();
    d.id = id;
    d.kind = kind;
    d.name = name;
    d.help = help;
    d.word = bits.word;
    d.shift = bits.shift;
    d.width = bits.width;
    d.min = range.min;
    d.count = range.count;
    return d;
}

// Group title (kind 6).
constexpr PropDesc Group(const char* name)
{
    return Row(0, name, 6, {0, 0, 0}, {0, 0}, nullptr);
}

// Choice rows (kinds 7 to 9, or a hidden kind) with their texts and code strings.
constexpr PropDesc Choice(int id, const char* name, int kind, Bits bits, Range range,
                          const TextCode* choices, std::size_t n, const char* help)
{
    PropDesc d = Row(id, name, kind, bits, range, help);
    for (std::size_t i = 0; i < n && i < static_cast<std::size_t>(kTableTexts); ++i) {
        d.text[i] = choices[i].text;
        d.code[i] = choices[i].code;
    }
    return d;
}

template <std::size_t N>
constexpr PropDesc Choice(int id, const char* name, int kind, Bits bits, Range range,
                          const TextCode (&choices)[N], const char* help)
{
    return Choice(id, name, kind, bits, range, choices, N, help);
}

// Integer or double text rows (kinds 12 to 18) with their display and scan formats.
constexpr PropDesc Number(int id, const char* name, int kind, Bits bits, Range range,
                          const char* show, const char* scan, const char* help)
{
    PropDesc d = Row(id, name, kind, bits, range, help);
    d.text[0] = show;
    d.text[1] = scan;
    return d;
}

constexpr PropDesc EndOfTable()
{
    return Blank();
}

// ---- Code-template rows -------------------------------------------------------------------

constexpr CodeLine Line(int kind, int lo, int hi, int id, const char* text)
{
    CodeLine c{};
    c.kind = kind;
    c.lo = lo;
    c.hi = hi;
    c.id = id;
    c.text = text;
    for (int i = 0; i < kTableTexts; ++i)
        c.arg[i] = nullptr;
    return c;
}

// "write": kind 4 over 0..99 on the instance, always written.
constexpr CodeLine Write(const char* text) { return Line(4, 0, 99, 0, text); }
// "write if F a..b": kind 4 on the field's held value.
constexpr CodeLine WriteIf(int id, int lo, int hi, const char* text) { return Line(4, lo, hi, id, text); }
// "open F a..b": kind 19, the block condition from the field's raw value.
constexpr CodeLine Open(int id, int lo, int hi, const char* text = nullptr) { return Line(19, lo, hi, id, text); }
// "close": kind 20.
constexpr CodeLine Close() { return Line(20, 0, 0, 0, nullptr); }
// "choice F": kind 7 with the field's code string.
constexpr CodeLine ChoiceLine(int id, const char* text) { return Line(7, 0, 0, id, text); }
// "int F": kind 12 with the field's held value.
constexpr CodeLine IntLine(int id, const char* text) { return Line(12, 0, 0, id, text); }
// "double F": kind 16 with the field's double.
constexpr CodeLine DoubleLine(int id, const char* text) { return Line(16, 0, 0, id, text); }
constexpr CodeLine EndOfCode() { return Line(0, 0, 0, 0, nullptr); }

}  // namespace td
