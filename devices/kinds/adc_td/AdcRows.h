// Pieces of the ADC tables of the sequencing converter, which the table-driven families and
// TQ6B65x share: a table put together from rows and runs of rows at compile time, the channel
// and trigger rows of the eight conversions of a sequence, rows with strings of their own, and
// the "sequence block" of the ADC bodies (one line per conversion of a sequence, the line of
// conversion k written only when the sequence is longer than k).
#pragma once

#include <cstddef>
#include <cstdint>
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

// ---- The rows of the eight conversions of a sequence --------------------------------------------

inline constexpr const char* kSeqChNames[8] = {"SEQ0CH", "SEQ1CH", "SEQ2CH", "SEQ3CH",
                                               "SEQ4CH", "SEQ5CH", "SEQ6CH", "SEQ7CH"};
inline constexpr const char* kSeqTrgNames[8] = {"SEQTRG0", "SEQTRG1", "SEQTRG2", "SEQTRG3",
                                                "SEQTRG4", "SEQTRG5", "SEQTRG6", "SEQTRG7"};
inline constexpr const char* kChannelHelp[8] = {
    "1st conversion sequence channel", "2nd conversion sequence channel", "3rd conversion sequence channel",
    "4th conversion sequence channel", "5th conversion sequence channel", "6th conversion sequence channel",
    "7th conversion sequence channel", "8th conversion sequence channel",
};
inline constexpr const char* kTriggerHelp[8] = {
    "1st sequence trigger source", "2nd sequence trigger source", "3rd sequence trigger source",
    "4th sequence trigger source", "5th sequence trigger source", "6th sequence trigger source",
    "7th sequence trigger source", "8th sequence trigger source",
};

// SEQkCH: five bits at 0, 8, 16 and 25 of words 4 and 5.
constexpr PropDesc SeqChannel(int firstId, int k, std::uint32_t count)
{
    constexpr int kShifts[4] = {0, 8, 16, 25};
    return rows::Number(firstId + k, kSeqChNames[k], kFieldInt, {4 + k / 4, kShifts[k % 4], 5}, {0, count}, "%d",
                        "%d", kChannelHelp[k]);
}
// SEQTRGk: four bits at 4k of word 3.
template <std::size_t N>
constexpr PropDesc SeqTrigger(int firstId, int kind, int k, std::uint32_t count, const rows::TextCode (&list)[N])
{
    return rows::Choice(firstId + k, kSeqTrgNames[k], kind, {3, 4 * k, 4}, {0, count}, list, kTriggerHelp[k]);
}

// ---- Sequence blocks of the code tables ----------------------------------------------------------

// The eight lines of a sequence block: the line with the digit of its sequence id
// ("SEQUENCE_ID_0", or the marker given, whose last character is the digit) made 0 to 7.
template <std::size_t N>
struct SequenceLines {
    char text[8][N];
};

template <std::size_t N, std::size_t M>
constexpr SequenceLines<N> Sequence(const char (&line)[N], const char (&marker)[M])
{
    constexpr std::size_t kIdLength = M - 1;
    std::size_t digit = 0;
    for (std::size_t i = 0; i + kIdLength < N && digit == 0; ++i) {
        std::size_t k = 0;
        while (k < kIdLength && line[i + k] == marker[k])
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

template <std::size_t N>
constexpr SequenceLines<N> Sequence(const char (&line)[N])
{
    return Sequence(line, "SEQUENCE_ID_0");
}

// What the lines of a sequence block read: line k the field firstField + k, with the kind's
// value (kCodeString or kCodeInt), from the row's own strings where it has them. With a
// countField, line k from 1 on is gated by condition B (condition A with levelA) on that
// field's raw value k..7 and the block ends by setting the condition back; without one the
// eight lines are written whatever the length.
struct SequenceRun {
    int kind;
    int firstField;
    int countField = 0;
    std::span<const char* const> own = {};
    bool levelA = false;
};

template <std::size_t N>
constexpr void AddSequence(CodeRows& table, const SequenceLines<N>& lines, const SequenceRun& run)
{
    const int open = run.levelA ? kCodeOpenA : kCodeOpenB;
    const int close = run.levelA ? kCodeCloseA : kCodeCloseB;
    for (int k = 0; k < 8; ++k) {
        if (k > 0 && run.countField != 0)
            table << rows::Line(open, k, 7, run.countField, nullptr);
        table << rows::WithOwnStrings(rows::Line(run.kind, 0, 0, run.firstField + k, lines.text[k]), run.own);
    }
    if (run.countField != 0)
        table << rows::Line(close, 0, 0, 0, nullptr);
}

}  // namespace adc_td
