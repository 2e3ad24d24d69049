// Pieces of the ADC tables: a table put together from rows and runs of rows at compile time,
// rows with strings of their own, and the "sequence block" of the ADC bodies (one line per
// conversion of a sequence, the line of conversion k written only when the sequence is longer
// than k).
#pragma once

#include <cstddef>
#include <span>

#include "frame/TableRows.h"

namespace adc_td {

// A table built at compile time; the rows after the last one added are end rows (kind 0).
template <class Row, std::size_t N>
struct TableBuilder {
    Row row[N]{};
    std::size_t size = 0;

    constexpr TableBuilder& operator<<(const Row& line)
    {
        // The last row must stay an end row; a table that outgrows the buffer fails the build.
        if (size + 1 >= N)
            throw "too many rows";
        row[size++] = line;
        return *this;
    }
    template <std::size_t M>
    constexpr TableBuilder& operator<<(const Row (&run)[M])
    {
        for (const Row& line : run)
            *this << line;
        return *this;
    }
};

using FieldRows = TableBuilder<PropDesc, 64>;
using CodeRows = TableBuilder<CodeLine, 160>;

// The eight lines of a sequence block: the line with the digit of its sequence id
// ("SEQUENCE_ID_0") made 0 to 7.
template <std::size_t N>
struct SequenceLines {
    char text[8][N];
};

template <std::size_t N>
constexpr SequenceLines<N> Sequence(const char (&line)[N])
{
    constexpr char kId[] = "SEQUENCE_ID_0";
    constexpr std::size_t kIdLength = sizeof(kId) - 1;
    std::size_t digit = 0;
    for (std::size_t i = 0; i + kIdLength < N && digit == 0; ++i) {
        std::size_t k = 0;
        while (k < kIdLength && line[i + k] == kId[k])
            ++k;
        if (k == kIdLength)
            digit = i + kIdLength - 1;
    }
    if (digit == 0)
        throw "no sequence id in the line";
    SequenceLines<N> out{};
    for (int k = 0; k < 8; ++k) {
        for (std::size_t i = 0; i < N; ++i)
            out.text[k][i] = line[i];
        out.text[k][digit] = static_cast<char>('0' + k);
    }
    return out;
}

// What the lines of a sequence block read: line k the field firstField + k, with the kind's
// value (kCodeString or kCodeInt), from the row's own strings where it has them. With a
// countField, line k from 1 on is gated by condition B on that field's raw value k..7 and the
// block ends by setting B back; without one the eight lines are written whatever the length.
struct SequenceRun {
    int kind;
    int firstField;
    int countField = 0;
    std::span<const char* const> own = {};
};

template <std::size_t N>
constexpr void AddSequence(CodeRows& table, const SequenceLines<N>& lines, const SequenceRun& run)
{
    for (int k = 0; k < 8; ++k) {
        if (k > 0 && run.countField != 0)
            table << rows::Line(kCodeOpenB, k, 7, run.countField, nullptr);
        table << rows::WithOwnStrings(rows::Line(run.kind, 0, 0, run.firstField + k, lines.text[k]), run.own);
    }
    if (run.countField != 0)
        table << rows::Line(kCodeCloseB, 0, 0, 0, nullptr);
}

}  // namespace adc_td
