// The range an item's name or help text states for the user, in the forms the pages write it:
// "(1~4096)", "(0 to 16MHz)", ": 4 ~ 16MHz", "The range is 0x0002 to 0xFFFF". The program
// never reads it; the tests hold it to what the item takes.
#pragma once

#include <optional>
#include <string>

// The bounds as numbers and as the text writes them (the unit kept with the upper one, "16MHz").
struct StatedRange {
    double low, high;
    std::string lowText, highText;
};
std::optional<StatedRange> StatedRangeOf(const std::string& help);
