// The line format of a device list.
#include "PackageText.h"

#include "TextUtil.h"

// The words are views into the caller's text and hold only while it lives; "12,, PA0" gives count
// 2, "12" and "PA0".
PackageWords SplitPackageWords(std::string_view piece)
{
    PackageWords t;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; };
    while (t.count < 4) {
        while (i < piece.size() && separator(piece[i]))
            ++i;
        // Without this stop, separators at the end of the piece would add an empty word.
        if (i == piece.size())
            break;
        const std::size_t start = i;
        while (i < piece.size() && !separator(piece[i]))
            ++i;
        t.word[t.count++] = piece.substr(start, i - start);
    }
    return t;
}

int PackageNumber(std::string_view word)
{
    int v = 0;
    ScanDecimalInt(word, v);
    return v;
}
