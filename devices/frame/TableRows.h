// Row builders for static register-field and code-template tables, so that a table reads like
// its row notation: id, "name", (kind; word:shift:width; min/count), choices, help.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "Records.h"

namespace rows {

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
    return Row(0, name, kFieldGroup, {0, 0, 0}, {0, 0}, nullptr);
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
constexpr CodeLine Write(const char* text) { return Line(kCodeWrite, 0, 99, 0, text); }
// "write if F a..b": kind 4 on the field's held value.
constexpr CodeLine WriteIf(int id, int lo, int hi, const char* text) { return Line(kCodeWrite, lo, hi, id, text); }
// "open F a..b": kind 19, the block condition from the field's raw value.
constexpr CodeLine Open(int id, int lo, int hi, const char* text = nullptr) { return Line(kCodeOpenA, lo, hi, id, text); }
// "close": kind 20.
constexpr CodeLine Close() { return Line(kCodeCloseA, 0, 0, 0, nullptr); }
// "choice F": kind 7 with the field's code string.
constexpr CodeLine ChoiceLine(int id, const char* text) { return Line(kCodeString, 0, 0, id, text); }
// "int F": kind 12 with the field's held value.
constexpr CodeLine IntLine(int id, const char* text) { return Line(kCodeInt, 0, 0, id, text); }
// "double F": kind 16 with the field's double.
constexpr CodeLine DoubleLine(int id, const char* text) { return Line(kCodeDouble, 0, 0, id, text); }
// The same rows written only when an interrupt item of the page is set: kind 5 over 0..99 on
// the instance, kind 5 on the instance within lo..hi, kind 8 and kind 13.
constexpr CodeLine IrqWrite(const char* text) { return Line(kCodeWriteIrq, 0, 99, 0, text); }
constexpr CodeLine IrqWriteIf(int lo, int hi, const char* text) { return Line(kCodeWriteIrq, lo, hi, 0, text); }
constexpr CodeLine IrqChoiceLine(int id, const char* text) { return Line(kCodeStringIrq, 0, 0, id, text); }
constexpr CodeLine IrqIntLine(int id, const char* text) { return Line(kCodeIntIrq, 0, 0, id, text); }
constexpr CodeLine EndOfCode() { return Line(kCodeEnd, 0, 0, 0, nullptr); }
// A code row that takes its strings from its own list (at most 32) instead of the field's code
// strings.
constexpr CodeLine WithOwnStrings(CodeLine row, std::span<const char* const> strings)
{
    for (std::size_t i = 0; i < strings.size() && i < static_cast<std::size_t>(kTableTexts); ++i)
        row.arg[i] = strings[i];
    return row;
}
constexpr CodeLine WithOwnStrings(CodeLine row, std::initializer_list<const char*> strings)
{
    return WithOwnStrings(row, std::span<const char* const>(strings.begin(), strings.size()));
}

// ---- Tables made of pieces -------------------------------------------------------------------
// A table that a description gives as rows of another ("rows 0, 1, 6 to 45 of ..."), or that
// repeats a run of rows per channel, is laid out in pieces (arrays of rows without an end row)
// that the tables join; the join adds the end row (a row of kind 0).

template <class T>
struct PieceOf;
template <class T, std::size_t N>
struct PieceOf<T[N]> {
    using Row = T;
    static constexpr std::size_t size = N;
};
template <class T, std::size_t N>
struct PieceOf<std::array<T, N>> {
    using Row = T;
    static constexpr std::size_t size = N;
};

template <class First, class... Rest>
constexpr auto Join(const First& first, const Rest&... rest)
{
    using Row = typename PieceOf<First>::Row;
    std::array<Row, PieceOf<First>::size + (PieceOf<Rest>::size + ... + 0) + 1> out{};
    std::size_t n = 0;
    auto append = [&](const auto& piece) {
        for (const Row& row : piece)
            out[n++] = row;
    };
    append(first);
    (append(rest), ...);
    out[n] = Row{};
    return out;
}

// A run of rows repeated per channel (a trigger, an input): `make(t)` gives the rows of channel
// t, 1 to Channels, as a std::array.
template <std::size_t Channels, class Make>
constexpr auto PerChannel(Make make)
{
    using Piece = decltype(make(1));
    using Row = typename PieceOf<Piece>::Row;
    constexpr std::size_t kRows = PieceOf<Piece>::size;
    std::array<Row, Channels * kRows> out{};
    for (std::size_t t = 1; t <= Channels; ++t) {
        const Piece rows = make(static_cast<int>(t));
        for (std::size_t r = 0; r < kRows; ++r)
            out[(t - 1) * kRows + r] = rows[r];
    }
    return out;
}

// ---- Tables made from another table with differences ----------------------------------------
// A table that a description gives as another's "with these differences" is built from that
// table at compile time: rows dropped, replaced, or inserted before or after a row. A row is
// found by its 1-based row number (code tables), else by its name, else by its id.

struct RowKey {
    int id = 0;
    const char* name = nullptr;
    int row = 0;
};

constexpr RowKey ById(int id) { return RowKey{id, nullptr, 0}; }
constexpr RowKey ByName(const char* name) { return RowKey{0, name, 0}; }
constexpr RowKey ByRow(int row) { return RowKey{0, nullptr, row}; }

enum class EditOp { Drop, Replace, InsertBefore, InsertAfter };

template <class T>
struct RowEdit {
    EditOp op;
    RowKey key;
    T row;
};

template <class T> constexpr RowEdit<T> Drop(RowKey key) { return RowEdit<T>{EditOp::Drop, key, T{}}; }
template <class T> constexpr RowEdit<T> Replace(RowKey key, T row) { return RowEdit<T>{EditOp::Replace, key, row}; }
template <class T> constexpr RowEdit<T> InsertBefore(RowKey key, T row) { return RowEdit<T>{EditOp::InsertBefore, key, row}; }
template <class T> constexpr RowEdit<T> InsertAfter(RowKey key, T row) { return RowEdit<T>{EditOp::InsertAfter, key, row}; }

constexpr bool SameText(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

constexpr const char* RowName(const PropDesc& row) { return row.name; }
constexpr const char* RowName(const CodeLine& row) { return row.text; }

template <class T>
constexpr bool Matches(const RowKey& key, const T& row, std::size_t index)
{
    if (key.row > 0)
        return static_cast<std::size_t>(key.row - 1) == index;
    if (key.name)
        return SameText(key.name, RowName(row));
    return key.id != 0 && key.id == row.id;
}

template <class T, std::size_t B, std::size_t E>
constexpr std::size_t EditedSize(const T (&base)[B], const RowEdit<T> (&edits)[E])
{
    std::size_t n = B;
    for (std::size_t i = 0; i < B; ++i)
        for (const RowEdit<T>& e : edits)
            if (Matches(e.key, base[i], i)) {
                if (e.op == EditOp::Drop)
                    --n;
                else if (e.op == EditOp::InsertBefore || e.op == EditOp::InsertAfter)
                    ++n;
            }
    return n;
}

template <std::size_t N, class T, std::size_t B, std::size_t E>
constexpr std::array<T, N> Edited(const T (&base)[B], const RowEdit<T> (&edits)[E])
{
    std::array<T, N> out{};
    std::size_t n = 0;
    auto put = [&](const T& row) {
        if (n < N)
            out[n] = row;
        ++n;
    };
    for (std::size_t i = 0; i < B; ++i) {
        bool dropped = false;
        const T* replacement = nullptr;
        for (const RowEdit<T>& e : edits) {
            if (!Matches(e.key, base[i], i))
                continue;
            if (e.op == EditOp::InsertBefore)
                put(e.row);
            else if (e.op == EditOp::Drop)
                dropped = true;
            else if (e.op == EditOp::Replace)
                replacement = &e.row;
        }
        if (!dropped)
            put(replacement ? *replacement : base[i]);
        for (const RowEdit<T>& e : edits)
            if (e.op == EditOp::InsertAfter && Matches(e.key, base[i], i))
                put(e.row);
    }
    // A size that does not add up fails the build here rather than at run time.
    if (n != N)
        throw "edited table size";
    return out;
}

}  // namespace rows
