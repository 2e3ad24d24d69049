// The line format of a device list (DevInfo/dev_*/Package.txt) as the scan and a device's pin
// table read it: pieces of at most kMaxPackageLine characters (a longer line is read in pieces,
// each taken as a line of its own), each up to its first NUL, and up to four words separated by
// runs of blanks, commas, tabs and line ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Package.txt lines are read in pieces of at most this many characters.
constexpr std::size_t kMaxPackageLine = 511;

// The first four words of a piece; the readers look at no more.
struct PackageWords {
    std::string_view word[4];
    int count = 0;
};

PackageWords SplitPackageWords(std::string_view piece);

// Calls `visit(piece, start, next)` for each piece of text[begin, end) in order: where the
// piece starts in `text` and where the piece after it starts.
template <class Visit>
void ForEachPackagePiece(std::string_view text, std::size_t begin, std::size_t end, Visit&& visit)
{
    end = end < text.size() ? end : text.size();
    while (begin < end) {
        const std::size_t limit = end - begin < kMaxPackageLine ? end - begin : kMaxPackageLine;
        const std::string_view rest = text.substr(begin, limit);
        const std::size_t newline = rest.find('\n');
        const std::size_t length = newline == std::string_view::npos ? limit : newline + 1;
        std::string_view piece = rest.substr(0, length);
        // A piece is read as a C string: what follows a NUL is not seen.
        if (const std::size_t nul = piece.find('\0'); nul != std::string_view::npos)
            piece = piece.substr(0, nul);
        visit(piece, begin, begin + length);
        begin += length;
    }
}

// The pieces whose first word begins with '*' (the device lines), as ForEachPackagePiece would
// meet them, found by looking for the '*' alone: `visit(piece, start, next)`.
template <class Visit>
void ForEachDevicePiece(std::string_view text, Visit&& visit)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t star = text.find('*', from);
        if (star == std::string_view::npos)
            return;
        const std::size_t newline = text.rfind('\n', star);
        const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
        const std::size_t pieceStart = lineStart + (star - lineStart) / kMaxPackageLine * kMaxPackageLine;
        // First in its piece: only separators before it (a NUL would hide it).
        if (text.substr(pieceStart, star - pieceStart).find_first_not_of(" ,\t\r") != std::string_view::npos) {
            from = star + 1;
            continue;
        }
        const std::size_t lineEnd = text.find('\n', star);
        const std::size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        const std::size_t next = end - pieceStart < kMaxPackageLine ? end : pieceStart + kMaxPackageLine;
        std::string_view piece = text.substr(pieceStart, next - pieceStart);
        if (const std::size_t nul = piece.find('\0'); nul != std::string_view::npos)
            piece = piece.substr(0, nul);
        visit(piece, pieceStart, next);
        from = next;
    }
}

// A decimal number as "%d" reads it, 0 when there is none.
int PackageNumber(std::string_view word);
