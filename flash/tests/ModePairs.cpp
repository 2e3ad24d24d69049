// ModePairs: the byte-pair state machine of FMMR.
#include "ModePairs.h"

#include <fmt/format.h>

ModePairs::ModePairs(std::vector<Pair> pairs, unsigned zerosToClose)
    : pairs_(std::move(pairs)), zerosToClose_(zerosToClose)
{
}

std::string ModePairs::write(std::uint32_t value)
{
    if (pending_) {
        const Pair* pair = pending_;
        // The pair is given up before the check, so a wrong second byte is used up: it neither
        // starts another pair nor, if zero, counts towards closing.
        pending_ = nullptr;
        if (value != pair->second)
            return fmt::format("FMMR {:#x} where the second byte {:#x} of a pair was due", value, pair->second);
        open_ |= pair->opens;
        return "";
    }
    if (value == 0) {
        // Only zeros in a row count; a non-zero first byte restarts the run.
        if (++zeros_ >= zerosToClose_) {
            open_ = 0;
            zeros_ = 0;
        }
        return "";
    }
    zeros_ = 0;
    for (const Pair& pair : pairs_) {
        if (value == pair.first) {
            pending_ = &pair;
            return "";
        }
    }
    return fmt::format("FMMR {:#x} starts no pair", value);
}
